/*
 * Runs what the bid screens' models have in common. The state derives the available credits from
 * the chosen promise and the planned bid, marketsPlayBindBidEntry connects the taps to the promise
 * picker and the caller's hooks, and the view model passes the state's streams on to the screen.
 * Binding has to follow construction: until then there is no promise box or under badge, and taps
 * lead nowhere. Relays are handed around by value, and the wiring relies on such copies sharing
 * one state.
 */
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidEntry.hpp"

#include <tuple>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidScreen.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromiseListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"

namespace drovo {

MarketsPlayKindBidEntryState::MarketsPlayKindBidEntryState(const MarketsPlayKindBidKindItem& item,
                                                           std::optional<MarketsPlayReleasablePlayer> promised)
    : division(item.division),
      marketId(item.id),
      promiseKind(item.releasePromiseType),
      allowsAutoBid(item.allowsAutoBid),
      selectedPlayerToRelease(std::move(promised)) {
    // A local copy, so the mapping below captures a plain value and not this; a subscriber may
    // then hold the stream longer than the state lives.
    const auto kind = promiseKind;
    // Nothing is emitted until a bid model is set: bidModel starts empty, unwrap drops the empty
    // value, and combineLatest waits for both sides. After that a change of either side recomputes
    // the credits. The shared replay of one gives a late subscriber the last amount at once.
    availableCredits =
        rx::combineLatest(selectedPlayerToRelease.asObservable(), bidModel.asObservable().unwrap())
            .map([kind](const std::tuple<std::optional<MarketsPlayReleasablePlayer>, MarketsPlayCreateBidModel>& values) {
                const auto& release = std::get<0>(values);
                // A chosen player with a release value of 12 passes 12 on; with nobody chosen, 0
                // goes in and the bid model's own rule still decides.
                return std::get<1>(values).availableCredits(kind, release ? release->releaseValue : 0);
            })
            .share(1);
}

MarketsPlayKindBidEntryState::~MarketsPlayKindBidEntryState() = default;

std::optional<MarketsPlayReleasablePlayer> MarketsPlayKindBidEntryState::promise() const {
    // The constructor stores the promised player whatever the market's kind, so the kind has to be
    // checked before the relay is read.
    if (promiseKind == MarketsPromiseFreeAgency::none) return std::nullopt;
    return selectedPlayerToRelease.value();
}

std::optional<std::int64_t> MarketsPlayKindBidEntryState::autoBid() const {
    const auto model = autoBidViewModel.value();
    // Two different cases end as none: no automatic bid block at all, and a block whose own value
    // is empty.
    return model ? model->autoBidValue.value() : std::nullopt;
}

void MarketsPlayKindBidEntryState::setSending(bool sending) {
    // The flag is raised before the activity goes out, so taps are already refused when the
    // overlay reacts. Change both through this method, or the button and the overlay drift apart.
    isSending.accept(sending);
    activity.accept(sending);
}

// Call it once per state, since a second call would add a second set of subscriptions and each tap
// would act twice. The hooks come by value because their functions are moved into the
// subscriptions.
void marketsPlayBindBidEntry(MarketsPlayKindBidEntryState& state, MarketsPlayKindBidEntryHooks hooks) {
    const auto& league = hooks.useCases.leagueRepository;
    const auto limit = league ? league->underLimit() : std::nullopt;
    // The limit itself counts: with a limit of 23, a player aged 23 gets the badge and one aged 24
    // does not. The age defaults to 0, so the caller has to fill it in.
    if (limit && hooks.playerAge <= *limit) state.underViewModel = MarketsPlayUnderViewModel(*limit, false);
    if (state.promiseKind != MarketsPromiseFreeAgency::none) {
        state.releasePromiseViewModel =
            std::make_shared<MarketsPlayReleasePromiseViewModel>(state.selectedPlayerToRelease, hooks.isVelandra, limit);
        // The box's own add button is forwarded to the state's relay, so a tap in the box and one
        // sent through the view model take the same path below.
        state.releasePromiseViewModel->addPlayerTapped()
            .asObservable()
            .bind(state.addReleasePlayerTapped)
            .disposed(state.disposeBag);
    }
    // The state's own bag holds this subscription, so the lambdas take copies and not the state. A
    // hook that owned the state would keep it alive through its own bag, which is why the hook
    // helpers hold weak pointers.
    state.addReleasePlayerTapped.asObservable()
        .flatMapLatest([cases = hooks.useCases](const rx::Void&) { return cases.releasablePlayers(); })
        .observeOn(rx::MainScheduler::asyncInstance())
        .subscribe([open = std::move(hooks.openPicker), selected = state.selectedPlayerToRelease, isVelandra = hooks.isVelandra,
                    limit](const std::vector<MarketsPlayReleasablePlayer>& list) {
            std::vector<MarketsPlayReleasablePlayerViewModel> rows;
            rows.reserve(list.size());
            for (const auto& player : list) rows.emplace_back(player, isVelandra, limit);
            // Runs for an empty list too, which opens a picker without rows. Unlike send and
            // close, openPicker is not checked for being empty, so it must be set.
            open(std::move(rows), selected);
        })
        .disposed(state.disposeBag);
    if (hooks.send)
        state.buttonTapped
            .subscribe([sending = state.isSending, send = std::move(hooks.send)](const rx::Void&) {
                // Asked at the moment of the tap, so a tap that slips in before the button is
                // disabled is dropped, not queued. Nothing here raises the flag; the send hook has
                // to lead to setSending(true).
                if (!sending.value()) send();
            })
            .disposed(state.disposeBag);
    if (hooks.close)
        state.closeButtonTapped.subscribe([close = std::move(hooks.close)](const rx::Void&) { close(); })
            .disposed(state.disposeBag);
}

rx::Observable<std::optional<MarketsPlayRosterInfo>> marketsPlayKindBidRosterInfo(
    const MarketsPlayRosterRepository& rosterRepository) {
    return rosterRepository.getRosterInfo().map([](const fnd::Result<MarketsPlayRosterInfo>& result) {
        // A failed load becomes an empty optional, so the stream goes on but the reason for the
        // failure is lost to the subscriber.
        return result.isSuccess() ? std::optional(result.value()) : std::nullopt;
    });
}

rx::Observable<std::vector<MarketsPlayReleasablePlayer>> MarketsPlayKindBidUseCases::releasablePlayers() const {
    std::weak_ptr<MarketsPlayRepository> weakPlayers = playersRepository;
    return rosterRepository->getRosterInfo().map([weakPlayers](const fnd::Result<MarketsPlayRosterInfo>& result) {
        // The running load does not keep the players' repository alive. If it has gone by the time
        // the roster arrives, the answer is an empty list.
        auto held = weakPlayers.lock();
        if (!held) return std::vector<MarketsPlayReleasablePlayer>{};
        return MarketsPlayReleasablePlayer::list(result, *held);
    });
}

ui::Transition marketsPlayKindPromisePicker(std::vector<MarketsPlayReleasablePlayerViewModel> players,
                                            const std::optional<MarketsPlaySelectedReleaseRelay>& selected, bool isVelandra,
                                            MarketsType type) {
    // Without a relay there is nowhere to put the choice, so no picker opens.
    if (!selected) return ui::Transition::none();
    return adaptiveNavigationTransition(std::make_shared<MarketsPlayReleasePromiseListController>(
        std::make_shared<MarketsPlayReleasePromiseListViewModel>(std::move(players), *selected, isVelandra, type)));
}

// ---- the models' shared inputs and outputs

MarketsPlayKindBidEntryViewModel::MarketsPlayKindBidEntryViewModel(std::shared_ptr<MarketsPlayKindBidEntryState> entry)
    : entry_(std::move(entry)) {}

MarketsPlayKindBidEntryViewModel::~MarketsPlayKindBidEntryViewModel() = default;

using EntryVM = MarketsPlayKindBidEntryViewModel;
rx::Observable<std::int64_t> EntryVM::availableCredits() const { return entry_->availableCredits; }
// What the screen sends into this relay reaches the subscription made in marketsPlayBindBidEntry.
rx::PublishRelay<rx::Void> EntryVM::buttonTapped() const { return entry_->buttonTapped; }
rx::PublishRelay<rx::Void> EntryVM::closeButtonTapped() const { return entry_->closeButtonTapped; }
MarketsPlaySelectedReleaseRelay EntryVM::selectedPlayerToRelease() const { return entry_->selectedPlayerToRelease; }
rx::PublishRelay<rx::Void> EntryVM::addReleasePlayerTapped() const { return entry_->addReleasePlayerTapped; }
std::shared_ptr<MarketsPlayBidViewModel> EntryVM::bidViewModel() const { return entry_->bidViewModel.value(); }
std::shared_ptr<MarketsPlayAutoBidViewModel> EntryVM::autoBidViewModel() const { return entry_->autoBidViewModel.value(); }
// Starts with the block shown now, which may be null, and then follows each replacement;
// bidViewModel() reads the same relay just once.
rx::Driver<std::shared_ptr<MarketsPlayBidViewModel>> EntryVM::bidViewModels() const {
    return entry_->bidViewModel.asObservable().asDriver(nullptr);
}
rx::Driver<std::shared_ptr<MarketsPlayAutoBidViewModel>> EntryVM::autoBidViewModels() const {
    return entry_->autoBidViewModel.asObservable().asDriver(nullptr);
}
bool EntryVM::isAutoBidViewHidden() const { return !entry_->allowsAutoBid; }
// Follows the errors of whichever blocks are shown now: flatMapLatest drops the old block's errors
// when a new one arrives. An absent block counts as having no error, because combineLatest would
// otherwise wait forever in a market without automatic bids. While a request runs the result is
// false whatever the errors are; with none running, marketsPlayBidAllowsConfirm judges the pair.
rx::Driver<bool> EntryVM::isButtonEnabled() const {
    auto errorOf = [](auto relay) {
        return relay.asObservable().flatMapLatest([](const auto& model) {
            return model ? model->error : rx::Observable<MarketsPlayBidError>::just(MarketsPlayBidError::none);
        });
    };
    return rx::combineLatest(errorOf(entry_->bidViewModel), errorOf(entry_->autoBidViewModel), entry_->isSending.asObservable())
        .map([](const std::tuple<MarketsPlayBidError, MarketsPlayBidError, bool>& values) {
            return !std::get<2>(values) && marketsPlayBidAllowsConfirm(std::get<0>(values), std::get<1>(values));
        })
        .asDriver(true);
}
bool EntryVM::isReleasePromiseViewHidden() const { return entry_->promiseKind == MarketsPromiseFreeAgency::none; }
std::shared_ptr<MarketsPlayReleasePromiseViewModel> EntryVM::releasePromiseViewModel() const {
    return entry_->releasePromiseViewModel;
}
rx::Driver<bool> EntryVM::showActivityIndicator() const { return entry_->activity.asObservable().asDriver(false); }
std::optional<MarketsPlayUnderViewModel> EntryVM::underViewModel() const { return entry_->underViewModel; }

} // namespace drovo
