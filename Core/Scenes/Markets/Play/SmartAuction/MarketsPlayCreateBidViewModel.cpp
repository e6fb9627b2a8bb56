/*
 * Runs the screen that opens a smart auction on a free player. The view model wires credits, bid,
 * auto bid, release promise and round together in a shared Impl, and the controller binds them to
 * its views. A tap on the button builds a request from the current values and sends it; if the
 * answer says the round has changed, the round is loaded again and the request is sent once more,
 * with no further retry. Success or failure leaves through the result relay. Callbacks hold Impl
 * weakly, so an answer that arrives after the view model is gone does nothing.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidViewModel.hpp"

#include <tuple>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidEntry.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/PrimaryLargeWithShadowButton.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/Rx/SerialDisposable.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// Turns the player into fixed texts and up to three role badges. With two roles, the first two
// badges are filled and the third keeps its defaults; a fourth role would not be shown.
MarketsPlayCreateBidHeaderViewModel::MarketsPlayCreateBidHeaderViewModel(const MarketsPlayGenericFreeAgent& player,
                                                                         bool isVelandra)
    : playerName(player.playerName), teamName(player.teamName), playerImageURL(player.imageURL),
      gamesPlayed(std::to_string(player.playedGames)), averageFantasyMark(marketsPlayMarkText(player.averageFantasyMark)),
      xevp(std::to_string(player.xevQuotation)) {
    const auto& roles = player.marketsRoles(isVelandra);
    // A player may have no role in the chosen system, so even the first badge is filled
    // conditionally.
    if (!roles.empty()) {
        firstRoleContainerColor = color(roles[0]);
        firstRoleText = abbreviation(roles[0]);
    }
    if (roles.size() >= 2) {
        isSecondRoleContainerHidden = false;
        secondRoleContainerColor = color(roles[1]);
        secondRoleText = abbreviation(roles[1]);
    }
    if (roles.size() >= 3) {
        isThirdRoleContainerHidden = false;
        thirdRoleContainerColor = color(roles[2]);
        thirdRoleText = abbreviation(roles[2]);
    }
}

// Holds the state that the subscriptions share. It has to be owned by a shared_ptr, because send
// and renew call shared_from_this to get the weak pointer for their callbacks.
struct MarketsPlayCreateBidViewModel::Impl : std::enable_shared_from_this<Impl> {
    // Copies out of item only the values needed later; item itself is not kept. Inside the
    // initialiser list, names such as freeAgent and isVelandra mean the parameters, not the
    // fields. Members are initialised in the order they are declared, whatever the order of this
    // list.
    Impl(const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra, const MarketsPlayCreateBidModel& bidModel,
         const MarketsPlayCreateBidRoundModel& round, const MarketsPlaySmartAuctionItem& item,
         MarketsPlayCreateBidUseCases useCases, MarketsPlaySmartAuctionCreateResultRelay resultRelay,
         MarketsPlaySmartAuctionBidRouter router)
        : freeAgent(freeAgent), isVelandra(isVelandra), bidModel(bidModel), division(item.division), marketId(item.id),
          promiseKind(item.releasePromiseType), roundModel(round), selectedPlayerToRelease(bidModel.promisedRelease),
          headerViewModel(freeAgent, isVelandra), isAutoBidViewHidden(!item.allowsAutoBid),
          isReleasePromiseViewHidden(item.releasePromiseType == MarketsPromiseFreeAgency::none),
          useCases(std::move(useCases)), resultRelay(std::move(resultRelay)), router(std::move(router)) {}

    const MarketsPlayGenericFreeAgent freeAgent;
    const bool isVelandra;
    const MarketsPlayCreateBidModel bidModel;
    const std::string division;
    const std::string marketId;
    const MarketsPromiseFreeAgency promiseKind;

    // Follows the selected release, so choosing another player to release changes what both the
    // bid and the auto bid may spend.
    rx::Observable<std::int64_t> availableCredits;
    rx::PublishRelay<rx::Void> buttonTapped;
    rx::PublishRelay<rx::Void> closeButtonTapped;
    rx::PublishRelay<rx::Void> addReleasePlayerTapped;
    // The single source of the round: send reads its id and endDate formats it. A renewal replaces
    // the value here, and both follow.
    rx::BehaviorRelay<MarketsPlayCreateBidRoundModel> roundModel;
    // Starts with the release already promised in the bid model, if there is one. The picker and
    // the promise view work on this same selection.
    MarketsPlaySelectedReleaseRelay selectedPlayerToRelease;
    // Null when the market does not allow auto bids, so every use checks it first.
    std::shared_ptr<MarketsPlayAutoBidViewModel> autoBidViewModel;
    std::shared_ptr<MarketsPlayBidViewModel> bidViewModel;
    rx::Driver<std::string> endDate;
    const MarketsPlayCreateBidHeaderViewModel headerViewModel;
    const bool isAutoBidViewHidden;
    rx::Driver<bool> isButtonEnabled;
    const bool isReleasePromiseViewHidden;
    // The request running now, if any: it keeps the button off and new taps out.
    rx::BehaviorRelay<bool> isSending{false};
    // Unlike isSending, this relay replays nothing: the indicator has to be bound before the first
    // tap to see it switch on.
    rx::PublishRelay<bool> activity;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
    std::shared_ptr<MarketsPlayReleasePromiseViewModel> releasePromiseViewModel;
    const MarketsPlayCreateBidUseCases useCases;
    const MarketsPlaySmartAuctionCreateResultRelay resultRelay;
    MarketsPlaySmartAuctionBidRouter router;
    // Opening and renewal have separate slots because each starts the other from inside its own
    // callback. With one shared slot, setting the new request would dispose the subscription whose
    // callback is still running.
    rx::SerialDisposable opening;
    rx::SerialDisposable renewal;
    rx::DisposeBag disposeBag;

    void tapped() {
        // Drops a tap that arrives before the disabled button has taken effect. The flag stays
        // true through a renewal and the second send, so the whole sequence counts as one request.
        if (isSending.value()) return;
        isSending.accept(true);
        activity.accept(true);
        // False means that one renewal is still allowed.
        send(false);
    }

    // The opening from the values of this moment; the amount reported on
    // success is the one sent.
    void send(bool afterRenewal) {
        // Every value is read again on each send, so the second one carries the new round and
        // whatever the fields hold by then. For example, a bid of 10 in round A is refused because
        // the round changed; renew stores round B and 10 goes out with B's id. If that is refused
        // for the same reason, afterRenewal is true and the error is reported.
        const auto amount = bidViewModel->bid.value();
        const auto autoBid = autoBidViewModel ? autoBidViewModel->autoBidValue.value() : std::nullopt;
        // A market without promises never sends one, whatever the relay holds.
        const auto release = promiseKind == MarketsPromiseFreeAgency::none ? std::nullopt : selectedPlayerToRelease.value();
        const auto request =
            marketsPlaySmartAuctionCreateRequest(freeAgent.id, amount, autoBid, roundModel.value().roundId, release);
        // Impl owns the subscription through opening, so a strong capture would make a cycle and
        // Impl would never be freed.
        std::weak_ptr<Impl> weak = shared_from_this();
        opening.set(useCases.createAuction(division, marketId, request)
                        .subscribe([weak, amount, afterRenewal](const fnd::VoidResult& result) {
                            auto self = weak.lock();
                            if (!self) return;
                            if (result.isSuccess()) {
                                // The sending state is cleared before the result goes out, so
                                // whoever reacts to the result finds the screen idle again.
                                self->finish();
                                self->resultRelay.accept(fnd::Result<MarketsPlaySmartAuctionCreated>::success(
                                    {self->freeAgent, amount}));
                            } else if (!afterRenewal && MarketsPlayCreateBidRules::meansRoundChanged(result.error())) {
                                // isSending is left true here, since the user's request is not
                                // settled until the renewed one is answered.
                                self->activity.accept(true);
                                self->renew();
                            } else {
                                self->fail(result.error());
                            }
                        }));
    }

    // Loads the current round for the player's first role and then repeats the opening. It is
    // reached only from a first send, which keeps the sequence to two openings and one round
    // request at most.
    void renew() {
        std::weak_ptr<Impl> weak = shared_from_this();
        renewal.set(useCases.getRound(division, marketId, freeAgent, isVelandra)
                        .subscribe([weak](const fnd::Result<MarketsPlayCreateBidRoundModel>& result) {
                            auto self = weak.lock();
                            if (!self) return;
                            self->activity.accept(false);
                            // The old round stays in place, and the error reported is the one from
                            // loading the round, not the refusal that led here. The next tap
                            // starts again with a first send.
                            if (!result.isSuccess()) {
                                self->fail(result.error());
                                return;
                            }
                            // Must come before send, which takes the round id from this relay. The
                            // end date on screen changes with it.
                            self->roundModel.accept(result.value());
                            self->activity.accept(true);
                            self->send(true);
                        }));
    }

    // Ends the sequence on both outcomes. A path that skipped it would leave the button off and
    // tapped() ignoring every tap.
    void finish() {
        activity.accept(false);
        isSending.accept(false);
    }
    void fail(const fnd::Error& error) {
        finish();
        resultRelay.accept(fnd::Result<MarketsPlaySmartAuctionCreated>::failure(error));
    }
};

// The order of the wiring matters: the credits feed the bid model, the bid and credits feed the
// auto bid model, and the errors of both decide whether the button is enabled.
MarketsPlayCreateBidViewModel::MarketsPlayCreateBidViewModel(
    const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra, const MarketsPlayCreateBidModel& bidModel,
    const MarketsPlayCreateBidRoundModel& roundModel, const MarketsPlaySmartAuctionItem& item,
    MarketsPlayCreateBidUseCases useCases, MarketsPlaySmartAuctionCreateResultRelay resultRelay,
    MarketsPlaySmartAuctionBidRouter router)
    : impl_(std::make_shared<Impl>(freeAgent, isVelandra, bidModel, roundModel, item, std::move(useCases),
                                   std::move(resultRelay), std::move(router))) {
    auto& s = *impl_;
    // The closure below takes copies of these two rather than Impl, because Impl stores the
    // resulting observable and would otherwise keep itself alive.
    const auto model = s.bidModel;
    const auto kind = s.promiseKind;
    s.availableCredits = s.selectedPlayerToRelease.asObservable().map(
        [model, kind](const std::optional<MarketsPlayReleasablePlayer>& release) {
            // Without a selected player the release value counts as 0; with one worth 12, the
            // model is asked for the credits with 12. The promise kind goes along, so the rule for
            // each kind stays in the bid model.
            return model.availableCredits(kind, release ? release->releaseValue : 0);
        });
    // The lowest allowed bid is worked out once, from the market's starting bid type and the
    // player's two quotations, and does not change while the screen is open.
    s.bidViewModel = std::make_shared<MarketsPlayBidViewModel>(
        s.availableCredits,
        marketsPlayMinimumOpeningBid(item.startingBidType, freeAgent.currentQuotation, freeAgent.xevQuotation), item,
        false);
    // Created after the bid model because it works from that model's bid as well as from the
    // credits.
    if (item.allowsAutoBid)
        s.autoBidViewModel =
            std::make_shared<MarketsPlayAutoBidViewModel>(s.bidViewModel->bid, s.availableCredits, std::nullopt);

    // A missing league repository is treated like a league without an age limit.
    const auto limit = s.useCases.leagueRepository ? s.useCases.leagueRepository->underLimit() : std::nullopt;
    // The limit is inclusive: with a limit of 21, a player aged 21 gets the badge and one aged 22
    // does not.
    if (limit && *limit >= freeAgent.age) s.underViewModel = MarketsPlayUnderViewModel(*limit, false);
    // In a market without promises the model stays null, and the controller then leaves the
    // promise view unconfigured.
    if (!s.isReleasePromiseViewHidden) {
        s.releasePromiseViewModel =
            std::make_shared<MarketsPlayReleasePromiseViewModel>(s.selectedPlayerToRelease, isVelandra, limit);
        s.releasePromiseViewModel->addPlayerTapped().asObservable().bind(s.addReleasePlayerTapped).disposed(s.disposeBag);
    }

    // Without auto bid, a constant none takes its place, so the missing field contributes no error
    // to the button's state.
    const auto autoBidError = s.autoBidViewModel ? s.autoBidViewModel->error()
                                                 : rx::Observable<MarketsPlayBidError>::just(MarketsPlayBidError::none);
    s.isButtonEnabled = marketsPlayBidConfirmEnabled(s.bidViewModel->error(), autoBidError, s.isSending.asObservable());
    // Derived from the relay rather than from the constructor's round, so the text follows a
    // renewal made while sending.
    s.endDate = s.roundModel.asObservable()
                    .map([](const MarketsPlayCreateBidRoundModel& round) {
                        return MarketsPlayCreateBidRules::endDateText(round);
                    })
                    .asDriver(std::string());

    // The dispose bag belongs to Impl, so the subscriptions in it must not own Impl in return.
    std::weak_ptr<Impl> weak = impl_;
    s.buttonTapped.subscribe([weak](const rx::Void&) {
        if (auto self = weak.lock()) self->tapped();
    }).disposed(s.disposeBag);
    s.closeButtonTapped.subscribe([weak](const rx::Void&) {
        if (auto self = weak.lock()) self->router.trigger(MarketsPlaySmartAuctionBidRoute::dismiss());
    }).disposed(s.disposeBag);
    // A newer tap replaces a load still running; the picker opens on the next main-queue turn.
    const auto players = s.useCases;
    // The loader captures a copy of the use cases, which shares the repositories but not Impl, so
    // it adds no cycle. The route carries the selection relay, through which the picker's choice
    // reaches the credits and the next request.
    marketsPlayBindReleasePicker(
        s.addReleasePlayerTapped.asObservable(), [players] { return players.getReleasablePlayers(); }, isVelandra, limit,
        [weak](std::vector<MarketsPlayReleasablePlayerViewModel> rows) {
            if (auto self = weak.lock())
                self->router.trigger(
                    MarketsPlaySmartAuctionBidRoute::addReleasePlayer(std::move(rows), self->selectedPlayerToRelease));
        },
        s.disposeBag);
    // Puts both request slots under the bag, so that destroying Impl also disposes an opening or
    // renewal that is still running.
    s.disposeBag.insert(s.opening.asDisposable());
    s.disposeBag.insert(s.renewal.asDisposable());
}

MarketsPlayCreateBidViewModel::~MarketsPlayCreateBidViewModel() = default;

rx::Observable<std::int64_t> MarketsPlayCreateBidViewModel::availableCredits() const { return impl_->availableCredits; }
rx::PublishRelay<rx::Void> MarketsPlayCreateBidViewModel::buttonTapped() const { return impl_->buttonTapped; }
rx::PublishRelay<rx::Void> MarketsPlayCreateBidViewModel::closeButtonTapped() const { return impl_->closeButtonTapped; }
rx::BehaviorRelay<MarketsPlayCreateBidRoundModel> MarketsPlayCreateBidViewModel::roundModel() const {
    return impl_->roundModel;
}
MarketsPlaySelectedReleaseRelay MarketsPlayCreateBidViewModel::selectedPlayerToRelease() const {
    return impl_->selectedPlayerToRelease;
}
rx::PublishRelay<rx::Void> MarketsPlayCreateBidViewModel::addReleasePlayerTapped() const {
    return impl_->addReleasePlayerTapped;
}
// Null exactly when isAutoBidViewHidden is true, as both come from the market's allowsAutoBid.
std::shared_ptr<MarketsPlayAutoBidViewModel> MarketsPlayCreateBidViewModel::autoBidViewModel() const {
    return impl_->autoBidViewModel;
}
std::shared_ptr<MarketsPlayBidViewModel> MarketsPlayCreateBidViewModel::bidViewModel() const {
    return impl_->bidViewModel;
}
rx::Driver<std::string> MarketsPlayCreateBidViewModel::endDate() const { return impl_->endDate; }
const MarketsPlayCreateBidHeaderViewModel& MarketsPlayCreateBidViewModel::headerViewModel() const {
    return impl_->headerViewModel;
}
bool MarketsPlayCreateBidViewModel::isAutoBidViewHidden() const { return impl_->isAutoBidViewHidden; }
rx::Driver<bool> MarketsPlayCreateBidViewModel::isButtonEnabled() const { return impl_->isButtonEnabled; }
bool MarketsPlayCreateBidViewModel::isReleasePromiseViewHidden() const { return impl_->isReleasePromiseViewHidden; }
// Null exactly when isReleasePromiseViewHidden is true.
std::shared_ptr<MarketsPlayReleasePromiseViewModel> MarketsPlayCreateBidViewModel::releasePromiseViewModel() const {
    return impl_->releasePromiseViewModel;
}
rx::Driver<bool> MarketsPlayCreateBidViewModel::showActivityIndicator() const {
    return impl_->activity.asObservable().asDriver(false);
}
std::optional<MarketsPlayUnderViewModel> MarketsPlayCreateBidViewModel::underViewModel() const {
    return impl_->underViewModel;
}
const MarketsPlayCreateBidUseCases& MarketsPlayCreateBidViewModel::useCases() const { return impl_->useCases; }

// The typeName passed to the base is the same key that registerLayout uses, which ties this
// controller to its layout.
MarketsPlayCreateBidController::MarketsPlayCreateBidController(std::shared_ptr<MarketsPlayCreateBidViewModel> model)
    : MarketsPlayKindBidScreenController(typeName), viewModel(std::move(model)) {}

MarketsPlayCreateBidController::~MarketsPlayCreateBidController() = default;

void MarketsPlayCreateBidController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto label = endDateDescriptionLabel.lock()) label->setText("Scadenza asta");
    navigationItem().backButtonTitle = "";
    prepareScreen("Crea asta");
}

// Done on every appearance and not once on load, so the bar is also hidden after returning from a
// screen that showed it.
void MarketsPlayCreateBidController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    showNavigationBar(false, animated);
}

// Outlets are weak pointers, so each is locked before use and a view that does not exist is
// skipped. The optional models get a second check, since a hidden view has none to configure.
void MarketsPlayCreateBidController::bindOutputs() {
    showHeader(viewModel->headerViewModel());

    if (auto view = bidView.lock()) view->configure(viewModel->bidViewModel());
    if (auto view = releasePromiseView.lock()) {
        view->setHidden(viewModel->isReleasePromiseViewHidden());
        view->setUserInteractionEnabled(viewModel->isReleasePromiseViewActive());
        if (auto model = viewModel->releasePromiseViewModel()) view->configure(model);
    }
    if (auto view = autoBidView.lock()) {
        view->setHidden(viewModel->isAutoBidViewHidden());
        if (auto model = viewModel->autoBidViewModel()) view->configure(model);
    }
    bindScreen(viewModel->isButtonEnabled(), viewModel->showActivityIndicator(), viewModel->underViewModel());
    // The drive callback holds the label weakly, so the subscription does not prolong the label's
    // life.
    std::weak_ptr<LabelLarge> weakEnd = endDateLabel;
    disposeBag.insert(viewModel->endDate().drive([weakEnd](const std::string& text) {
        if (auto l = weakEnd.lock()) l->setText(text);
    }));
}

void MarketsPlayCreateBidController::bindInputs() {
    // Kept in a local because bindTaps takes the close relay by address.
    const auto close = viewModel->closeButtonTapped();
    bindTaps(viewModel->buttonTapped(), &close);
}

// Registers the code that builds the view tree and fills the controller's outlets. It has to run
// before a controller of this type loads its view.
void MarketsPlayCreateBidController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayCreateBidController>(
        typeName, [](MarketsPlayCreateBidController& owner) {
            namespace layout = markets_layout;
            auto [root, content] = owner.buildFrame();
            auto close = owner.buildCloseButton(*root);
            auto under = owner.outlet<MarketsPlayUnderView>(*root, "underView");
            // The outlet does not own the view; the view lives on because it is placed in the
            // hierarchy below.
            owner.underView = under;
            auto endTitle = owner.outlet<LabelLarge>(*root, "endDateDescriptionLabel");
            auto endDate = owner.outlet<LabelLarge>(*root, "endDateLabel");
            endDate->textAlignment = ui::TextAlignment::right;
            owner.endDateDescriptionLabel = endTitle;
            owner.endDateLabel = endDate;
            const auto entry = owner.buildEntry(*root, true);
            // Arranged subviews appear in the order they are added: close button, header, end date
            // row, then the entry blocks.
            content->addArrangedSubview(close);
            content->addArrangedSubview(owner.buildHeader(typeName, under, true));
            content->addArrangedSubview(layout::row(8, {endTitle, endDate}));
            for (const auto& block : entry) content->addArrangedSubview(block);
            // Index 2 is the end date row, after the close button (0) and the header (1). Adding a
            // block above it shifts the index, and the gap of 24 would then follow the wrong view.
            content->setCustomSpacing(24, content->arrangedSubviews()[2]);
            return root;
        });
}

} // namespace drovo
