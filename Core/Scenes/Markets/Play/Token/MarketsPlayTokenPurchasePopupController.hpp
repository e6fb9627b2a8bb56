/*
 * Declares the popup screen for one free agent, with his avatar parts, name, state and purchase
 * button. It shares ownership of the view model it presents, and sets up its view and bindings by
 * overriding the base controller's steps. The view classes are only forward declared, so code that
 * uses a view's members must include that class's own header.
 */
#pragma once
// The avatar's parts sit in the popup's own layout; the ring runs from
// -3π/2 to π/2 and the bench mark follows the model.
#include <memory>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenPurchasePopupViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace pictoran {
class DownloadableImageView;
} // namespace pictoran

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class CircleRingView;
class LabelSmall;
class MarketsPlayTokenFreeAgentStateView;
class PrimaryLargeButton;
class TitleLarge;

class CORE_EXPORT MarketsPlayTokenPurchasePopupController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayTokenPurchasePopupController";
    // Explicit, so a view model pointer does not convert to a controller unnoticed.
    explicit MarketsPlayTokenPurchasePopupController(std::shared_ptr<MarketsPlayTokenPurchasePopupViewModel> viewModel);
    ~MarketsPlayTokenPurchasePopupController() override;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    // The view pointers from here to purchaseButton have no initializer and start null, so code
    // that dereferences them must run after they are assigned.
    std::shared_ptr<pictoran::DownloadableImageView> playerImageView;
    std::shared_ptr<ui::View> playerImageContainer;
    std::shared_ptr<CircleRingView> ringView;
    std::shared_ptr<ui::View> firstRoleContainer;
    std::shared_ptr<ui::Label> firstRoleLabel;
    std::shared_ptr<ui::View> secondRoleContainer;
    std::shared_ptr<ui::Label> secondRoleLabel;
    std::shared_ptr<ui::View> thirdRoleContainer;
    std::shared_ptr<ui::Label> thirdRoleLabel;
    std::shared_ptr<ui::View> percentageContainer;
    std::shared_ptr<ui::ImageView> fromBenchIcon;
    std::shared_ptr<LabelSmall> percentageLabel;
    std::shared_ptr<TitleLarge> nameLabel;
    std::shared_ptr<MarketsPlayTokenFreeAgentStateView> stateView;
    std::shared_ptr<PrimaryLargeButton> purchaseButton;
    // The pointer is fixed at construction, but the view model behind it can still change.
    const std::shared_ptr<MarketsPlayTokenPurchasePopupViewModel> viewModel;
};

} // namespace drovo
