#pragma once
// What the bid markets' entry models share (the smart auction's opening and
// raise, the sealed bid's offer): their inputs, the entry blocks, the release
// promise box with the picker behind it, the under badge and the request
// under way. A kind's model state derives from `MarketsPlayKindBidEntryState`
// and hands its own rules over as hooks. Included by .cpp files only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidKindItem.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUseCases.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindPromiseRoute.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidRules.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsPlayAutoBidViewModel;
class MarketsPlayBidViewModel;
class MarketsPlayReleasePromiseViewModel;

struct CORE_EXPORT MarketsPlayKindBidEntryState {
    // `item` is the market as it was when the screen opened; the promise starts as `promised`.
    MarketsPlayKindBidEntryState(const MarketsPlayKindBidKindItem& item, std::optional<MarketsPlayReleasablePlayer> promised);
    virtual ~MarketsPlayKindBidEntryState();

    const std::string division;
    const std::string marketId;
    const MarketsPromiseFreeAgency promiseKind;
    const bool allowsAutoBid;

    // The bid the screen is about to make, once known; the credits follow it and the chosen promise.
    rx::BehaviorRelay<std::optional<MarketsPlayCreateBidModel>> bidModel{std::nullopt};
    // Inputs.
    rx::Observable<std::int64_t> availableCredits;
    rx::PublishRelay<rx::Void> buttonTapped;
    rx::PublishRelay<rx::Void> closeButtonTapped;
    rx::PublishRelay<rx::Void> addReleasePlayerTapped;
    MarketsPlaySelectedReleaseRelay selectedPlayerToRelease;
    // Outputs: the entry blocks shown now, null while absent.
    rx::BehaviorRelay<std::shared_ptr<MarketsPlayBidViewModel>> bidViewModel{nullptr};
    rx::BehaviorRelay<std::shared_ptr<MarketsPlayAutoBidViewModel>> autoBidViewModel{nullptr};
    // None when the market takes no promises.
    std::shared_ptr<MarketsPlayReleasePromiseViewModel> releasePromiseViewModel;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
    // A request under way keeps the button off and later taps out.
    rx::BehaviorRelay<bool> isSending{false};
    rx::PublishRelay<bool> activity;
    rx::DisposeBag disposeBag;

    // The promise a request carries: none in a market without promises, whatever the relay holds.
    std::optional<MarketsPlayReleasablePlayer> promise() const;
    // The ceiling of the automatic bid shown, none while off or absent.
    std::optional<std::int64_t> autoBid() const;
    // A request starts or ends: the button and the loading overlay follow.
    void setSending(bool sending);
};

struct MarketsPlayKindBidEntryHooks {
    bool isVelandra = false;
    // The promise's rows are its releasable players; its league's under-age limit badges the player and
    // those rows (no league: no limit).
    MarketsPlayKindBidUseCases useCases;
    // The under badge shows for a player at most the limit's age.
    std::int64_t playerAge = 0;
    // Opens the picker of these rows over the screen's relay.
    std::function<void(std::vector<MarketsPlayReleasablePlayerViewModel>, MarketsPlaySelectedReleaseRelay)> openPicker;
    // A tap of the button while no request runs; none leaves the button without effect.
    std::function<void()> send;
    // The close button; none where the screen has no close button.
    std::function<void()> close;
};

// The under badge, the promise box and its picker (a newer tap replaces a
// load still running; the picker opens on the next main-queue turn, its rows
// in the league's role mode, badged up to the limit), the button and the close button.
CORE_EXPORT void marketsPlayBindBidEntry(MarketsPlayKindBidEntryState& state, MarketsPlayKindBidEntryHooks hooks);

// A hook that runs `action` on the model's state while the state lives.
template <class State, class Action>
std::function<void()> marketsPlayBidEntryHook(std::weak_ptr<State> weak, Action action) {
    return [weak = std::move(weak), action = std::move(action)] {
        if (auto self = weak.lock()) action(*self);
    };
}

// The promise picker opened on the state's `router` (`Route::addReleasePlayer`) while the state lives.
template <class Route, class State>
auto marketsPlayBidEntryPicker(std::weak_ptr<State> weak) {
    return [weak = std::move(weak)](std::vector<MarketsPlayReleasablePlayerViewModel> rows,
                                    MarketsPlaySelectedReleaseRelay selected) {
        if (auto self = weak.lock()) self->router.trigger(Route::addReleasePlayer(std::move(rows), selected));
    };
}

} // namespace drovo
