/*
 * Runs the editor as a loop over one actions relay: cells, popup and use cases send actions into
 * it, and handle carries them out on the main scheduler. An edit updates the repository and then
 * sends refreshData, which makes data() rebuild the sections. A simulation result is written to
 * the response relay received from outside, and the screen is then left.
 */
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditViewModel.hpp"

#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// Kept behind a shared pointer so that subscriptions can hold it weakly and a running call can
// keep it alive.
struct MatchDetailSimulatorEditViewModel::Impl {
    Impl(rx::BehaviorRelay<ProjectionsInfoResult> response, MatchDetailStaticModel staticModel,
         MatchDetailSimulatorEditUseCases useCases)
        : response(std::move(response)), useCases(std::move(useCases)), staticModel(std::move(staticModel)) {}
    rx::PublishRelay<std::pair<ToastView::ToastType, std::string>> toast;
    rx::PublishRelay<MatchDetailSimulatorEditActions> actionsRelay;
    rx::BehaviorRelay<ProjectionsInfoResult> response;
    MatchDetailSimulatorEditUseCases useCases;
    MatchDetailStaticModel staticModel;
    // Declared last and so destroyed first, which ends the subscription before the relays and use
    // cases it works with are gone.
    rx::DisposeBag disposeBag;

    // Takes captains by position, the first team as home and the second as away. With one team in
    // the response, home gets its captains and away an empty list; with none, both are empty.
    std::vector<MatchDetailSimulatorEditSection> makeSections() const {
        if (!useCases.getSections) return {};
        const auto current = response.value();
        const auto home = current.teams.empty() ? std::vector<std::int64_t>{} : current.teams[0].captainIds();
        const auto away = current.teams.size() < 2 ? std::vector<std::int64_t>{} : current.teams[1].captainIds();
        return useCases.getSections->execute(staticModel, home, away, actionsRelay);
    }

    void handle(const MatchDetailSimulatorEditActions& action) {
        using Kind = MatchDetailSimulatorEditActions::Kind;
        switch (action.kind) {
        case Kind::editPlayer: {
            // The action carries just an identifier, so the player is read again at tap time. An
            // unknown or unavailable one opens no popup.
            auto player = useCases.getPlayer ? useCases.getPlayer->execute(action.playerId) : std::nullopt;
            if (!player || player->state.isNotAvailable()) return;
            if (useCases.editPlayer) useCases.editPlayer->execute(*player, actionsRelay);
            return;
        }
        case Kind::updatePlayer:
            // The update must come before refreshData, because the sections are rebuilt from what
            // the repository holds by then.
            if (useCases.updatePlayer) useCases.updatePlayer->execute(action.player);
            actionsRelay.accept(MatchDetailSimulatorEditActions::refreshData());
            return;
        case Kind::showToast: toast.accept({action.toastType, action.text}); return;
        case Kind::showResults:
            // The new result goes out before the screen is left, so whoever observes the relay has
            // it by the time of the pop. Without a result the old response stays and the screen is
            // still left.
            if (action.result) response.accept(*action.result);
            if (useCases.goBackUseCase) useCases.goBackUseCase->execute();
            return;
        case Kind::simulate:
            if (!useCases.getRequest || !useCases.simulate) return;
            // The request is built from the current response and the edited repository. The use
            // case gets the relay, so whatever it sends there comes back through handle.
            useCases.simulate->execute(staticModel, useCases.getRequest->execute(response.value()), actionsRelay);
            return;
        // Nothing to do here, since data() listens for this kind itself.
        case Kind::refreshData: return;
        }
    }
};

MatchDetailSimulatorEditViewModel::MatchDetailSimulatorEditViewModel(rx::BehaviorRelay<ProjectionsInfoResult> response,
                                                                     MatchDetailStaticModel staticModel,
                                                                     MatchDetailSimulatorEditUseCases useCases)
    : impl_(std::make_shared<Impl>(std::move(response), std::move(staticModel), std::move(useCases))) {
    // The subscription is stored inside Impl, so a strong capture would form a cycle and Impl
    // would never be freed.
    std::weak_ptr<Impl> weak = impl_;
    // Delivery is asynchronous, so an action sent from within handle, such as refreshData after an
    // update, is dealt with in a later turn and not in the middle of the current one.
    impl_->actionsRelay.asObservable()
        .observeOn(rx::MainScheduler::asyncInstance())
        .subscribe([weak](const MatchDetailSimulatorEditActions& action) {
            if (auto self = weak.lock()) self->handle(action);
        })
        .disposed(impl_->disposeBag);
}

MatchDetailSimulatorEditViewModel::~MatchDetailSimulatorEditViewModel() = default;

// The returned relay feeds the same stream, so actions accepted on it reach handle.
rx::PublishRelay<MatchDetailSimulatorEditActions> MatchDetailSimulatorEditViewModel::actionsRelay() const {
    return impl_->actionsRelay;
}
rx::PublishRelay<std::pair<ToastView::ToastType, std::string>> MatchDetailSimulatorEditViewModel::toast() const {
    return impl_->toast;
}
rx::BehaviorRelay<ProjectionsInfoResult> MatchDetailSimulatorEditViewModel::response() const { return impl_->response; }
const MatchDetailSimulatorEditUseCases& MatchDetailSimulatorEditViewModel::useCases() const { return impl_->useCases; }
std::vector<MatchDetailSimulatorEditSection> MatchDetailSimulatorEditViewModel::makeSections() const {
    return impl_->makeSections();
}
void MatchDetailSimulatorEditViewModel::handle(const MatchDetailSimulatorEditActions& action) {
    // Going back can release the screen and this view model during the call; the local copy keeps
    // Impl alive until handle returns.
    auto keep = impl_;
    keep->handle(action);
}

// Gives the sections once on subscription and again after each refreshData; other actions are
// filtered out. The starting value is added after observeOn, so the first list doesn't wait for
// the asynchronous scheduler. An error in the stream would yield an empty list.
rx::Driver<std::vector<MatchDetailSimulatorEditSection>> MatchDetailSimulatorEditViewModel::data() const {
    std::weak_ptr<Impl> weak = impl_;
    return impl_->actionsRelay.asObservable()
        .filter(
            [](const MatchDetailSimulatorEditActions& a) { return a.kind == MatchDetailSimulatorEditActions::Kind::refreshData; })
        .observeOn(rx::MainScheduler::asyncInstance())
        .startWith(MatchDetailSimulatorEditActions::refreshData())
        .map([weak](const MatchDetailSimulatorEditActions&) {
            // Held weakly so that a subscriber doesn't prolong the view model's life; once it is
            // gone the list is empty.
            auto self = weak.lock();
            return self ? self->makeSections() : std::vector<MatchDetailSimulatorEditSection>{};
        })
        .asDriver(std::vector<MatchDetailSimulatorEditSection>{});
}

} // namespace drovo
