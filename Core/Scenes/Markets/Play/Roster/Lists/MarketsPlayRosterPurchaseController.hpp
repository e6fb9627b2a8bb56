/*
 * Puts the free players' view model behind the shared purchase screen, adding only a class name
 * and a pointer that keeps the view model's concrete type.
 */
#pragma once
// The roster operations' "Aggiungi" tab: the division's free players.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterPurchase.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRosterPurchaseController : public MarketsPlayKindPurchaseController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterPurchaseController";
    explicit MarketsPlayRosterPurchaseController(std::shared_ptr<MarketsPlayRosterPurchaseViewModel> viewModel);

    const std::shared_ptr<MarketsPlayRosterPurchaseViewModel> viewModel;
};

} // namespace drovo
