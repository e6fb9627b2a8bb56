/*
 * Turns the stored players into roster rows and decides when a text replaces them. The constructor
 * reads the team and its visibility once, then maps each change of the stored players through
 * rows, which picks the team's players and sorts them. That one shared stream feeds both the table
 * and the constructor's own subscription, which derives the empty state from the same rows. Chosen
 * player ids come back through a relay and end in openPlayerDetail.
 */
#include "Core/Scenes/Teams/Detail/Roster/TeamRosterViewModel.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/Scenes/Teams/Detail/TeamDetailViewModel.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

using TeamRosterRows = std::vector<TeamRosterCellViewModel>;

// Read on each rebuild of the rows, so the sort follows the league type current at that moment.
bool teamRosterIsVelandra() { return LeagueInfo::shared().leagueType() == LeagueType::velandra; }

} // namespace

// Builds the keys first, so roles and names are read once per player and not at each comparison.
// Only the first role counts. Null entries are dropped, so the result can be shorter than the
// input.
std::vector<std::shared_ptr<RLM_Calciatori>> TeamRosterViewModel::sortedByRole(
    std::vector<std::shared_ptr<RLM_Calciatori>> players, bool velandra) {
    // One key per player, compared as a strict weak order.
    struct Keyed {
        bool hasRole = false;
        int position = 0;       // Velandra
        std::string code, name; // classic
        std::shared_ptr<RLM_Calciatori> player;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(players.size());
    const auto& order = velandraOrder();
    for (auto& player : players) {
        if (!player) continue;
        Keyed entry;
        const auto roles = player->roles(velandra);
        if (!roles.empty()) {
            if (velandra) {
                auto found = order.find(roles.front());
                entry.hasRole = found != order.end();
                if (entry.hasRole) entry.position = found->second;
            } else {
                entry.hasRole = true;
                entry.code = toRaw(roles.front());
                entry.name = player->n();
            }
        }
        entry.player = std::move(player);
        keyed.push_back(std::move(entry));
    }
    // Velandra sorts by position upwards: positions 4, none, 1 come out as 1, 4, none. Classic
    // sorts by code downwards, so a code "D" would precede "C", and equal codes fall back to the
    // name upwards. Two players without a role must compare false both ways, or the strict weak
    // order std::stable_sort requires would break.
    std::stable_sort(keyed.begin(), keyed.end(), [velandra](const Keyed& a, const Keyed& b) {
        if (a.hasRole != b.hasRole) return a.hasRole;
        if (!a.hasRole) return false;
        if (velandra) return a.position < b.position;
        if (a.code != b.code) return a.code > b.code;
        return a.name < b.name;
    });
    std::vector<std::shared_ptr<RLM_Calciatori>> sorted;
    sorted.reserve(keyed.size());
    for (auto& entry : keyed) sorted.push_back(std::move(entry.player));
    return sorted;
}

// Gives no rows both for a hidden roster and for a null team. sortedByRole drops nulls, which is
// what lets the loop dereference each player.
TeamRosterRows TeamRosterViewModel::rows(bool isVisible, const RLM_Fantasquadre* team) {
    if (!isVisible || !team) return {};
    const auto owned = team->playerIds();
    const std::vector<std::int64_t> ids(owned.begin(), owned.end());
    TeamRosterRows out;
    for (const auto& player : sortedByRole(RLM_Calciatori::players(ids), teamRosterIsVelandra())) out.emplace_back(*player, team);
    return out;
}

// The flag means that the text is to be shown. Visibility is tested first, because a hidden roster
// has no rows either and would otherwise read as empty. A visible roster with 25 rows still
// carries a text: false with empty_roster.
TeamRosterEmptyState TeamRosterViewModel::emptyState(const TeamRosterRows& rows, bool isVisible) {
    if (!isVisible) return {true, localizedString("hidden_rosters")};
    return {rows.empty(), localizedString("empty_roster")};
}

// Held by shared_ptr so that the tap subscription can watch it weakly. The relay starts with the
// empty view hidden and stays so until the first rows arrive.
struct TeamRosterViewModel::State {
    std::shared_ptr<RLM_Fantasquadre> team;
    bool visible = true;
    rx::BehaviorRelay<TeamRosterEmptyState> emptyViewVisible{TeamRosterEmptyState{false, std::string()}};
    rx::PublishRelay<std::int64_t> selectedPlayer;
    rx::Observable<TeamRosterRows> players;
    rx::DisposeBag disposeBag;
};

TeamRosterViewModel::TeamRosterViewModel(std::int64_t teamId) : state_(std::make_shared<State>()) {
    if (auto stored = RLM_Fantasquadre::find(teamId)) state_->team = stored->frozenCopy();
    state_->visible = isTeamRosterVisible(state_->team.get());
    auto realm = RealmManager::shared().realm();
    if (realm) {
        auto team = state_->team;
        const bool visible = state_->visible;
        // The map captures the team and the flag, not the state: the state owns this stream, and
        // capturing it would make it keep itself alive. share(1) hands a later subscriber the
        // latest rows.
        state_->players =
            odb::RxChanges::objects<RLM_Calciatori>(*realm)
                .map([team, visible](const odb::TypedResults<RLM_Calciatori>&) { return rows(visible, team.get()); })
                .share(1);
    } else {
        // Completes without emitting, so the empty state keeps its initial value.
        state_->players = rx::Observable<TeamRosterRows>::empty();
    }
    auto empty = state_->emptyViewVisible;
    const bool visible = state_->visible;
    // A team that owns players none of which is stored: the players did not
    // load (yet), which is not an empty roster; the check is asked again.
    const bool ownsPlayers = state_->team && !state_->team->playerIds().empty();
    // For a visible team with 25 ids and 0 rows, emptyState gives the empty_roster text and the
    // branch below replaces it, the flag staying true; with 1 row the branch is skipped.
    state_->disposeBag.insert(state_->players.subscribe([empty, visible, ownsPlayers](const TeamRosterRows& rows) {
        auto state = emptyState(rows, visible);
        if (visible && rows.empty() && ownsPlayers) {
            CheckUpdater::shared().retryIfFailed();
            state.second = localizedString("players_list.load_failed");
        }
        empty.accept(state);
    }));
    std::weak_ptr<State> weak = state_;
    // A raw pointer, so the callback checks the state first: state_ belongs to the view model, and
    // once both are gone the lock fails and the id is ignored.
    auto* self = this;
    state_->disposeBag.insert(state_->selectedPlayer.asObservable().subscribe([weak, self](const std::int64_t& playerId) {
        if (weak.lock()) self->openPlayerDetail(playerId);
    }));
}

TeamRosterViewModel::~TeamRosterViewModel() = default;

rx::PublishRelay<std::int64_t> TeamRosterViewModel::selectedPlayer() const { return state_->selectedPlayer; }
rx::Observable<TeamRosterRows> TeamRosterViewModel::players() const { return state_->players; }
rx::Observable<bool> TeamRosterViewModel::visible() const { return rx::Observable<bool>::just(state_->visible); }
rx::BehaviorRelay<TeamRosterEmptyState> TeamRosterViewModel::emptyViewVisible() const { return state_->emptyViewVisible; }

// Looks the player up again at the moment of the tap, from the id alone. A missing realm, player,
// page or navigation stack ends it without a push.
void TeamRosterViewModel::openPlayerDetail(std::int64_t playerId) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto player = realm->object<RLM_Calciatori>(odb::PropertyValue(playerId));
    if (!player) return;
    auto screen = referenceController.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation) return;
    navigation->pushViewController(makePlayerDetailScreen(*player), true);
}

} // namespace drovo
