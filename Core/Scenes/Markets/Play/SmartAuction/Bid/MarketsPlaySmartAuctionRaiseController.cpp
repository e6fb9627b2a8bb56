/*
 * Raises the bid on a running auction and keeps the screen in step with the server. auctionRelay
 * holds the last known auction: its values feed the timer and pass through rebuild, which makes
 * the header, the entry and the automatic bid again. Timer ticks and an outbid raise fetch the
 * auction anew into that relay. A tap runs raise, whose reply ends in answered, by way of settle
 * when a failure leaves the outcome open. Completion is reported on completionRelay before the
 * screen closes, and the controller draws from the view model's drivers.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlaySmartAuctionRaiseController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidEntry.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidRoutes.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlaySmartTimer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnsettledTap.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/Rx/SerialDisposable.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// Adds the leading offer to the shared player header. isMine switches both colours to mark the
// user's own lead, and a missing team name hides the team line instead of showing a blank one.
MarketsPlaySmartAuctionRaiseHeaderViewModel::MarketsPlaySmartAuctionRaiseHeaderViewModel(
    const MarketsPlayGenericFreeAgent& player, bool isVelandra, std::optional<std::string> teamName, bool isMine,
    std::int64_t bid)
    : MarketsPlayCreateBidHeaderViewModel(player, isVelandra),
      containerColor(assetColor(isMine ? "D" : "primaryContainer")),
      contentColor(assetColor(isMine ? "onPrimary" : "onPrimaryContainer")),
      isWinningTeamNameHidden(!teamName),
      winningTeamName(std::move(teamName)),
      winningBid(std::to_string(bid)) {}

// Turns the seconds left into text and colours. For example, 61 keeps the secondary colours, 60
// and 0 get the error colours, and -1 gives "-" in the secondary colours.
MarketsPlaySmartAuctionRaiseTimerViewModel MarketsPlaySmartAuctionRaiseTimerViewModel::make(double secondsLeft) {
    MarketsPlaySmartAuctionRaiseTimerViewModel model{"-", assetColor("secondaryContainer"), assetColor("secondary")};
    // Has to come before the 60-second test, which a negative value would also pass and so turn
    // red. The view model uses -1 as the driver's fallback.
    if (secondsLeft < 0) return model;
    // The formatter may give no text; the dash then stands in the countdown's place while the
    // colours still follow the seconds.
    model.timer = MarketsPlayCountdownHelper::makeFormatter().string(secondsLeft).value_or("-");
    if (secondsLeft <= 60) {
        model.containerColor = assetColor("errorContainer");
        model.contentColor = assetColor("error");
    }
    return model;
}

// Translates the server's auction into the entry's model, where zero in the promise id or the
// automatic bid means none. With a winning bid of 20 held by team 7, a user of team 7 gets
// raise(20, true); another team, or no known team, gets raise(20, false).
MarketsPlayCreateBidModel MarketsPlaySmartAuctionRaiseViewModel::bidModel(const MarketsPlaySmartAuctionDetail& auction,
                                                                          std::optional<std::int64_t> userTeamId,
                                                                          const std::optional<MarketsPlayer>& promised,
                                                                          std::int64_t startingCredits) {
    MarketsPlayCreateBidModel model;
    model.type = MarketsPlayCreateBidModel::BidType::auction;
    model.step = MarketsPlayCreateBidModel::Step::raise(auction.winningBid, userTeamId && *userTeamId == auction.teamId);
    // Both the id and the player's record are needed: a promise whose player was not found is left
    // out of the model.
    if (auction.promiseReleasePlayerId != 0 && promised) {
        MarketsPlayReleasablePlayer release;
        release.playerModel = *promised;
        // The value comes from the auction, where it was fixed with the promise, and not from the
        // player's record.
        release.releaseValue = auction.promiseReleaseValue;
        model.promisedRelease = release;
    }
    if (auction.autoBidValue != 0) model.autoBid = auction.autoBidValue;
    model.startingCredits = startingCredits;
    return model;
}

// State and requests of one raise. The view model's constructor completes it by filling player,
// userTeamId and startingCredits before it subscribes rebuild.
struct MarketsPlaySmartAuctionRaiseViewModel::Impl : MarketsPlayKindBidEntryState, std::enable_shared_from_this<Impl> {
    Impl(const MarketsPlaySmartAuctionDetail& auction, bool isVelandra, const MarketsPlaySmartAuctionItem& item,
         MarketsPlaySmartAuctionRaiseUseCases useCases, MarketsPlaySmartAuctionRaiseCompletionRelay completionRelay,
         MarketsPlaySmartAuctionBidRouter router)
        : MarketsPlayKindBidEntryState(item, std::nullopt),
          isVelandra(isVelandra),
          item(item),
          auctionRelay(auction),
          smartTimer(auctionRelay),
          useCases(std::move(useCases)),
          completionRelay(std::move(completionRelay)),
          router(std::move(router)) {}

    const bool isVelandra;
    const MarketsPlayBidItem item;
    // Empty when there is no auction repository or it does not know the free agent. The screen
    // then has no send hook, which is what lets raise dereference this without a check.
    std::optional<MarketsPlayGenericFreeAgent> player;
    // Empty when the user's team is unknown; no auction then counts as led by the user, and settle
    // declines to judge a failure.
    std::optional<std::int64_t> userTeamId;
    std::int64_t startingCredits = 0;

    // Must stay declared above smartTimer, which is constructed from it: members are initialised
    // in declaration order.
    rx::BehaviorRelay<MarketsPlaySmartAuctionDetail> auctionRelay;
    rx::BehaviorRelay<std::optional<MarketsPlaySmartAuctionRaiseHeaderViewModel>> headerViewModel{std::nullopt};
    rx::PublishRelay<std::optional<MarketsPlayToastMessage>> toastMessage;
    // Asks for a reload outside the timer's ticks; answered fires it after an outbid raise.
    rx::PublishRelay<rx::Void> refreshAuction;
    MarketsPlaySmartTimer smartTimer;
    const MarketsPlaySmartAuctionRaiseUseCases useCases;
    const MarketsPlaySmartAuctionRaiseCompletionRelay completionRelay;
    MarketsPlaySmartAuctionBidRouter router;
    bool ended = false;
    rx::SerialDisposable raising;
    // heldRead is a plain disposable outside the bag, so a read still running has to be cancelled
    // by hand here.
    ~Impl() override { heldRead.dispose(); }

    // Runs for the opened auction and again for each reloaded one. It replaces the bid model, the
    // selected release and the entry's view models, so a choice made on screen gives way to what
    // the new auction says.
    void rebuild(const MarketsPlaySmartAuctionDetail& auction) {
        std::optional<MarketsPlayer> promised;
        if (auction.promiseReleasePlayerId != 0 && useCases.auctionRepository)
            promised = useCases.auctionRepository->player(auction.promiseReleasePlayerId);
        const auto next = MarketsPlaySmartAuctionRaiseViewModel::bidModel(auction, userTeamId, promised, startingCredits);
        bidModel.accept(next);
        selectedPlayerToRelease.accept(next.promisedRelease);
        // Without the player neither the bid entry nor the header is made, and bidViewModel is not
        // filled here; the code below and raise therefore both allow for a null one.
        if (player) {
            // The entry is made again around the new minimum, since a higher winning bid also
            // moves the lowest raise.
            bidViewModel.accept(std::make_shared<MarketsPlayBidViewModel>(availableCredits, next.raiseMinimumBid(), item, true));
            std::optional<std::string> teamName;
            if (auction.teamId != 0 && useCases.leagueRepository)
                if (auto team = useCases.leagueRepository->team(auction.teamId)) teamName = team->name;
            headerViewModel.accept(MarketsPlaySmartAuctionRaiseHeaderViewModel(
                *player, isVelandra, teamName, userTeamId && *userTeamId == auction.teamId, auction.winningBid));
        }
        if (item.allowsAutoBid) {
            // Taken after the bid model was replaced, so the automatic bid is tied to the new bid
            // relay and not to the previous one. With no bid model it gets a relay of its own that
            // starts at 0.
            auto bid = bidViewModel.value() ? bidViewModel.value()->bid : rx::BehaviorRelay<std::int64_t>(0);
            autoBidViewModel.accept(std::make_shared<MarketsPlayAutoBidViewModel>(
                bid, availableCredits, auction.autoBidValue != 0 ? std::optional(auction.autoBidValue) : std::nullopt));
        }
    }

    // Posted to the next main-queue turn, after the reason is reported.
    void close() {
        marketsPlayRouteOnMain(weak_from_this(), [](Impl&) { return MarketsPlaySmartAuctionBidRoute::dismiss(); });
    }

    // A raise whose reply never came, until the auction read again says whether the server holds it.
    MarketsPlayUnsettledTap unsettled{[this](bool waiting) { setSending(waiting); }};
    // The latest read made for settle, replaced whenever another one starts.
    rx::Disposable heldRead;

    // A tap of the button: at once, or once an unsettled raise is known not done.
    void tapped() {
        std::weak_ptr<Impl> weak = shared_from_this();
        unsettled.tap([weak] {
            if (auto self = weak.lock()) self->raise();
        });
    }

    // Sends the values of this moment and keeps the amount for settle, which compares it with the
    // auction read back. The player must be present.
    void raise() {
        const auto bid = bidViewModel.value();
        const auto amount = bid ? bid->bid.value() : 0;
        const auto request =
            marketsPlaySmartAuctionRaiseRequest(player->id, amount, autoBid(), auctionRelay.value().id, promise());
        setSending(true);
        std::weak_ptr<Impl> weak = shared_from_this();
        raising.set(useCases.repository->raise(division, marketId, request)
                        .subscribe([weak, amount](const fnd::Result<MarketsPlaySmartAuctionDetail>& result) {
                            auto self = weak.lock();
                            if (!self) return;
                            // The raise may have reached the server, so no error is shown yet:
                            // only sending is lowered, and answered is called later from settle's
                            // callbacks.
                            if (result.isFailure() && self->settle(result.error(), amount)) return self->setSending(false);
                            self->answered(result);
                        }));
    }

    // After a failed raise: true when the server may hold it and the auction
    // read again will say (the team leading it at the amount sent or more).
    bool settle(const fnd::Error& error, std::int64_t amount) {
        // The read needs the repository and the verdict needs the user's team; lacking either, the
        // failure is treated as final.
        if (!useCases.auctionRepository || !userTeamId) return false;
        std::weak_ptr<Impl> weak = shared_from_this();
        // Carries the auction from the read to the done callback, because found passes on only a
        // verdict. It is shared since the two callbacks live separately from this call.
        auto read = std::make_shared<std::optional<MarketsPlaySmartAuctionDetail>>();
        UnsettledWrite::Read reading = [weak, amount, read](std::function<void(UnsettledWrite::Found)> found) {
            auto self = weak.lock();
            if (!self) return;
            // Ends an earlier read first, so that a late answer from it cannot give a second
            // verdict.
            self->heldRead.dispose();
            self->heldRead =
                self->useCases.auctionRepository
                    ->fetchAuctionDetail(self->division, self->marketId, self->auctionRelay.value().id)
                    .take(1)
                    .subscribe([weak, amount, read, found](const fnd::Result<MarketsPlaySmartAuctionDetail>& detail) {
                        auto self = weak.lock();
                        if (!self) return;
                        // A failed read proves nothing about the raise, so it is reported as no
                        // answer and not as not done.
                        if (detail.isFailure()) return found(UnsettledWrite::Found::noAnswer);
                        *read = detail.value();
                        // For a raise of 15, the user's team leading at 15 or 18 counts as done.
                        // The same team leading at 14 does not, as that is an older bid, and
                        // neither does another team leading at 16.
                        const bool leads = detail.value().teamId == *self->userTeamId && detail.value().winningBid >= amount;
                        found(leads ? UnsettledWrite::Found::done : UnsettledWrite::Found::notDone);
                    });
        };
        return unsettled.failed(
            error, std::move(reading),
            [weak, read] {
                auto self = weak.lock();
                // The auction read back takes the place of the lost reply. It is led by the user's
                // team, so answered reports done and closes the screen.
                if (self && *read) self->answered(**read);
            },
            [weak, error] {
                // The raise is known not to hold, so the original error is shown as for any failed
                // raise.
                if (auto self = weak.lock()) self->answered(error);
            });
    }

    // Three outcomes: a failure shows its message and leaves the screen open, a lead reports done
    // and closes, and anything else means another team is ahead, so the screen stays and reloads.
    void answered(const fnd::Result<MarketsPlaySmartAuctionDetail>& result) {
        setSending(false);
        if (!result.isSuccess()) {
            toastMessage.accept(MarketsPlayToastMessage{ToastView::ToastType::marketsError, marketsErrorMessage(result.error())});
            return;
        }
        if (userTeamId && result.value().teamId == *userTeamId) {
            completionRelay.accept(MarketsPlaySmartAuctionRaiseCompleteReason::done);
            close();
            return;
        }
        toastMessage.accept(MarketsPlayToastMessage{ToastView::ToastType::marketsError, "La tua offerta è stata superata"});
        // Fetches the auction again; the result goes into auctionRelay, and rebuild then shows the
        // new leader and the new minimum.
        refreshAuction.accept({});
    }
};

// The entry base is initialised first, so entry_ already holds the Impl that the input base and
// impl_ cast back. The moved parameters are read through s from here on.
MarketsPlaySmartAuctionRaiseViewModel::MarketsPlaySmartAuctionRaiseViewModel(
    const MarketsPlaySmartAuctionDetail& auction, bool isVelandra, const std::optional<MarketsPlayRosterInfo>& rosterInfo,
    const MarketsPlaySmartAuctionItem& item, MarketsPlaySmartAuctionRaiseUseCases useCases,
    MarketsPlaySmartAuctionRaiseCompletionRelay completionRelay, MarketsPlaySmartAuctionBidRouter router)
    : MarketsPlayKindBidEntryViewModel(
          std::make_shared<Impl>(auction, isVelandra, item, std::move(useCases), std::move(completionRelay), std::move(router))),
      MarketsPlaySmartAuctionRaiseViewModelInput{std::static_pointer_cast<Impl>(entry_)->auctionRelay},
      impl_(std::static_pointer_cast<Impl>(entry_)) {
    auto& s = *impl_;
    headerViewModel = s.headerViewModel.asObservable().asDriver(std::nullopt);
    timerViewModel = s.smartTimer.timer.map([](double left) { return MarketsPlaySmartAuctionRaiseTimerViewModel::make(left); })
                         .asDriver(MarketsPlaySmartAuctionRaiseTimerViewModel::make(-1));
    toastMessage = s.toastMessage.asObservable().asDriver(std::nullopt);
    // The player, the team and the credits must be set before the subscription to auctionRelay
    // below: a behavior relay emits its value on subscription, and rebuild reads all three at
    // once.
    if (s.useCases.auctionRepository) s.player = s.useCases.auctionRepository->freeAgent(auction.playerId, isVelandra);
    if (s.useCases.leagueRepository)
        if (auto team = s.useCases.leagueRepository->userTeam()) s.userTeamId = team->id;
    // The roster's credits are preferred; the market item's remaining credits serve when no roster
    // was given.
    s.startingCredits = rosterInfo ? rosterInfo->availableCredits : item.remainingCredits;

    std::weak_ptr<Impl> weak = impl_;
    s.auctionRelay.asObservable()
        .subscribe([weak](const MarketsPlaySmartAuctionDetail& detail) {
            if (auto self = weak.lock()) self->rebuild(detail);
        })
        .disposed(s.disposeBag);
    s.disposeBag.insert(s.raising.asDisposable());
    // Without the player's record: no raise, no reloads, no end.
    marketsPlayBindBidEntry(
        s, {.isVelandra = isVelandra,
            .useCases = s.useCases,
            .playerAge = s.player ? s.player->age : 30,
            .openPicker = marketsPlayBidEntryPicker<MarketsPlaySmartAuctionBidRoute>(weak),
            .send = !s.player ? std::function<void()>() : marketsPlayBidEntryHook(weak, [](Impl& self) { self.tapped(); }),
            .close = marketsPlayBidEntryHook(
                weak, [](Impl& self) { self.router.trigger(MarketsPlaySmartAuctionBidRoute::dismiss()); })});
    // A player also implies a repository, since it was read from one; the reload below calls the
    // repository without checking it.
    if (!s.player) return;
    // The first refresh tick is the one that comes at once with the opened auction.
    auto repository = s.useCases.auctionRepository;
    // Copied so that the reload captures plain values and does not keep Impl alive.
    const auto division = s.division, marketId = s.marketId, auctionId = auction.id;
    // Timer ticks and outbid raises share one reload path. flatMapLatest drops a fetch still
    // running when a newer request comes, so an older auction cannot overwrite a newer one.
    rx::merge(s.smartTimer.refreshTimer.skip(1), s.refreshAuction.asObservable())
        .flatMapLatest([repository, division, marketId, auctionId](const rx::Void&) {
            return repository->fetchAuctionDetail(division, marketId, auctionId);
        })
        .subscribe([weak](const fnd::Result<MarketsPlaySmartAuctionDetail>& result) {
            auto self = weak.lock();
            // A failed reload is passed over silently: the last auction stays on screen until a
            // later fetch succeeds.
            if (self && result.isSuccess()) self->auctionRelay.accept(result.value());
        })
        .disposed(s.disposeBag);
    // The first value at or below zero ends the screen, and take(1) keeps later ticks from
    // reporting the end again. The reason goes out before close, so the opener has it before the
    // dismissal.
    s.smartTimer.timer.filter([](double left) { return left <= 0; })
        .take(1)
        .subscribe([weak](double) {
            auto self = weak.lock();
            if (!self || self->ended) return;
            self->ended = true;
            self->completionRelay.accept(MarketsPlaySmartAuctionRaiseCompleteReason::auctionEnded);
            self->close();
        })
        .disposed(s.disposeBag);
}

MarketsPlaySmartAuctionRaiseViewModel::~MarketsPlaySmartAuctionRaiseViewModel() = default;

namespace {

// Sets text and colour together on any label type, and does nothing when the label no longer
// exists.
template <class L>
void raiseText(const std::weak_ptr<L>& weak, const std::string& text, const ui::Color& color) {
    if (auto label = weak.lock()) {
        label->setText(text);
        label->textColor = color;
    }
}

} // namespace

// model is copied to the base before the move into viewModel, since bases are initialised first.
MarketsPlaySmartAuctionRaiseController::MarketsPlaySmartAuctionRaiseController(
    std::shared_ptr<MarketsPlaySmartAuctionRaiseViewModel> model)
    : MarketsPlayKindBidScreenController(typeName, model, "Fai un'offerta", false), viewModel(std::move(model)) {}

MarketsPlaySmartAuctionRaiseController::~MarketsPlaySmartAuctionRaiseController() = default;

// Needs the controller to be owned by a shared_ptr already, as shared_from_this is used. The
// drivers hold it weakly because their subscriptions sit in its own disposeBag, and a strong
// capture would form a cycle.
void MarketsPlaySmartAuctionRaiseController::bindOutputs() {
    bindEntry();
    std::weak_ptr<MarketsPlaySmartAuctionRaiseController> weak =
        std::static_pointer_cast<MarketsPlaySmartAuctionRaiseController>(shared_from_this());
    disposeBag.insert(
        viewModel->headerViewModel.drive([weak](const std::optional<MarketsPlaySmartAuctionRaiseHeaderViewModel>& header) {
            auto self = weak.lock();
            // The header is empty until rebuild has run with a known player; nothing is drawn
            // before that.
            if (!self || !header) return;
            self->showHeader(*header);
            if (auto box = self->winningBidContainer.lock()) box->setBackgroundColor(header->containerColor);
            // White on the leader's green cannot be read: dark letters there.
            const auto content = readableInk(header->containerColor, header->contentColor);
            raiseText(self->winningBidTitleLabel, "Miglior offerta", content);
            if (auto team = self->winningBidTeamContainer.lock()) team->setHidden(header->isWinningTeamNameHidden);
            // The team's name and icon use the same readable colour at 70 per cent, which sets
            // them behind the title and the amount.
            const auto faded = content.withAlpha(0.7);
            raiseText(self->winningBidTeamNameLabel, header->winningTeamName.value_or(""), faded);
            if (auto icon = self->winningBidTeamIcon.lock()) icon->setTintColor(faded);
            raiseText(self->winningBidCreditsLabel, header->winningBid, content);
            if (auto icon = self->winningBidCreditsIcon.lock()) icon->setTintColor(content);
        }));
    disposeBag.insert(viewModel->timerViewModel.drive([weak](const MarketsPlaySmartAuctionRaiseTimerViewModel& timer) {
        auto self = weak.lock();
        if (!self) return;
        if (auto box = self->timerContainer.lock()) box->setBackgroundColor(timer.containerColor);
        // The yellow of a running timer is too light for text on its box:
        // the same hue, darkened until it reads.
        const auto ink = readableShade(timer.contentColor, timer.containerColor);
        raiseText(self->timerTitleLabel, "Scadenza asta", ink);
        raiseText(self->timerLabel, timer.timer, ink);
        if (auto icon = self->timerIcon.lock()) icon->setTintColor(ink);
    }));
    disposeBag.insert(viewModel->toastMessage.drive([](const std::optional<MarketsPlayToastMessage>& toast) {
        // Empty is the driver's fallback value and not a message, so it shows nothing.
        if (toast) ToastPresenter::shared()->show(toast->second, ToastView::styleOf(toast->first));
    }));
}

// Builds the view tree and fills the controller's weak outlets, which bindOutputs later looks up
// to set texts and colours.
void MarketsPlaySmartAuctionRaiseController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlaySmartAuctionRaiseController>(
        typeName, [](MarketsPlaySmartAuctionRaiseController& owner) {
            auto [root, content] = owner.buildFrame();
            auto close = owner.buildCloseButton(*root);
            auto under = owner.outlet(*root, "underView", owner.underView);
            // The best offer and the countdown, side by side in their coloured boxes.
            auto box = [](const layout::Views& lines) {
                auto column = layout::column(4, lines);
                auto holder = layout::boxed(column, {8, 8, 8, 8});
                holder->layer().cornerRadius = 8;
                return holder;
            };
            // A 16-point icon and its text, centred on one line.
            auto icon = [&](const std::string& name, ui::ImagePtr image, std::weak_ptr<ui::ImageView>& slot) {
                // The outlet is stored in the slot passed in, so one helper serves the team,
                // credits and clock icons while each can still be tinted on its own.
                auto view = owner.outlet(*root, name, slot);
                view->image = std::move(image);
                layout::fixSize(*view, 16, 16);
                return view;
            };
            auto line = [](const layout::Views& views) {
                auto row = layout::row(4, views);
                row->alignment = ui::StackView::Alignment::center;
                return row;
            };
            auto bestTitle = owner.outlet(*root, "winningBidTitleLabel", owner.winningBidTitleLabel);
            auto teamIcon = icon("winningBidTeamIcon", ui::Image::systemNamed("person.fill"), owner.winningBidTeamIcon);
            auto teamName = owner.outlet(*root, "winningBidTeamNameLabel", owner.winningBidTeamNameLabel);
            // The whole row is kept, not just the label, so hiding it removes the icon together
            // with the name.
            auto team = owner.kept(line({teamIcon, teamName}), "winningBidTeamContainer", owner.winningBidTeamContainer);
            auto credits = owner.outlet(*root, "winningBidCreditsLabel", owner.winningBidCreditsLabel);
            auto creditsIcon =
                icon("winningBidCreditsIcon", ui::Image::named("markets_play_credits_icon"), owner.winningBidCreditsIcon);
            // The box is kept because its background changes with the leader.
            auto best = owner.kept(box({bestTitle, team, line({credits, creditsIcon})}), "winningBidContainer",
                                   owner.winningBidContainer);
            auto timerTitle = owner.outlet(*root, "timerTitleLabel", owner.timerTitleLabel);
            auto timerIcon = icon("timerIcon", ui::Image::systemNamed("clock"), owner.timerIcon);
            auto timerText = owner.outlet(*root, "timerLabel", owner.timerLabel);
            auto timer = owner.kept(box({timerTitle, line({timerIcon, timerText})}), "timerContainer", owner.timerContainer);
            auto boxes = layout::row(16, {best, timer});
            // Gives both boxes the same width whatever the length of the team name or the
            // countdown.
            boxes->distribution = ui::StackView::Distribution::fillEqually;
            const auto entry = owner.buildEntry(*root, true);
            layout::Views blocks{close, owner.buildHeader(typeName, under, false), boxes};
            // The entry's blocks follow the close button, the header and the two boxes; the order
            // of this list is the order in the stack.
            blocks.insert(blocks.end(), entry.begin(), entry.end());
            for (const auto& block : blocks) content->addArrangedSubview(block);
            return root;
        });
}

} // namespace drovo
