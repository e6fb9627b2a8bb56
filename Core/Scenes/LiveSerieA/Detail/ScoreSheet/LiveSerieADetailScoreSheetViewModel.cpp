/*
 * Turns the players of a live match into the two halves of its score sheet. Each new player list
 * or change in the fantasy line-ups runs rows again, which groups the events by minute, pairs each
 * shown event with a companion from that minute and builds one cell model per row. The shared
 * State holds the resulting stream, the no-rows flags and the match status. The flags are updated
 * inside the stream's own projection, so they change only when the sections are computed.
 */
#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetViewModel.hpp"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

using ScoreSheetEventType = LiveSerieAPlayerEventType;

// Decides which events get a row of their own. The others, such as assists or injuries, still stay
// in their minute's group, where scoreSheetCompanion can pick them.
bool scoreSheetShows(ScoreSheetEventType type) {
    using E = ScoreSheetEventType;
    switch (type) {
    case E::goalScored:
    case E::ownGoal:
    case E::penaltyScored:
    case E::penaltyMissed:
    case E::varDisallowedGoal:
    case E::yellowCard:
    case E::redCard:
    case E::substitute: return true;
    default: return false;
    }
}

// Gives no logo when the id is absent, the database can't be opened, the team isn't stored or its
// logo text is empty. It looks the team up on each call, so twice for every row built.
std::optional<fnd::URL> scoreSheetLogo(std::optional<std::int64_t> teamId) {
    if (!teamId) return std::nullopt;
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto team = RLM_Fantasquadre::find(*teamId, realm);
    if (!team) return std::nullopt;
    const auto text = team->logoURL();
    return text.empty() ? std::nullopt : fnd::URL::fromString(text);
}

// The companion of a shown event among all events of its minute.
std::optional<LiveSerieAScoreSheetEvent> scoreSheetCompanion(const LiveSerieAScoreSheetEvent& event,
                                                             const std::vector<LiveSerieAScoreSheetEvent>& group) {
    // A type without related types never gets a companion, not even when the minute holds an
    // injury.
    const auto related = relatedEventTypes(event.event.eventType);
    if (related.empty()) return std::nullopt;
    // A substitution that names the other player is matched by that player's id, not by type. With
    // id 7 and a minute holding player 7's yellow card and then his injury, the injury is
    // returned; without the injury, the card is. When player 7 has no event in the group there is
    // no companion, and the search by type below is not tried.
    if (event.substitutionId > 0) {
        const LiveSerieAScoreSheetEvent* first = nullptr;
        for (const auto& candidate : group) {
            if (candidate.playerId != event.substitutionId) continue;
            if (candidate.event.eventType == ScoreSheetEventType::injured) return candidate;
            if (!first) first = &candidate;
        }
        return first ? std::optional(*first) : std::nullopt;
    }
    // An injury of the minute wins over the related types.
    for (const auto& candidate : group)
        if (candidate.event.eventType == ScoreSheetEventType::injured) return candidate;
    // The first match in group order wins, which is the order of the players list; the order of
    // the related types plays no part.
    for (const auto& candidate : group)
        if (std::find(related.begin(), related.end(), candidate.event.eventType) != related.end()) return candidate;
    return std::nullopt;
}

} // namespace

LiveSerieADetailScoreSheetCellViewModel::LiveSerieADetailScoreSheetCellViewModel(
    const LiveSerieAScoreSheetEvent& event, const std::optional<LiveSerieAScoreSheetEvent>& subEvent,
    std::optional<std::int64_t> fantaHomeTeamId, std::optional<std::int64_t> fantaAwayTeamId) {
    using E = ScoreSheetEventType;
    playerName = event.name;
    eventImage = imageName(event.event.eventType);
    isPlayerInFantaHomeTeam = event.isFantaHomePlayer;
    isPlayerInFantaAwayTeam = event.isFantaAwayPlayer;
    isHome = event.home;
    // First-half minutes are negative, so the sign is dropped for display: -12 reads 12'.
    time = std::to_string(std::llabs(event.minute)) + "'";
    if (event.event.eventType == E::penaltyMissed) subtitle = localizedString("penalty_missed_desctiption");
    if (event.event.eventType == E::varDisallowedGoal) subtitle = localizedString("var_disallowed");
    fantaHomeTeamLogoURL = scoreSheetLogo(fantaHomeTeamId);
    fantaAwayTeamLogoURL = scoreSheetLogo(fantaAwayTeamId);
    // Without a companion the row keeps its own image and any penalty or disallowed-goal text set
    // above.
    if (!subEvent) return;
    isSubPlayerInFantaHomeTeam = subEvent->isFantaHomePlayer;
    isSubPlayerInFantaAwayTeam = subEvent->isFantaAwayPlayer;
    // The companion's name replaces a subtitle set above, so a missed penalty paired with its save
    // shows the goalkeeper instead of the text. A companion of a type not listed leaves subtitle
    // and image alone, though its fantasy flags are already set.
    switch (subEvent->event.eventType) {
    case E::penaltySaved:
    case E::substituted:
    case E::involuntaryAssist:
    case E::softAssist:
    case E::assist:
    case E::goldAssist: subtitle = subEvent->name; break;
    case E::injured:
        subtitle = subEvent->name;
        eventImage = imageName(E::injured);
        break;
    default: break;
    }
}

