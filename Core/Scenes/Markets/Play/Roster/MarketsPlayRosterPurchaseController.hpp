/*
 * Puts the roster market's purchase view model behind the shared purchase list controller, which
 * supplies the screen's behaviour; this class adds only the type name and typed access to the
 * model.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRosterPurchaseController : public MarketsPlayKindPurchaseController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterPurchaseController";
    explicit MarketsPlayRosterPurchaseController(std::shared_ptr<MarketsPlayRosterPurchaseViewModel> viewModel);

    const std::shared_ptr<MarketsPlayRosterPurchaseViewModel> viewModel;
};

} // namespace drovo
