#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCartViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayStandardPurchaseCartController : public MarketsPlayKindCartController {
public:
    static constexpr const char* typeName = "MarketsPlayStandardPurchaseCartController";
    explicit MarketsPlayStandardPurchaseCartController(std::shared_ptr<MarketsPlayStandardPurchaseCartViewModel> viewModel);
    ~MarketsPlayStandardPurchaseCartController() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<PrimaryLargeWithShadowButton>& purchaseButton = confirmButton;
    const std::shared_ptr<MarketsPlayStandardPurchaseCartViewModel> viewModel;

private:
    void prepareRows(ui::TableView& table) override;
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
