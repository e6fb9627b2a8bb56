#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCartViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayQuotationPurchaseCartController : public MarketsPlayKindCartController {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseCartController";
    explicit MarketsPlayQuotationPurchaseCartController(std::shared_ptr<MarketsPlayQuotationPurchaseCartViewModel> viewModel);
    ~MarketsPlayQuotationPurchaseCartController() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<PrimaryLargeWithShadowButton>& purchaseButton = confirmButton;
    const std::shared_ptr<MarketsPlayQuotationPurchaseCartViewModel> viewModel;

private:
    void prepareRows(ui::TableView& table) override;
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
