#pragma once
// The raise screen ("Fai un'offerta"): the player, the best offer and who
// holds it, the countdown, the bid entry and automatic-bid blocks, the under
// badge, the confirm and close buttons; toasts and the loading overlay.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidScreen.hpp"

namespace ui {
class ImageView;
} // namespace ui

namespace drovo {

class LabelLarge;
class LabelMedium;
class MarketsPlaySmartAuctionRaiseViewModel;
class TitleMedium;

// The header's figures are not shown here: their outlets stay empty.
class CORE_EXPORT MarketsPlaySmartAuctionRaiseController : public MarketsPlayKindBidScreenController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionRaiseController";
    explicit MarketsPlaySmartAuctionRaiseController(std::shared_ptr<MarketsPlaySmartAuctionRaiseViewModel> viewModel);
    ~MarketsPlaySmartAuctionRaiseController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override { return "mkt_auc_raise"; }
    static void registerLayout();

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
    const std::shared_ptr<MarketsPlaySmartAuctionRaiseViewModel> viewModel;
};

} // namespace drovo
