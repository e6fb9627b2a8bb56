/*
 * Builds one reactive chain for a match scene and runs its actions. The `selected` relay drives
 * `staticData`, which drives `players`; each action is paired with the latest value of both before
 * `handle` sees it. `handle` closes the loop: it feeds `selected` to load a match, or puts a
 * follow-up action back on the same relay. All of this lives in `State`, so its subscriptions end
 * with the view model. `wire` has to run once, after a shared pointer owns the object, which is
 * why `make` does both steps.
 */
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailObservePlayersDataUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailOpponentNotificationUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSceneModelUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSharedNavigationUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSimulatorEntryUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailUpdateLivePlayersUseCase.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Popups/ConfirmPopupConfiguration.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupCoordinator.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// A use case may be null: the view model tests each one it calls and leaves out that piece of
// work. Two absences reach further: without `observeStaticModel` or `observePlayersData` one of
// the streams stays silent, and then no action is handled at all.
MatchDetailSharedViewModelUseCases::MatchDetailSharedViewModelUseCases(
    std::shared_ptr<MatchDetailObserveStaticModelUseCase> observeStaticModel,
    std::shared_ptr<MatchDetailUpdateStaticModelUseCase> updateStaticModel,
    std::shared_ptr<MatchDetailObservePlayersDataUseCase> observePlayersData,
    std::shared_ptr<MatchDetailUpdateLivePlayersUseCase> updatePlayersData,
    std::shared_ptr<MatchDetailSharedNavigationUseCase> navigation,
    std::shared_ptr<MatchDetailGetSimulatorActionUseCase> simulatorAction,
    std::shared_ptr<MatchDetailGetSimulatorRequestUseCase> simulatorRequest,
    std::shared_ptr<MatchDetailSimulateResultUseCase> simulatorResult,
    std::shared_ptr<MatchDetailObserveLiveButtonHiddenUseCase> liveButtonHidden,
    std::shared_ptr<MatchDetailGoToLiveUseCase> goToLive,
    std::shared_ptr<MatchDetailSetNotificationStatusUseCase> setNotificationStatus,
    std::shared_ptr<MatchDetailRefreshNotificationUseCase> refreshNotification,
    std::shared_ptr<MatchDetailShowProbablePromoPopupUseCase> probablePromoPopup)
    : observeStaticModel(std::move(observeStaticModel)),
      updateStaticModel(std::move(updateStaticModel)),
      observePlayersData(std::move(observePlayersData)),
      updatePlayersData(std::move(updatePlayersData)),
      navigation(std::move(navigation)),
      simulatorAction(std::move(simulatorAction)),
      simulatorRequest(std::move(simulatorRequest)),
      simulatorResult(std::move(simulatorResult)),
      liveButtonHidden(std::move(liveButtonHidden)),
      goToLive(std::move(goToLive)),
      setNotificationStatus(std::move(setNotificationStatus)),
      refreshNotification(std::move(refreshNotification)),
      probablePromoPopup(std::move(probablePromoPopup)) {}

MatchDetailSharedViewModelUseCases::~MatchDetailSharedViewModelUseCases() = default;

// Everything the view model owns, kept out of the header. Member order matters: `selected` is
// initialised from `matchIdentifier`, which must therefore be declared before it. The constructor
// argument cannot be used there, since it has already been moved from.
struct MatchDetailSharedViewModel::State {
    State(MatchDetailMatchIdentifier identifier, bool live, std::shared_ptr<MatchDetailSharedViewModelUseCases> cases)
        : matchIdentifier(std::move(identifier)), isLive(live), useCases(std::move(cases)), selected(matchIdentifier) {}

    MatchDetailMatchIdentifier matchIdentifier;
    bool isLive;
    std::shared_ptr<MatchDetailSharedViewModelUseCases> useCases;
    rx::PublishRelay<MatchDetailSharedActions> actions;
    rx::BehaviorRelay<MatchDetailMatchIdentifier> selected;
    // Both streams start as `never()` and are replaced in `wire`. The accessors return references
    // to these members, so a subscription made before `wire` would hold the silent stream and
    // receive nothing.
    rx::Observable<std::shared_ptr<MatchDetailStaticModel>> staticData =
        rx::Observable<std::shared_ptr<MatchDetailStaticModel>>::never();
    rx::Observable<Teams> players = rx::Observable<Teams>::never();
    // A simulation request is on its way: further taps are ignored until it answers.
    bool simulating = false;
    // Declared last so that it is destroyed first: the subscriptions are disposed while the relays
    // and use cases they refer to still exist.
    rx::DisposeBag disposeBag;
};

// `wire` cannot move into the constructor: `weak_from_this()` is empty until the shared pointer
// exists, so the action subscription would lock nothing and drop every action. `useCases` itself
// must not be null, because `wire` dereferences it.
std::shared_ptr<MatchDetailSharedViewModel> MatchDetailSharedViewModel::make(
    MatchDetailMatchIdentifier matchIdentifier, bool isLive, std::shared_ptr<MatchDetailSharedViewModelUseCases> useCases) {
    auto model = std::make_shared<MatchDetailSharedViewModel>(Passkey{}, std::move(matchIdentifier), isLive, std::move(useCases));
    model->wire();
    return model;
}

