/*
 * Reads the stored league once, at construction, into plain strings, so the text outputs are
 * snapshots; the logo address is the one output that keeps following the record. An edit tap runs
 * from the relay in the shared state to showOptions, which puts an action sheet on the screen
 * given to setReferenceController, and the chosen action calls back into the same state. Until
 * that screen is set, or once it is gone, a tap does nothing.
 */
#include "Core/Scenes/League/Profile/LeagueProfileViewModel.hpp"

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/League/Profile/LeagueProfileController.hpp"
#include "Core/Scenes/Shared/Photo/LogoPhotoPicking.hpp"
#include "Core/Scenes/Teams/Teams.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

// Has to be owned by a shared_ptr, since showOptions hands out weak references made with
// shared_from_this. The controller is held weakly because it owns the view model through a
// shared_ptr; a strong link back would keep both alive for good.
struct LeagueProfileViewModel::State : std::enable_shared_from_this<State> {
    std::shared_ptr<RLM_Lega> league;
    std::weak_ptr<LeagueProfileController> referenceController;
    std::shared_ptr<LogoPhotoPicking> photoPicking = std::make_shared<LogoPhotoPicking>(EditLogoService::ServiceType::league);
    rx::PublishRelay<rx::Void> edit;
    rx::DisposeBag bag;
    // Hidden unless the constructor finds the current user among the league's admins, so a null
    // league also leaves the button hidden.
    bool editHidden = true;
    std::string name, year, admin, teams, competitions;

    void showOptions() {
        auto screen = referenceController.lock();
        if (!screen) return;
        std::weak_ptr<State> weak = shared_from_this();
        std::vector<ui::AlertActionPtr> actions = {
            std::make_shared<ui::AlertAction>("Componi", ui::AlertAction::Style::defaultStyle,
                                              [weak](ui::AlertAction&) {
                                                  if (auto s = weak.lock()) s->compose();
                                              }),
            std::make_shared<ui::AlertAction>("Galleria", ui::AlertAction::Style::defaultStyle,
                                              [weak](ui::AlertAction&) {
                                                  if (auto s = weak.lock()) s->pickPhoto();
                                              }),
            std::make_shared<ui::AlertAction>("Annulla", ui::AlertAction::Style::cancel)};
        screen->presentEditOptions(actions);
    }

    // Pushes the logo editor on the screen's navigation stack, and does nothing when the screen is
    // gone or stands outside one. The editor starts from a copy of the league's composition, not
    // from the stored object.
    void compose() {
        auto screen = referenceController.lock();
        auto navigation = screen ? screen->navigationController() : nullptr;
        if (!navigation) return;
        std::shared_ptr<RLM_Fantasquadre_Meta> composition;
        if (league && league->logo_meta()) composition = league->logo_meta()->detachedCopy();
        // Covers a null league, a league with no composition and an empty copy alike, so the
        // dereference below always has an object.
        if (!composition) composition = std::make_shared<RLM_Fantasquadre_Meta>();
        navigation->pushViewController(makeLeagueLogoEditorScreen(*composition), true);
    }

    void pickPhoto() {
        if (auto screen = referenceController.lock()) photoPicking->present(*screen);
    }
};

LeagueProfileViewModel::LeagueProfileViewModel(std::shared_ptr<RLM_Lega> league) : state_(std::make_shared<State>()) {
    state_->league = std::move(league);
    // The parameter has been moved from by now, so everything below reads the league through the
    // state.
    const auto& stored = state_->league;
    state_->teams = std::to_string(stored ? RLM_Fantasquadre::allInLeague(stored->id()).size() : 0);
    if (stored) {
        state_->name = stored->nome();
        state_->year = stored->anno_fondazione();
        const auto userId = UserSessionManager::shared().identifier();
        bool mainFound = false;
        std::size_t live = 0;
        for (const auto& entry : stored->admins()) {
            if (!entry) continue;
            if (entry->id() == userId) state_->editHidden = false;
            // The first entry with tipo 0 gives the name and later ones are ignored. The loop
            // still runs to the end, because the user's own entry may come after it: with entries
            // of tipo 1, 0, 0 the second one is shown, and the third can still reveal the edit
            // button.
            if (!mainFound && entry->tipo() == 0) {
                state_->admin = entry->nome();
                mainFound = true;
            }
        }
        // Null entries and those flagged eliminata are left out: five entries with one null and
        // one flagged give "3".
        for (const auto& competition : stored->competizioni())
            if (competition && !competition->eliminata()) ++live;
        state_->competitions = std::to_string(live);
    }
    // The subscription lives in the state's own bag, so a strong capture would make the state own
    // itself and never be freed.
    std::weak_ptr<State> weak = state_;
    state_->edit.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto state = weak.lock()) state->showOptions();
        })
        .disposed(state_->bag);
}

LeagueProfileViewModel::~LeagueProfileViewModel() = default;

rx::PublishRelay<rx::Void> LeagueProfileViewModel::editButtonTapped() const { return state_->edit; }
bool LeagueProfileViewModel::editButtonHidden() const { return state_->editHidden; }
std::string LeagueProfileViewModel::leagueName() const { return state_->name; }
std::string LeagueProfileViewModel::yearFoundation() const { return state_->year; }
std::string LeagueProfileViewModel::superAdmin() const { return state_->admin; }
std::string LeagueProfileViewModel::teams() const { return state_->teams; }
std::string LeagueProfileViewModel::competitions() const { return state_->competitions; }

// A null league yields a single nullopt. Otherwise each subscriber gets an observation of its own,
// which builds the address afresh from the configured base and the logo's current value at each
// change.
rx::Observable<std::optional<fnd::URL>> LeagueProfileViewModel::leagueImageURL() const {
    auto league = state_->league;
    if (!league) return rx::Observable<std::optional<fnd::URL>>::just(std::nullopt);
    return rx::Observable<std::optional<fnd::URL>>::create([league](const rx::Observer<std::optional<fnd::URL>>& observer) {
        // The token exists only once observe has returned, and the disposable needs that same
        // token later to stop the observation, hence the shared holder.
        auto holder = std::make_shared<odb::NotificationToken>();
        *holder = league->observe([observer, league](const odb::ObjectChange& change) {
            // After a deletion nothing is emitted and the record's logo is not read, so
            // subscribers keep the last address.
            if (change.kind == odb::ObjectChange::Kind::deleted) return;
            observer.onNext(
                fnd::URL::fromString(ConfigurationValues::shared().string(ConfigurationKey::leagueLogoBaseUrl) + league->logo()));
        });
        return rx::Disposable::create([holder] { holder->invalidate(); });
    });
}

void LeagueProfileViewModel::setReferenceController(const std::shared_ptr<LeagueProfileController>& controller) {
    state_->referenceController = controller;
}

} // namespace drovo
