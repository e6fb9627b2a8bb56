/*
 * Binds the generic cart controller to the quotation cart's view model and cell.
 */
#pragma once
// The quotation market's purchase cart.
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayQuotationPurchaseCartController
    : public MarketsPlayKindCartControllerOf<MarketsPlayQuotationPurchaseCartViewModel, MarketsPlayQuotationPurchaseCartCell> {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseCartController";
    explicit MarketsPlayQuotationPurchaseCartController(std::shared_ptr<MarketsPlayQuotationPurchaseCartViewModel> viewModel);

    // Another name for the inherited `confirmButton`, not a second button: being a reference to
    // the pointer itself, it follows any later reassignment of `confirmButton`.
    std::shared_ptr<PrimaryLargeWithShadowButton>& purchaseButton = confirmButton;
};

} // namespace drovo
