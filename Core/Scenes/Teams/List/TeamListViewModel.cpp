/*
 * Loads the league's teams from the local store and turns them into the filtered, sorted rows the
 * screen shows. A refresh signal, from a pull or a change of the user's own team, starts a load;
 * the rows then meet the search text, the competition switch and the competition's team ids, which
 * can each change the list without loading the teams again. The relays and streams live in a
 * shared State, whose dispose bag ends the internal subscriptions. Those must be set up in the
 * constructor's order, since refreshData does not replay a missed signal.
 */
#include "Core/Scenes/Teams/List/TeamListViewModel.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/LeagueInfo/LeagueSessionInfo.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Teams/Detail/TeamDetailController.hpp"
#include "Core/Scenes/Teams/List/TeamListCellViewModel.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

using TeamListRows = std::vector<TeamListCellViewModel>;
using TeamListEmptyState = std::pair<bool, std::optional<std::string>>;

// Search and sorting both compare this lower-case form, so "ALFA" finds "Alfa".
std::string teamListFolded(std::string_view text) { return fnd::lowercased(text); }

// Ends the watch of the user's team after one last signal when the team is
// deleted, as a failing watch would.
rx::Observable<rx::Void> teamListOwnTeamSignals(std::int64_t teamId) {
    return rx::Observable<rx::Void>::deferred([teamId]() -> rx::Observable<rx::Void> {
        auto realm = RealmManager::shared().realm();
        // Without a store, or in the middle of a write, when change notifications cannot be added,
        // the stream completes with no signal.
        if (!realm || realm->isInWriteTransaction()) return rx::Observable<rx::Void>::empty();
        auto team = RLM_Fantasquadre::find(teamId, realm);
        if (!team) {
            // Not stored yet (its list failed to load): one signal now, then
            // the team's own once it arrives, so the list loads again with it.
            return odb::RxChanges::objects(*realm, RLM_Fantasquadre::className)
                .map([teamId](const odb::Results&) { return RLM_Fantasquadre::find(teamId) != nullptr; })
                .distinctUntilChanged()
                .flatMapLatest([teamId](bool stored) {
                    // Changes to other teams leave the flag as it is and are dropped. Once it
                    // turns true, flatMapLatest replaces the single signal with this same
                    // function, which now finds the team and watches it.
                    return stored ? teamListOwnTeamSignals(teamId) : rx::Observable<rx::Void>::just(rx::Void{});
                });
        }
        return rx::Observable<rx::Void>::create([team](const rx::Observer<rx::Void>& observer) {
            return odb::RxChanges::from(team).subscribe(
                [observer](const std::shared_ptr<RLM_Fantasquadre>&) { observer.onNext(rx::Void{}); },
                [observer](const fnd::Error& error) {
                    // The signal goes first because an error ends the stream; the list thus
                    // reloads once after the failure.
                    observer.onNext(rx::Void{});
                    observer.onError(error);
                },
                [observer]() {
                    observer.onNext(rx::Void{});
                    observer.onError(fnd::Error("The stored team is no longer valid", 0));
                });
        });
    });
}

// The competition's team identifiers, at once and at every change; nothing
// when it is not stored (the previous list stays).
rx::Observable<std::vector<std::int64_t>> teamListCompetitionTeams(std::int64_t competitionId) {
    return rx::Observable<std::vector<std::int64_t>>::deferred([competitionId]() -> rx::Observable<std::vector<std::int64_t>> {
        auto realm = RealmManager::shared().realm();
        if (!realm) return rx::Observable<std::vector<std::int64_t>>::empty();
        auto competition = realm->object<RLM_Competizioni>(odb::PropertyValue(competitionId));
        if (!competition) return rx::Observable<std::vector<std::int64_t>>::empty();
        return odb::RxChanges::from(competition)
            .map([](const std::shared_ptr<RLM_Competizioni>& stored) {
                std::vector<std::int64_t> ids;
                if (stored)
                    for (const auto& team : stored->squadre())
                        if (team) ids.push_back(team->id());
                return ids;
            })
            .catchErrorJustComplete([](const fnd::Error& error) {
                // Completing keeps the last ids in use, since combineLatest holds on to the latest
                // value of a finished source.
                Logger::log("Competition watch failed: " + error.domain(), TeamListViewModel::logFile);
            });
    });
}

