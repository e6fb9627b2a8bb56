/*
 * Prepares the checklist's texts and steps once, at construction, and afterwards only passes taps
 * on to the router. Step taps and the skip tap arrive on separate relays and both end in trigger.
 */
#include "Core/Scenes/CreateLeague/Setup/SetupLeagueViewModel.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct SetupLeagueViewModel::State : std::enable_shared_from_this<State> {
    RouterType router;
    rx::PublishRelay<rx::Void> skipTapped;
    rx::PublishRelay<SetupLeagueRoute> stepTapped;
    std::string title, description, leagueName;
    std::vector<SetupStepViewModel> steps;
    rx::DisposeBag bag;

    void trigger(SetupLeagueRoute route) {
        // The router is optional; without one, taps are ignored.
        if (router) router->trigger(route);
    }

    // Needs the state to be owned by a shared_ptr already, because it calls shared_from_this. That
    // is why it is a separate step and not part of the construction of State.
    void start() {
        auto league = RLM_Drovo::current();
        // Without a current league this is false, so the texts of a private league are used.
        const bool open = league && league->kind() == toRaw(LeagueKind::open);
        title = localizedString(open ? "setup_open_league_title" : "setup_league_title");
        description = localizedString(open ? "setup_open_league_description" : "setup_league_description");
        leagueName = league ? league->nome() : "-";
        // The steps are given the same relay that is subscribed to below, so a tap on one of them
        // arrives there with its route.
        for (auto step : allSetupSteps()) steps.push_back(SetupStepViewModel::make(step, stepTapped));
        // Weak because the subscriptions sit in this state's own bag and would otherwise keep it
        // alive.
        std::weak_ptr<State> weak = shared_from_this();
        stepTapped.asObservable()
            .subscribe([weak](const SetupLeagueRoute& route) {
                if (auto self = weak.lock()) self->trigger(route);
            })
            .disposed(bag);
        skipTapped.asObservable()
            .subscribe([weak](const rx::Void&) {
                if (auto self = weak.lock()) self->trigger(SetupLeagueRoute::skip);
            })
            .disposed(bag);
    }
};

SetupLeagueViewModel::SetupLeagueViewModel(RouterType router) : state_(std::make_shared<State>()) {
    state_->router = std::move(router);
    state_->start();
}

SetupLeagueViewModel::~SetupLeagueViewModel() = default;

rx::PublishRelay<rx::Void> SetupLeagueViewModel::skipSetupTapped() const { return state_->skipTapped; }
rx::PublishRelay<SetupLeagueRoute> SetupLeagueViewModel::stepTapped() const { return state_->stepTapped; }
// Emits the prepared text; a later change to the league does not reach the screen through it.
rx::Observable<std::string> SetupLeagueViewModel::description() const {
    return rx::Observable<std::string>::just(state_->description);
}
rx::Observable<std::string> SetupLeagueViewModel::leagueName() const {
    return rx::Observable<std::string>::just(state_->leagueName);
}
// A reference into the state, valid only as long as the view model lives.
const std::vector<SetupStepViewModel>& SetupLeagueViewModel::steps() const { return state_->steps; }
rx::Observable<std::string> SetupLeagueViewModel::title() const { return rx::Observable<std::string>::just(state_->title); }

} // namespace drovo