struct LiveSerieADetailScoreSheetViewModel::State {
    explicit State(const LiveSerieAModel& m) : match(m), noEvents(std::pair<bool, bool>{false, false}), status(m.status) {}
    LiveSerieAModel match;
    rx::Observable<std::vector<LiveSerieADetailScoreSheetSection>> sections;
    rx::BehaviorRelay<std::pair<bool, bool>> noEvents;
    rx::BehaviorRelay<LiveSerieAStatus> status;
    rx::DisposeBag disposeBag;
};

std::vector<LiveSerieADetailScoreSheetSection> LiveSerieADetailScoreSheetViewModel::rows(
    const LiveSerieAModel& match, const std::vector<LiveSerieAPlayer>& players, const LiveSerieAFantaTeamsPlayers& fantasy,
    std::int64_t fantaHomeTeamId, std::int64_t fantaAwayTeamId) {
    // The key is the signed minute, so -45 and 45 are separate groups and a companion never comes
    // from the other half.
    std::map<std::int64_t, std::vector<LiveSerieAScoreSheetEvent>> groups;
    for (const auto& player : players) {
        if (player.teamId != match.homeTeamId && player.teamId != match.awayTeamId) continue;
        for (const auto& event : player.events) {
            LiveSerieAScoreSheetEvent row;
            row.playerId = player.id;
            row.name = player.name;
            row.teamId = player.teamId;
            row.event = event;
            row.minute = event.minute;
            // Zero for the other types sends them to the search by type in scoreSheetCompanion.
            row.substitutionId = event.eventType == ScoreSheetEventType::substitute ? player.substitutionId : 0;
            // An own goal stands on the side of the club it counts for.
            const bool homeClub = player.teamId == match.homeTeamId;
            row.home = event.eventType == ScoreSheetEventType::ownGoal ? !homeClub : homeClub;
            row.isFantaHomePlayer = fantasy.home.count(player.id) > 0;
            row.isFantaAwayPlayer = fantasy.away.count(player.id) > 0;
            groups[event.minute].push_back(std::move(row));
        }
    }
    // Points into the map's nodes to avoid copying the groups; the map must not lose entries while
    // these are in use.
    std::vector<const std::pair<const std::int64_t, std::vector<LiveSerieAScoreSheetEvent>>*> ordered;
    for (const auto& group : groups) ordered.push_back(&group);
    // Sorts both halves together by distance from zero: -10, -44, 5, 50 becomes 50, -44, -10, 5.
    // The split below keeps that order, giving 50, 5 for the second half and -44, -10 for the
    // first.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return std::llabs(a->first) > std::llabs(b->first); });
    LiveSerieADetailScoreSheetSection second{true, {}}, first{false, {}};
    for (const auto* group : ordered)
        for (const auto& event : group->second) {
            // Hidden events are skipped here rather than when grouping, because the companion
            // search needs the whole group.
            if (!scoreSheetShows(event.event.eventType) || event.name.empty()) continue;
            LiveSerieADetailScoreSheetCellViewModel row(event, scoreSheetCompanion(event, group->second), fantaHomeTeamId,
                                                        fantaAwayTeamId);
            (event.minute < 0 ? first : second).items.push_back(std::move(row));
        }
    // Both sections are returned even when empty, second half first; the constructor reads them by
    // index to set the flags.
    return {std::move(second), std::move(first)};
}

LiveSerieADetailScoreSheetViewModel::LiveSerieADetailScoreSheetViewModel(
    const LiveSerieAModel& match, const rx::Observable<std::vector<LiveSerieAPlayer>>& livePlayers,
    const rx::BehaviorRelay<LiveSerieAFantaTeamsPlayers>& fantaTeamsPlayers,
    const rx::BehaviorRelay<LiveSerieAStatus>& matchStatus, std::int64_t fantaHomeTeamId, std::int64_t fantaAwayTeamId)
    : state_(std::make_shared<State>(match)) {
    // State owns the stream and the subscription, so a strong capture in their closures would form
    // a cycle and keep it alive for good.
    std::weak_ptr<State> weak = state_;
    state_->sections = rx::combineLatest(
        [weak, match, fantaHomeTeamId, fantaAwayTeamId](const std::vector<LiveSerieAPlayer>& players,
                                                        const LiveSerieAFantaTeamsPlayers& fantasy) {
            auto sections = rows(match, players, fantasy, fantaHomeTeamId, fantaAwayTeamId);
            // The headers read the flags when the table reloads, so they go first.
            if (auto state = weak.lock()) state->noEvents.accept({sections[0].items.empty(), sections[1].items.empty()});
            return sections;
        },
        livePlayers, fantaTeamsPlayers.asObservable());
    // Copies later statuses into State's own relay, which starts from the match's status; the
    // subscription ends with State's dispose bag.
    state_->disposeBag.insert(matchStatus.asObservable().subscribe([weak](const LiveSerieAStatus& status) {
        if (auto state = weak.lock()) state->status.accept(status);
    }));
}

LiveSerieADetailScoreSheetViewModel::~LiveSerieADetailScoreSheetViewModel() = default;

rx::Observable<std::vector<LiveSerieADetailScoreSheetSection>> LiveSerieADetailScoreSheetViewModel::sections() const {
    return state_->sections;
}
rx::BehaviorRelay<std::pair<bool, bool>> LiveSerieADetailScoreSheetViewModel::noEventsLabelsVisible() const {
    return state_->noEvents;
}
rx::BehaviorRelay<LiveSerieAStatus> LiveSerieADetailScoreSheetViewModel::mathcStatus() const { return state_->status; }
const LiveSerieAModel& LiveSerieADetailScoreSheetViewModel::match() const { return state_->match; }

} // namespace drovo
