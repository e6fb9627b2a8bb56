#pragma once
// The token market's purchase popup over the purchase list.
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchasePopup.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class PrimaryLargeButton;

// The avatar's parts sit in the popup's own layout; the ring runs from
// -3π/2 to π/2 and the bench mark follows the model.
class CORE_EXPORT MarketsPlayTokenPurchasePopupController : public BaseViewController, public MarketsPlayTokenAvatar {
public:
    static constexpr const char* typeName = "MarketsPlayTokenPurchasePopupController";
    explicit MarketsPlayTokenPurchasePopupController(std::shared_ptr<MarketsPlayTokenPurchasePopupViewModel> viewModel);
    ~MarketsPlayTokenPurchasePopupController() override;

    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<TitleLarge> nameLabel;
    std::shared_ptr<MarketsPlayTokenFreeAgentStateView> stateView;
    std::shared_ptr<PrimaryLargeButton> purchaseButton;
    // "Chiudi", under the purchase button: closes the popup.
    std::shared_ptr<ui::Button> closeButton;
    const std::shared_ptr<MarketsPlayTokenPurchasePopupViewModel> viewModel;
};

} // namespace drovo
