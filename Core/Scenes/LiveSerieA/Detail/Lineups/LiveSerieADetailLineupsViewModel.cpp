/*
 * Pairs the two clubs' graded players position by position into table rows and turns taps on those
 * rows into stored players. The constructor wires two pipelines into one shared State: makeRows
 * feeds the row stream whenever the live players or the fantasy teams change, and the tap stream
 * reads the latest rows, looks the chosen id up in Realm and publishes the player found. makeRows
 * keeps nothing between calls, so a row index has a meaning only against the list it came from.
 */
#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsViewModel.hpp"

#include <algorithm>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsCellViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

using LineupsEventType = LiveSerieAPlayerEventType;

// Counts both directions, going off and coming on. A null player gives false, which lets makeRows
// ask about positions past the end of a list.
bool lineupsTookPartInSubstitution(const LiveSerieAPlayer* player) {
    if (!player) return false;
    const auto& events = player->eventsArray;
    return std::find(events.begin(), events.end(), LineupsEventType::substituted) != events.end() ||
           std::find(events.begin(), events.end(), LineupsEventType::substitute) != events.end();
}

// The minute of the player's first exit, when "min" reaches that far.
std::optional<std::int64_t> lineupsExitMinute(const LiveSerieAPlayer* player) {
    if (!player) return std::nullopt;
    const auto& events = player->eventsArray;
    auto found = std::find(events.begin(), events.end(), LineupsEventType::substituted);
    if (found == events.end()) return std::nullopt;
    // The two arrays are read in parallel: the event's position picks its minute. With the exit at
    // position 1, minutes {12, 70} give 70, while {12} is too short and gives no minute.
    const auto position = static_cast<std::size_t>(found - events.begin());
    if (position >= player->eventsMinutes.size()) return std::nullopt;
    return player->eventsMinutes[position];
}

// Gives no logo when the database is closed, the team isn't stored or its stored address is empty.
std::optional<fnd::URL> lineupsLogo(std::int64_t teamId, const std::optional<odb::Database>& realm) {
    if (!realm) return std::nullopt;
    auto team = RLM_Fantasquadre::find(teamId, realm);
    if (!team) return std::nullopt;
    const auto text = team->logoURL();
    return text.empty() ? std::nullopt : fnd::URL::fromString(text);
}

// Keeps one club's players whose grade text isn't "-". The pointers refer into the players vector,
// so the result must not outlive it or survive a change to it.
std::vector<const LiveSerieAPlayer*> lineupsListed(const std::vector<LiveSerieAPlayer>& players, std::int64_t club) {
    std::vector<const LiveSerieAPlayer*> out;
    for (const auto& player : players)
        if (player.teamId == club && gradeText(player) != "-") out.push_back(&player);
    // The stable sort keeps players with equal order values in the sequence in which they came.
    std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    return out;
}

} // namespace