// `make_shared` needs a public constructor; the private `Passkey` type in its signature steers
// callers to `make`, which also wires the object.
MatchDetailSharedViewModel::MatchDetailSharedViewModel(Passkey, MatchDetailMatchIdentifier matchIdentifier, bool isLive,
                                                       std::shared_ptr<MatchDetailSharedViewModelUseCases> useCases)
    : state_(std::make_unique<State>(std::move(matchIdentifier), isLive, std::move(useCases))) {}

// Defined here, where `State` is complete, because `unique_ptr` needs the full type to delete it.
MatchDetailSharedViewModel::~MatchDetailSharedViewModel() = default;

const std::shared_ptr<MatchDetailSharedViewModelUseCases>& MatchDetailSharedViewModel::useCases() const {
    return state_->useCases;
}
const rx::PublishRelay<MatchDetailSharedActions>& MatchDetailSharedViewModel::actionsRelay() const { return state_->actions; }
bool MatchDetailSharedViewModel::isLive() const { return state_->isLive; }
const MatchDetailMatchIdentifier& MatchDetailSharedViewModel::matchIdentifier() const { return state_->matchIdentifier; }
const rx::BehaviorRelay<MatchDetailMatchIdentifier>& MatchDetailSharedViewModel::selectedMatchIdentifier() const {
    return state_->selected;
}
const rx::Observable<std::shared_ptr<MatchDetailStaticModel>>& MatchDetailSharedViewModel::matchStaticData() const {
    return state_->staticData;
}
const rx::Observable<MatchDetailSharedViewModel::Teams>& MatchDetailSharedViewModel::playersData() const {
    return state_->players;
}

// The order of the steps counts: `players` is built from `staticData`, and the subscriptions below
// use both, so each stream must be assigned before it is read. The lambdas capture use cases by
// value and not the view model, which keeps the streams from holding it alive.
void MatchDetailSharedViewModel::wire() {
    using Model = std::shared_ptr<MatchDetailStaticModel>;
    auto& st = *state_;
    const auto& cases = *st.useCases;
    auto observe = cases.observeStaticModel;
    auto update = cases.updateStaticModel;
    const bool live = st.isLive;

    // Each selected match: its stored model, then the same object refreshed;
    // a newer selection abandons the older one's refresh.
    st.staticData = st.selected.asObservable()
                        .flatMapLatest([observe, update, live](const MatchDetailMatchIdentifier& id) {
                            // Ends only this selection's inner stream; the outer one still waits
                            // for the next selection.
                            if (!observe) return rx::Observable<Model>::empty();
                            return observe->execute(id.matchPK, id.battleRoyaleTeamId, live)
                                .filter([](const Model& model) { return model != nullptr; })
                                .flatMap([update](const Model& model) {
                                    if (!update) return rx::Observable<Model>::just(model);
                                    // `startWith` puts the stored model ahead of the refreshed
                                    // one, so a screen can draw before the refresh answers. With
                                    // one stored model and one refresh result, subscribers see two
                                    // emissions; without an update use case they see one.
                                    return update->execute(model).startWith(model);
                                });
                        })
                        .share(1);

    auto mergeLive = cases.updatePlayersData;
    // When `mergeLive` is set, the incoming teams serve just as a signal and its own result is
    // passed on; otherwise they go through unchanged. `share(1)` lets several subscribers use one
    // computation and gives a late one the latest pair.
    st.players = cases.observePlayersData
                     ? cases.observePlayersData->execute(st.staticData)
                           .map([mergeLive](const Teams& teams) { return mergeLive ? mergeLive->execute() : teams; })
                           .share(1)
                     : rx::Observable<Teams>::never();

    // The topic check once per loaded match (a battle royale opened for a team
    // is another key than the same match without one).
    if (auto refresh = cases.refreshNotification) {
        using Key = std::pair<std::string, std::optional<std::int64_t>>;
        // The stored and the refreshed emission of one match give equal keys, so they cause one
        // check. For example ("m1", none), ("m1", none), ("m1", 7) runs `execute("m1")` twice: the
        // team takes part in the comparison but is not passed on. Only neighbouring repeats are
        // dropped, so returning to an earlier match checks it again.
        st.disposeBag.insert(st.staticData.filter([](const Model& m) { return m->dataState == MatchDetailDataState::loaded; })
                                 .map([](const Model& m) {
                                     std::optional<std::int64_t> team;
                                     if (m->battleRoyaleState.kind == MatchDetailBattleRoyalState::Kind::battleRoyaleContainer)
                                         team = m->battleRoyaleState.teamId;
                                     return Key{m->match.primaryIdentifier, team};
                                 })
                                 .distinctUntilChanged()
                                 .subscribe([refresh](const Key& key) { refresh->execute(key.first); }));
    }

    if (auto promo = cases.probablePromoPopup) {
        // `take(1)` limits the popup to one request per view model, at the first loaded live
        // model, however many matches are selected later.
        st.disposeBag.insert(
            st.staticData.filter([](const Model& m) { return m->isLive && m->dataState == MatchDetailDataState::loaded; })
                .take(1)
                .subscribe([promo](const Model&) { promo->execute(); }));
    }

    // The subscription sits in a bag owned by this object, so a strong capture would form a cycle
    // and the view model would never be released.
    std::weak_ptr<MatchDetailSharedViewModel> weak = weak_from_this();
    // `withLatestFrom` emits only for actions, not when a model or team pair changes, and drops an
    // action that arrives before both have a value. The asynchronous scheduler matters as well:
    // `handle` itself puts actions on this relay, and they run on a later turn instead of inside
    // the current call.
    st.disposeBag.insert(
        st.actions.asObservable()
            .withLatestFrom(st.staticData, [](const MatchDetailSharedActions& action,
                                              const Model& model) { return std::make_pair(action, model); })
            .withLatestFrom(st.players, [](const std::pair<MatchDetailSharedActions, Model>& first,
                                           const Teams& teams) { return std::make_tuple(first.first, first.second, teams); })
            .observeOn(rx::MainScheduler::asyncInstance())
            .subscribe([weak](const std::tuple<MatchDetailSharedActions, Model, Teams>& triple) {
                if (auto self = weak.lock()) self->handle(std::get<0>(triple), std::get<1>(triple), std::get<2>(triple));
            }));
}