TeamListRows teamListLoad(std::int64_t leagueId) {
    TeamListRows rows;
    const auto ownTeam = LeagueInfo::shared().teamIdentifier();
    for (const auto& team : RLM_Fantasquadre::allInLeague(leagueId))
        if (team) rows.emplace_back(*team, ownTeam);
    return rows;
}

} // namespace

TeamListCellViewModel::TeamListCellViewModel(const RLM_Fantasquadre& team, std::int64_t ownTeamId)
    : teamId(team.id()),
      isHighlited(team.id() == ownTeamId),
      logoURL(team.logoURL()),
      teamName(team.nome()),
      managerName(team.coachNames()),
      credits(std::to_string(team.crediti())),
      division("Div " + team.divisione()) {}

// Own team first, then division, then name in lower case: an own team "Zeta" in "Div B" precedes
// "Alfa" in "Div A".
void sortTeamListRows(std::vector<TeamListCellViewModel>& rows) {
    // A key per row: the comparison is a strict weak order, so a stable sort keeps ties in place.
    struct Keyed {
        bool notHighlighted;
        std::string division;
        std::string name;
        TeamListCellViewModel row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    // Braces evaluate their parts left to right, so the row's fields are read before the row
    // itself is moved away.
    for (auto& row : rows) keyed.push_back({!row.isHighlited, row.division, teamListFolded(row.teamName), std::move(row)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.notHighlighted != b.notHighlighted) return !a.notHighlighted;
        if (a.division != b.division) return a.division < b.division;
        return a.name < b.name;
    });
    rows.clear();
    for (auto& entry : keyed) rows.push_back(std::move(entry.row));
}

std::vector<TeamListCellViewModel> filterTeamListRows(const std::vector<TeamListCellViewModel>& rows,
                                                      const std::optional<std::string>& searchText, bool inCompetition,
                                                      const std::vector<std::int64_t>& competitionTeams) {
    const std::string query = teamListFolded(searchText.value_or(""));
    TeamListRows kept;
    for (const auto& row : rows) {
        // A match in either name is enough: "be" keeps a team "Alfa" whose manager name is "Beta".
        if (!query.empty() && teamListFolded(row.teamName).find(query) == std::string::npos &&
            teamListFolded(row.managerName).find(query) == std::string::npos)
            continue;
        // With the switch on, an empty id list removes all rows.
        if (inCompetition && std::find(competitionTeams.begin(), competitionTeams.end(), row.teamId) == competitionTeams.end())
            continue;
        kept.push_back(row);
    }
    sortTeamListRows(kept);
    return kept;
}

// Held by a shared pointer so that a callback can tell, through a weak one, whether the view model
// still exists. The search text and the switch keep their last value for new subscribers; taps and
// refreshes are passed on once.
struct TeamListViewModel::State {
    rx::BehaviorRelay<std::optional<std::string>> searchText{std::optional<std::string>(std::string())};
    rx::BehaviorRelay<bool> inCompetition{true};
    rx::PublishRelay<std::int64_t> teamSelected;
    rx::PublishRelay<rx::Void> refreshData;
    rx::BehaviorRelay<TeamListEmptyState> emptyViewVisible{TeamListEmptyState{false, std::nullopt}};
    rx::Observable<TeamListRows> rows;
    rx::Observable<TeamListRows> teams;
    rx::Driver<bool> isRefreshing;
    rx::DisposeBag disposeBag;
};