// Fills each half only when its player exists; a null player leaves that half's name, grade, id
// and events at their defaults. Both fantasy logos are read from the database for every cell built
// this way.
LiveSerieADetailLineupsCellViewModel::LiveSerieADetailLineupsCellViewModel(
    const LiveSerieAPlayer* homePlayer, const LiveSerieAPlayer* awayPlayer, std::optional<std::pair<bool, bool>> homeFantaFlags,
    std::optional<std::pair<bool, bool>> awayFantaFlags, bool homeBackground, bool awayBackground, std::int64_t fantaHomeTeamId,
    std::int64_t fantaAwayTeamId) {
    // Drops the event types that aren't listed but keeps the order and any repeats, so two equal
    // events stay two entries.
    auto events = [](const LiveSerieAPlayer& player) {
        std::vector<LiveSerieAPlayerEventType> out;
        for (auto type : player.eventsArray)
            if (isListedEvent(type)) out.push_back(type);
        return out;
    };
    if (homePlayer) {
        homePlayerName = homePlayer->name;
        homePlayerVote = gradeText(*homePlayer);
        homePlayerdId = homePlayer->id;
        homePlayerRolesStackViewModel = RolesStackViewModel({homePlayer->role}, true);
        homePlayerEvents = events(*homePlayer);
        homeSubstitutionBackground = homeBackground;
    }
    // The first flag belongs to the home fantasy team, the second to the away one. They are
    // applied even when the half has no player.
    if (homeFantaFlags) std::tie(isHomePlayerInFantaHomeTeam, isHomePlayerInFantaAwayTeam) = *homeFantaFlags;
    if (awayPlayer) {
        awayPlayerName = awayPlayer->name;
        awayPlayerVote = gradeText(*awayPlayer);
        awayPlayerId = awayPlayer->id;
        awayPlayerRolesStackViewModel = RolesStackViewModel({awayPlayer->role}, true);
        awayPlayerEvents = events(*awayPlayer);
        awaySubstitutionBackground = awayBackground;
    }
    if (awayFantaFlags) std::tie(isAwayPlayerInFantaHomeTeam, isAwayPlayerInFantaAwayTeam) = *awayFantaFlags;
    auto realm = RealmManager::shared().realm();
    fantaHomeTeamLogoURL = lineupsLogo(fantaHomeTeamId, realm);
    fantaAwayTeamLogoURL = lineupsLogo(fantaAwayTeamId, realm);
}

// Emits one row per position, plus a substitution row after it when either side's player went off.
// With three home and two away players, the second home player having left, the result is four
// rows: pair, pair, substitution, then the third home player alone.
std::vector<LiveSerieADetailLineupsCellViewModel> LiveSerieADetailLineupsViewModel::makeRows(
    const LiveSerieAModel& match, const std::vector<LiveSerieAPlayer>& players, const LiveSerieAFantaTeamsPlayers& fantasy,
    std::int64_t fantaHomeTeamId, std::int64_t fantaAwayTeamId) {
    const auto home = lineupsListed(players, match.homeTeamId);
    const auto away = lineupsListed(players, match.awayTeamId);
    // Answers null past the end, which covers both the shorter club and the k + 1 look-ahead on
    // the last row.
    auto at = [](const std::vector<const LiveSerieAPlayer*>& list, std::size_t k) { return k < list.size() ? list[k] : nullptr; };
    auto flags = [&](const LiveSerieAPlayer* player) {
        // An empty half is looked up as id 0, the same value the tap handler takes for no player.
        const std::int64_t id = player ? player->id : 0;
        return std::make_pair(fantasy.home.count(id) > 0, fantasy.away.count(id) > 0);
    };
    std::vector<LiveSerieADetailLineupsCellViewModel> rows;
    // Runs to the longer list, so players without a counterpart still get a row.
    for (std::size_t k = 0; k < std::max(home.size(), away.size()); ++k) {
        const auto* h = at(home, k);
        const auto* a = at(away, k);
        rows.emplace_back(h, a, flags(h), flags(a), lineupsTookPartInSubstitution(h), lineupsTookPartInSubstitution(a),
                          fantaHomeTeamId, fantaAwayTeamId);
        // Tests only for going off, unlike lineupsTookPartInSubstitution: a player who merely came
        // on colours his row but adds no substitution row.
        auto left = [](const LiveSerieAPlayer* p) {
            return p &&
                   std::find(p->eventsArray.begin(), p->eventsArray.end(), LineupsEventType::substituted) != p->eventsArray.end();
        };
        if (!left(h) && !left(a)) continue;
        LiveSerieADetailLineupsCellViewModel substitution;
        // Each side is asked separately, so a side whose player stayed on has no minute even
        // though the row exists for the other.
        substitution.homeSubsitution = lineupsExitMinute(h);
        substitution.awaySubstitution = lineupsExitMinute(a);
        // A side that left without a minute in "min" shows none (the row is still added).
        substitution.substitutionHomeBackground = {lineupsTookPartInSubstitution(h),
                                                   lineupsTookPartInSubstitution(at(home, k + 1))};
        // Each pair describes the player above this row (k) and the one below it (k + 1), so the
        // row can match the backgrounds of both neighbours.
        substitution.substitutionAwayBackground = {lineupsTookPartInSubstitution(a),
                                                   lineupsTookPartInSubstitution(at(away, k + 1))};
        rows.push_back(std::move(substitution));
    }
    return rows;
}

