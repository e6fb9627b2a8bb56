#pragma once
// The raise screen ("Fai un'offerta"): the player, the best offer and who
// holds it, the countdown, the bid entry and automatic-bid blocks, the under
// badge, the confirm and close buttons; toasts and the loading overlay.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidScreen.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidViewModel.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlaySmartAuctionRaiseTimerViewModel {
    std::string timer = "-";
    ui::Color containerColor;
    ui::Color contentColor;

    // The countdown box for the seconds left: "secondaryContainer" and
    // "secondary" above 60 seconds, "errorContainer" and "error" at 60 or
    // less; "-" in the normal colours when negative.
    static MarketsPlaySmartAuctionRaiseTimerViewModel make(double secondsLeft);
    bool operator==(const MarketsPlaySmartAuctionRaiseTimerViewModel&) const = default;
};

// The opening's header (its figures not shown) and the best offer.
struct CORE_EXPORT MarketsPlaySmartAuctionRaiseHeaderViewModel : MarketsPlayCreateBidHeaderViewModel {
    // The best-offer box: "D" on "onPrimary" when the user's, else
    // "primaryContainer" with "onPrimaryContainer".
    ui::Color containerColor;
    ui::Color contentColor;
    bool isWinningTeamNameHidden = true;
    std::optional<std::string> winningTeamName;
    std::string winningBid;

    MarketsPlaySmartAuctionRaiseHeaderViewModel(const MarketsPlayGenericFreeAgent& player, bool isVelandra,
                                                std::optional<std::string> winningTeamName, bool isMine, std::int64_t winningBid);
    bool operator==(const MarketsPlaySmartAuctionRaiseHeaderViewModel&) const = default;
};

// The raise screen's logic: it follows one running auction (countdown,
// reloads on the smart timer's refresh ticks), rebuilds the bid entry and
// the automatic bid at every new detail, sends the raise (taps ignored while
// it runs) and closes itself when the user's team is on top (`done`) or the
// countdown reaches zero (`auctionEnded`), on the next main-queue turn after
// reporting the reason. Without the auctioned player's record only the
// countdown, the automatic bid and the close button work.

using MarketsPlayToastMessage = std::pair<ToastView::ToastType, std::string>;

// The raise's own inputs and outputs beside every bid entry's (MarketsPlayKindBidEntryViewModel).
struct MarketsPlaySmartAuctionRaiseViewModelInput {
    rx::BehaviorRelay<MarketsPlaySmartAuctionDetail> auctionRelay;
};

struct MarketsPlaySmartAuctionRaiseViewModelOutput {
    rx::Driver<std::optional<MarketsPlaySmartAuctionRaiseHeaderViewModel>> headerViewModel;
    rx::Driver<MarketsPlaySmartAuctionRaiseTimerViewModel> timerViewModel;
    rx::Driver<std::optional<MarketsPlayToastMessage>> toastMessage;
};

// What the raise's model works with: its use cases.
using MarketsPlaySmartAuctionRaiseViewModelDependencies = MarketsPlaySmartAuctionRaiseUseCases;

class CORE_EXPORT MarketsPlaySmartAuctionRaiseViewModel : public MarketsPlayKindBidEntryViewModel,
                                                          public MarketsPlaySmartAuctionRaiseViewModelInput,
                                                          public MarketsPlaySmartAuctionRaiseViewModelOutput {
public:
    MarketsPlaySmartAuctionRaiseViewModel(const MarketsPlaySmartAuctionDetail& auction, bool isVelandra,
                                          const std::optional<MarketsPlayRosterInfo>& rosterInfo,
                                          const MarketsPlaySmartAuctionItem& item, MarketsPlaySmartAuctionRaiseUseCases useCases,
                                          MarketsPlaySmartAuctionRaiseCompletionRelay completionRelay,
                                          MarketsPlaySmartAuctionBidRouter router);
    ~MarketsPlaySmartAuctionRaiseViewModel() override;

    // The raise bid model of one detail (the user's team by identifier, none without one).
    static MarketsPlayCreateBidModel bidModel(const MarketsPlaySmartAuctionDetail& auction,
                                              std::optional<std::int64_t> userTeamId,
                                              const std::optional<MarketsPlayer>& promisedPlayer, std::int64_t startingCredits);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

class LabelLarge;
class LabelMedium;
class TitleMedium;

// The header's figures are not shown here: their outlets stay empty.
class CORE_EXPORT MarketsPlaySmartAuctionRaiseController : public MarketsPlayKindBidScreenController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionRaiseController";
    explicit MarketsPlaySmartAuctionRaiseController(std::shared_ptr<MarketsPlaySmartAuctionRaiseViewModel> viewModel);
    ~MarketsPlaySmartAuctionRaiseController() override;

    void bindOutputs() override;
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