TeamListViewModel::TeamListViewModel() : state_(std::make_shared<State>()) {
    auto& info = LeagueInfo::shared();
    // After the first refresh a change of league id loads the rows too; an id of 0 or less loads
    // nothing.
    auto leagueIds = info.leagueIdentifierSubject();
    // One read per load, handed to every observer.
    state_->rows = state_->refreshData.asObservable()
                       .flatMapLatest([leagueIds](const rx::Void&) { return leagueIds.asObservable(); })
                       .filter([](const std::int64_t& leagueId) { return leagueId > 0; })
                       .map([](const std::int64_t& leagueId) { return teamListLoad(leagueId); })
                       .share(1);
    // combineLatest waits for a first value from each source; the empty start lets it emit before
    // the competition's teams arrive. flatMapLatest drops the old competition's watch when the id
    // changes.
    auto competitionTeams = info.competitionIdentifierSubject()
                                .asObservable()
                                .flatMapLatest([](const std::int64_t& id) { return teamListCompetitionTeams(id); })
                                .startWith(std::vector<std::int64_t>{});
    // A change in search or switch refilters the rows already loaded. share(1) gives a late
    // subscriber, such as the table, the last list at once.
    state_->teams = rx::combineLatest(
                        [](const TeamListRows& rows, const std::optional<std::string>& search, const bool& inCompetition,
                           const std::vector<std::int64_t>& competition) {
                            return filterTeamListRows(rows, search, inCompetition, competition);
                        },
                        state_->rows, state_->searchText, state_->inCompetition, competitionTeams)
                        .share(1);
    state_->isRefreshing = state_->teams.map([](const TeamListRows&) { return false; }).asDriver(false);

    // Depends on the loaded rows before filtering, so a search with no match does not bring up the
    // message.
    auto empty = state_->emptyViewVisible;
    state_->disposeBag.insert(state_->rows.subscribe([empty](const TeamListRows& rows) {
        if (rows.empty()) empty.accept({true, localizedString("dashboard.info_noCompetitionsAvailable")});
        else empty.accept({false, std::nullopt});
    }));

    // Comes after the subscription to rows: a session known already may signal at once, and with
    // nobody listening that first refresh would be lost.
    auto refresh = state_->refreshData;
    // An error in the team's watch completes this chain quietly; a pull goes straight to
    // refreshData and still reloads.
    state_->disposeBag.insert(
        info.sessionInfo()
            .distinctUntilChanged()
            .flatMapLatest([](const LeagueSessionInfo& session) { return teamListOwnTeamSignals(session.teamId); })
            .catchErrorJustComplete()
            .subscribe([refresh](const rx::Void&) { refresh.accept(rx::Void{}); }));

    std::weak_ptr<State> weak = state_;
    auto* self = this;
    // State belongs to the view model, so the weak pointer fails once the view model is gone and
    // self is then left untouched.
    state_->disposeBag.insert(state_->teamSelected.asObservable().subscribe([weak, self](const std::int64_t& teamId) {
        if (weak.lock()) self->openTeam(teamId);
    }));
}

TeamListViewModel::~TeamListViewModel() = default;

// The relay getters return copies that share their stream with State, so accepting a value on one
// reaches the subscriptions above.
rx::BehaviorRelay<std::optional<std::string>> TeamListViewModel::searchText() const { return state_->searchText; }
rx::BehaviorRelay<bool> TeamListViewModel::inCompetition() const { return state_->inCompetition; }
rx::PublishRelay<std::int64_t> TeamListViewModel::teamSelected() const { return state_->teamSelected; }
rx::PublishRelay<rx::Void> TeamListViewModel::refreshData() const { return state_->refreshData; }
rx::Observable<TeamListRows> TeamListViewModel::teams() const { return state_->teams; }
rx::BehaviorRelay<TeamListEmptyState> TeamListViewModel::emptyViewVisible() const { return state_->emptyViewVisible; }
rx::Driver<bool> TeamListViewModel::isRefreshing() const { return state_->isRefreshing; }

void TeamListViewModel::openTeam(std::int64_t teamId) {
    auto team = RLM_Fantasquadre::find(teamId);
    if (!team) return;
    auto screen = referenceController.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    // No screen set, a screen already gone or one outside a navigation stack all end here without
    // a push.
    if (!navigation) return;
    navigation->pushViewController(std::make_shared<TeamDetailController>(team), true);
}

} // namespace drovo
