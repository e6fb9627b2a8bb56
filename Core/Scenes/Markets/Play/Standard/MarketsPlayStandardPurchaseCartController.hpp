/*
 * Ties the shared cart controller to this cart's view model and cell, leaving the behaviour to the
 * base.
 */
#pragma once
// The standard market's purchase cart.
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCart.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayStandardPurchaseCartController
    : public MarketsPlayKindCartControllerOf<MarketsPlayStandardPurchaseCartViewModel, MarketsPlayStandardPurchaseCartCell> {
public:
    static constexpr const char* typeName = "MarketsPlayStandardPurchaseCartController";
    explicit MarketsPlayStandardPurchaseCartController(std::shared_ptr<MarketsPlayStandardPurchaseCartViewModel> viewModel);

    // A reference to the base's pointer, not a second button: whatever confirmButton is set to
    // later shows here too.
    std::shared_ptr<PrimaryLargeWithShadowButton>& purchaseButton = confirmButton;
};

} // namespace drovo
