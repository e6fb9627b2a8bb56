#pragma once
// The raise screen ("Fai un'offerta"): the player, the best offer and who
// holds it, the countdown, the bid entry and automatic-bid blocks, the under
// badge, the confirm and close buttons; toasts and the loading overlay.
#include <memory>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidScreenHeader.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Button;
class ImageView;
class Label;
class ScrollView;
} // namespace ui

namespace drovo {

class LabelLarge;
class LabelMedium;
class MarketsPlayAutoBidView;
class MarketsPlayBidView;
class MarketsPlayReleasePromiseView;
class MarketsPlaySmartAuctionRaiseViewModel;
class MarketsPlayUnderView;
class PrimaryLargeWithShadowButton;
class TitleLarge;
class TitleMedium;

// The header's figures are not shown here: their outlets stay empty.
class CORE_EXPORT MarketsPlaySmartAuctionRaiseController : public BaseXIBController,
                                                           public MarketsPlayBidScreenHeaderOutlets {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionRaiseController";
    explicit MarketsPlaySmartAuctionRaiseController(std::shared_ptr<MarketsPlaySmartAuctionRaiseViewModel> viewModel);
    ~MarketsPlaySmartAuctionRaiseController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    std::optional<std::string> screenName() const override { return "mkt_auc_raise"; }
    static void registerLayout();

    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::View> winningBidContainer;
    std::weak_ptr<LabelLarge> winningBidTitleLabel;
    std::weak_ptr<ui::View> winningBidTeamContainer;
    std::weak_ptr<ui::ImageView> winningBidTeamIcon;
    std::weak_ptr<LabelMedium> winningBidTeamNameLabel;
    std::weak_ptr<TitleMedium> winningBidCreditsLabel;
    std::weak_ptr<ui::ImageView> winningBidCreditsIcon;
    std::weak_ptr<ui::View> timerContainer;
    std::weak_ptr<LabelLarge> timerTitleLabel;
    std::weak_ptr<LabelLarge> timerLabel;
    std::weak_ptr<ui::ImageView> timerIcon;
    std::weak_ptr<MarketsPlayBidView> bidView;
    std::weak_ptr<MarketsPlayReleasePromiseView> releasePromiseView;
    std::weak_ptr<MarketsPlayAutoBidView> autoBidView;
    std::weak_ptr<PrimaryLargeWithShadowButton> button;
    std::weak_ptr<ui::Button> closeButton;
    std::weak_ptr<MarketsPlayUnderView> underView;
    const std::shared_ptr<MarketsPlaySmartAuctionRaiseViewModel> viewModel;
};

} // namespace drovo
