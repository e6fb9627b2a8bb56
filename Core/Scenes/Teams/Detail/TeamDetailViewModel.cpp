/*
 * Turns a stored team into fixed header values and a gated popup trigger. The constructor reads
 * the team once, wraps the texts and the roster status in single-value observables and keeps them
 * in a shared State that the accessors read from. A tap sent into the relay passes the visibility
 * filter, then needs both the state and the presenting screen to be alive before the popup is
 * shown. The screen therefore has to set referenceController before a tap can have an effect.
 */
#include "Core/Scenes/Teams/Detail/TeamDetailViewModel.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/ViewControllers/Popups/RosterCompleteController.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// Missing options or roster settings count as visible. With rosters hidden, a null team gives
// false, and a team with id 7 passes only while the current team identifier is 7.
bool isTeamRosterVisible(const RLM_Fantasquadre* team) {
    auto options = RLM_DrovoOpzioni::current();
    auto rosters = options ? options->opzioni_rose() : nullptr;
    if (!rosters || !rosters->rose_invisibili()) return true;
    return team && team->id() == LeagueInfo::shared().teamIdentifier();
}

struct TeamDetailViewModel::State {
    std::shared_ptr<RLM_Fantasquadre> team;
    rx::PublishRelay<rx::Void> showRosterPopup;
    rx::Observable<std::string> teamName;
    rx::Observable<std::string> managerName;
    rx::Observable<std::string> credits;
    rx::Observable<RosterStatus> rosterStatus;
    ShirtLogoViewModel shirtLogo;
    rx::DisposeBag disposeBag;
};

TeamDetailViewModel::TeamDetailViewModel(std::shared_ptr<RLM_Fantasquadre> team) : state_(std::make_shared<State>()) {
    state_->team = team;
    // Worked out once and copied into the tap filter, so a later change of the league options does
    // not reach a view model already built.
    const bool visible = isTeamRosterVisible(team.get());
    state_->teamName = rx::Observable<std::string>::just(team ? team->nome() : std::string());
    state_->managerName = rx::Observable<std::string>::just(team ? team->coachNames() : std::string());
    state_->credits = rx::Observable<std::string>::just(team ? std::to_string(team->crediti()) : std::string("0"));
    state_->rosterStatus =
        rx::Observable<RosterStatus>::just(team && team->rosa_completa() ? RosterStatus::complete : RosterStatus::incomplete);
    if (team) state_->shirtLogo = makeShirtLogoViewModel(*team);

    // The state owns the bag and the bag owns the subscription, so a strong capture would keep the
    // state alive in a cycle. The raw self is used only after the lock succeeds, that is, while
    // the view model still holds its state.
    std::weak_ptr<State> weak = state_;
    auto* self = this;
    state_->disposeBag.insert(state_->showRosterPopup.asObservable()
                                  .filter([visible](const rx::Void&) { return visible; })
                                  .subscribe([weak, self](const rx::Void&) {
                                      auto state = weak.lock();
                                      if (!state) return;
                                      auto presenter = self->referenceController.lock();
                                      if (!presenter) return;
                                      presenter->present(std::make_shared<RosterCompleteController>(state->team), true);
                                  }));
}

TeamDetailViewModel::~TeamDetailViewModel() = default;

rx::PublishRelay<rx::Void> TeamDetailViewModel::showRosterPopup() const { return state_->showRosterPopup; }
rx::Observable<std::string> TeamDetailViewModel::teamName() const { return state_->teamName; }
rx::Observable<std::string> TeamDetailViewModel::managerName() const { return state_->managerName; }
rx::Observable<std::string> TeamDetailViewModel::credits() const { return state_->credits; }
rx::Observable<RosterStatus> TeamDetailViewModel::rosterStatus() const { return state_->rosterStatus; }
const ShirtLogoViewModel& TeamDetailViewModel::shirtLogoViewModel() const { return state_->shirtLogo; }

} // namespace drovo