// Held by shared_ptr so that the tap subscription can refer to it weakly.
struct LiveSerieADetailLineupsViewModel::State {
    rx::Observable<std::vector<LiveSerieADetailLineupsCellViewModel>> rows;
    rx::PublishRelay<std::pair<ui::IndexPath, bool>> selected;
    rx::PublishRelay<std::shared_ptr<RLM_Calciatori>> show;
    rx::DisposeBag disposeBag;
};

LiveSerieADetailLineupsViewModel::LiveSerieADetailLineupsViewModel(
    const LiveSerieAModel& serieAMatch, const rx::Observable<std::vector<LiveSerieAPlayer>>& livePlayers,
    const rx::BehaviorRelay<LiveSerieAFantaTeamsPlayers>& fantaTeamsPlayers, std::int64_t fantaHomeTeamId,
    std::int64_t fantaAwayTeamId)
    : state_(std::make_shared<State>()) {
    // Copied because the row pipeline runs long after the constructor's reference may have ended.
    const LiveSerieAModel match = serieAMatch;
    // Nothing is emitted until both sources have given a value. Sharing with a replay of one lets
    // the table and the tap handler work from the same latest rows.
    state_->rows = rx::combineLatest(
                       [match, fantaHomeTeamId, fantaAwayTeamId](const std::vector<LiveSerieAPlayer>& players,
                                                                 const LiveSerieAFantaTeamsPlayers& fantasy) {
                           return makeRows(match, players, fantasy, fantaHomeTeamId, fantaAwayTeamId);
                       },
                       livePlayers, fantaTeamsPlayers.asObservable())
                       .share(1);
    // The subscription lives in the State's own dispose bag; a strong capture would form a cycle
    // and keep the State alive.
    std::weak_ptr<State> weak = state_;
    state_->disposeBag.insert(
        state_->selected.asObservable()
            .withLatestFrom(state_->rows,
                            [](const std::pair<ui::IndexPath, bool>& tap,
                               const std::vector<LiveSerieADetailLineupsCellViewModel>& rows) -> std::int64_t {
                                // An index outside the current rows becomes id 0, which the
                                // subscriber drops.
                                if (tap.first.item < 0 || tap.first.item >= static_cast<int>(rows.size())) return 0;
                                const auto& row = rows[static_cast<std::size_t>(tap.first.item)];
                                return tap.second ? row.homePlayerdId : row.awayPlayerId;
                            })
            .subscribe([weak](const std::int64_t& id) {
                auto state = weak.lock();
                if (!state || id == 0) return;
                auto realm = RealmManager::shared().realm();
                // With the database closed or the id not stored, the tap ends here and nothing is
                // published.
                if (auto player = realm ? realm->object<RLM_Calciatori>(id) : nullptr) state->show.accept(player);
            }));
}

LiveSerieADetailLineupsViewModel::~LiveSerieADetailLineupsViewModel() = default;

rx::Observable<std::vector<LiveSerieADetailLineupsCellViewModel>> LiveSerieADetailLineupsViewModel::playersCellModels() const {
    return state_->rows;
}
rx::PublishRelay<std::pair<ui::IndexPath, bool>> LiveSerieADetailLineupsViewModel::playerSelected() const {
    return state_->selected;
}
rx::PublishRelay<std::shared_ptr<RLM_Calciatori>> LiveSerieADetailLineupsViewModel::showPlayer() const { return state_->show; }

} // namespace drovo