// The model and teams are those paired with the action when it was sent, which may be older than
// the streams' current values by the time this runs.
void MatchDetailSharedViewModel::handle(const MatchDetailSharedActions& action,
                                        const std::shared_ptr<MatchDetailStaticModel>& staticModel, const Teams& playersData) {
    using K = MatchDetailSharedActions::Kind;
    auto& st = *state_;
    const auto& cases = *st.useCases;
    if (!staticModel) return;
    switch (action.kind) {
    // The load is started by the relay's emission, not by a change of value. A
    // `distinctUntilChanged` on `selected` would make `retry`, which sends the same identifier, do
    // nothing.
    case K::changeMatch: st.selected.accept(action.matchIdentifier); break;
    // The same match again: its stored model, then a new request.
    case K::retry: st.selected.accept(st.selected.value()); break;
    // Accepted without any effect here; other subscribers of the relay can still react to them.
    case K::shareTapped:
    case K::setCompactMode: break;
    case K::simulatorTapped:
        if (st.simulating || !cases.simulatorAction) break;
        // The use case decides what the tap leads to, and its action returns through the relay to
        // be handled like any other, paired again with the then latest model and teams.
        st.actions.accept(cases.simulatorAction->execute(*staticModel, action.isField));
        break;
    case K::showToast: ToastPresenter::shared()->show(action.toastText, ToastView::styleOf(action.toastType)); break;
    case K::showPopup: {
        // A popup needs a configuration and a view controller to present it; if either is missing
        // the action is dropped.
        if (!action.configuration || !cases.navigation) break;
        auto presenter = cases.navigation->router().viewController();
        if (!presenter) break;
        auto popup =
            std::make_shared<GenericConfirmPopupCoordinator>(presenter, GenericConfirmPopupRoute::main(*action.configuration));
        popup->start();
        break;
    }
    case K::simulate: {
        // Both use cases are checked before the flag is set. Setting it first and then leaving
        // would block later simulations, as no completion would clear it.
        if (st.simulating || !cases.simulatorRequest || !cases.simulatorResult) break;
        // Set before `execute`, so that a completion called at once still leaves the flag false.
        st.simulating = true;
        auto request = cases.simulatorRequest->execute(*staticModel, playersData.first, playersData.second);
        std::weak_ptr<MatchDetailSharedViewModel> weak = weak_from_this();
        // The completion holds the view model weakly, so an answer arriving after the scene is
        // gone changes nothing.
        cases.simulatorResult->execute(*staticModel, request, action.isField, st.actions, [weak] {
            if (auto self = weak.lock()) self->state_->simulating = false;
        });
        break;
    }
    case K::goToLiveTapped:
        if (cases.goToLive) cases.goToLive->execute(staticModel, st.actions);
        break;
    case K::opponentNotificationTapped:
        if (cases.setNotificationStatus)
            cases.setNotificationStatus->execute(*staticModel, playersData.first, playersData.second);
        break;
    // These kinds go to the navigation use case as they are, with the relay so that it can send
    // further actions. The switch has no default label, which lets the compiler warn when a new
    // kind is not listed.
    case K::share:
    case K::goToSimulator:
    case K::tapPlayer:
    case K::showMatchSelector:
    case K::back:
    case K::showLegend:
    case K::goToLive:
    case K::goToPenaltiesDetail:
        if (cases.navigation) cases.navigation->execute(action, staticModel, st.actions);
        break;
    }
}

} // namespace drovo
