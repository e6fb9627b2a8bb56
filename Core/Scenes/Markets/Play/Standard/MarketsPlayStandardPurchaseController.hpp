/*
 * Declares the purchase tab's controller, which adds only a typed view model to the shared
 * purchase controller.
 */
#pragma once
// The standard market's purchase list.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCart.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayStandardPurchaseController : public MarketsPlayKindPurchaseController {
public:
    static constexpr const char* typeName = "MarketsPlayStandardPurchaseController";
    explicit MarketsPlayStandardPurchaseController(std::shared_ptr<MarketsPlayStandardPurchaseViewModel> viewModel);

    // The pointer cannot be replaced after construction, though the model it shares can still
    // change.
    const std::shared_ptr<MarketsPlayStandardPurchaseViewModel> viewModel;
};

} // namespace drovo
