#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCartViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayQuotationPurchaseCartCell;

class CORE_EXPORT MarketsPlayQuotationPurchaseCartController : public MarketsPlayKindCartControllerOf<MarketsPlayQuotationPurchaseCartViewModel, MarketsPlayQuotationPurchaseCartCell> {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseCartController";
    explicit MarketsPlayQuotationPurchaseCartController(std::shared_ptr<MarketsPlayQuotationPurchaseCartViewModel> viewModel);

    std::shared_ptr<PrimaryLargeWithShadowButton>& purchaseButton = confirmButton;
};

} // namespace drovo
