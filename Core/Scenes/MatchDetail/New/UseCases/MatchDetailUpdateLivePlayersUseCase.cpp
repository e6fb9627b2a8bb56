/*
 * Brings both teams of a match up to date with the live data, then settles each team's pending
 * switch. execute edits the teams inside the teams repository: mergeTeam runs mergeLiveData over
 * the whole squad and only then applySwitch, because the switch is decided from the grades and
 * events just merged. applySwitch hands a starter and a bench player to one of two builders, which
 * ask the switch engine for a lineup, and applySwitchOutput writes the answer back into the team.
 * One Rules object serves the whole run, so both teams are scored with the same option values.
 */
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailUpdateLivePlayersUseCase.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/LiveRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailOptionsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"
#include "Core/Scenes/Shared/Live/LiveDisplayEvents.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Tresk/Tresk.hpp"

namespace drovo {

// The league's options as one update reads them: each value asked once.
struct MatchDetailUpdateLivePlayersUseCase::Rules {
    // Keeps a reference, not a copy, so a Rules must not outlive the repository it was built from.
    explicit Rules(const MatchDetailOptionsRepository& options) : options(options) {}

    const LiveDisplayEventFlags& flags() {
        if (!flags_) {
            LiveDisplayEventFlags f;
            f.drawClinchingGoalActive = options.isDrawClinchingGoalActive();
            f.victoryClinchingGoalActive = options.isVictoryClinchingGoalActive();
            f.involuntaryAssistActive = options.isInvoluntaryAssistActive();
            // Shares the cached value with the goalkeeper's grade; a bonus of 0 or less turns the
            // flag off.
            f.cleanSheetBonus = cleanSheet() > 0;
            flags_ = f;
        }
        return *flags_;
    }
    // The optional tells "not asked yet" from a bonus of 0, so a 0 is not asked for again.
    double cleanSheet() {
        if (!cleanSheet_) cleanSheet_ = options.cleanSheetBonus();
        return *cleanSheet_;
    }
    // Asks the options only on a cache miss; the same event has its own entry for each role.
    double bonus(LiveSerieAPlayerEventType event, PlayerRole role) {
        const auto key = std::pair{static_cast<int>(event), static_cast<int>(role)};
        auto found = bonuses_.find(key);
        if (found != bonuses_.end()) return found->second;
        return bonuses_[key] = options.liveBonus(event, role);
    }

    const MatchDetailOptionsRepository& options;

private:
    std::optional<LiveDisplayEventFlags> flags_;
    std::optional<double> cleanSheet_;
    std::map<std::pair<int, int>, double> bonuses_;
};

namespace {

using EventType = LiveSerieAPlayerEventType;
using PlayerState = MatchDetailPlayerState;
using Availability = MatchDetailPlayerState::MatchDetailPlayerAvailabilityState;
using Reason = MatchDetailPlayerState::MatchDetailPlayerUnavailabilityReason;

bool liveMergeHolds(const std::vector<EventType>& events, EventType type) {
    return std::find(events.begin(), events.end(), type) != events.end();
}

bool liveMergeIsGoalkeeper(const std::vector<PlayerRole>& roles) {
    return std::any_of(roles.begin(), roles.end(), [](PlayerRole r) { return r == PlayerRole::P || r == PlayerRole::Por; });
}

// Keeps repeats: two goals give two entries, which lets liveFantaGrade add the bonus twice.
std::vector<EventType> liveMergeEventTypes(const LiveSerieAPlayer& record) {
    std::vector<EventType> out;
    out.reserve(record.events.size());
    for (const auto& event : record.events) out.push_back(event.eventType);
    return out;
}

// Both limits are included: 2147483647 passes, 2147483648 does not. Without this test a cast could
// turn one player's id into another's.
bool liveMergeFits32(std::int64_t id) {
    return id >= std::numeric_limits<std::int32_t>::min() && id <= std::numeric_limits<std::int32_t>::max();
}

std::vector<std::int32_t> liveMergeRoles(const std::vector<PlayerRole>& roles) {
    std::vector<std::int32_t> out;
    const auto& context = LeagueInfo::shared();
    for (PlayerRole role : roles) out.push_back(context.roleIdentifier(role));
    return out;
}

// A missing formation, an empty one and a single dash all count as none. liveMergeCall and
// applySwitchOutput share this test, so the formation sent and the one stored agree.
bool liveMergeValidFormation(const std::optional<std::string>& formation) {
    return formation && !formation->empty() && *formation != "-";
}

// The starters handed to the engine: the first eleven (fewer when the list is shorter).
std::size_t liveMergeStarterCount(const MatchDetailTeamState& team) { return std::min<std::size_t>(11, team.players.size()); }

// The engine's arguments, or none when an identifier does not fit 32 bits.
struct LiveMergeSwitchCall {
    std::int32_t from = 0;
    tresk::SoccerPlayerTresk to{0, {}};
    std::string input;
    std::string output;
    bool change = false;
};

// Tests both players and the starters before the first cast; the builders count on this when they
// cast the starters' ids unchecked. On an empty result they leave the team as it is.
std::optional<LiveMergeSwitchCall> liveMergeCall(const MatchDetailTeamState& team, const MatchDetailPlayerData& outgoing,
                                                 const MatchDetailPlayerData& incoming, SwitchType type) {
    if (!liveMergeFits32(outgoing.id) || !liveMergeFits32(incoming.id)) return std::nullopt;
    for (std::size_t i = 0; i < liveMergeStarterCount(team); ++i)
        if (!liveMergeFits32(team.players[i].id)) return std::nullopt;
    LiveMergeSwitchCall call;
    call.from = static_cast<std::int32_t>(outgoing.id);
    call.to = tresk::SoccerPlayerTresk(static_cast<std::int32_t>(incoming.id), liveMergeRoles(incoming.roles));
    call.change = type == SwitchType::formationChange;
    call.input = team.formation;
    // With 4-3-3 now and 3-5-2 declared for after the switch, a formationChange sends 4-3-3 in and
    // 3-5-2 out. If a dash is declared, 4-3-3 goes out too, though change stays true. Other switch
    // types send the current formation twice.
    call.output = call.change && liveMergeValidFormation(team.formationAfterSwitch) ? *team.formationAfterSwitch : team.formation;
    return call;
}

// Answers false when there is no realm or the league is not stored; applySwitch then takes the
// classic builder.
bool liveMergeLeagueIsVelandra() {
    auto realm = RealmManager::shared().realm();
    if (!realm) return false;
    auto league = realm->object<RLM_Lega>(odb::PropertyValue(LeagueInfo::shared().leagueIdentifier()));
    return league && league->league().type == LeagueType::velandra;
}

} // namespace

MatchDetailUpdateLivePlayersUseCase::MatchDetailUpdateLivePlayersUseCase(
    std::shared_ptr<const LiveRepository> liveRepository, std::shared_ptr<const MatchDetailOptionsRepository> optionsRepository,
    std::shared_ptr<const LeagueRepository> leagueRepository,
    std::shared_ptr<MatchDetailTeamsRepository> matchDetailTeamsRepository)
    : liveRepository_(std::move(liveRepository)),
      optionsRepository_(std::move(optionsRepository)),
      leagueRepository_(std::move(leagueRepository)),
      matchDetailTeamsRepository_(std::move(matchDetailTeamsRepository)) {}

MatchDetailUpdateLivePlayersUseCase::~MatchDetailUpdateLivePlayersUseCase() = default;

std::pair<MatchDetailTeamState, MatchDetailTeamState> MatchDetailUpdateLivePlayersUseCase::execute() const {
    Rules rules(*optionsRepository_);
    matchDetailTeamsRepository_->modifyFirstTeam([&](MatchDetailTeamState& team) { mergeTeam(team, rules); });
    matchDetailTeamsRepository_->modifySecondTeam([&](MatchDetailTeamState& team) { mergeTeam(team, rules); });
    return {matchDetailTeamsRepository_->firstTeam(), matchDetailTeamsRepository_->secondTeam()};
}

void MatchDetailUpdateLivePlayersUseCase::mergeTeam(MatchDetailTeamState& team, Rules& rules) const {
    if (team.state != MatchDetailTeamState::State::available) return;
    for (auto& player : team.players) mergeLiveData(player, rules);
    applySwitch(team);
}

// Reads the options afresh for this one player, whereas mergeTeam passes one Rules along for the
// whole squad.
void MatchDetailUpdateLivePlayersUseCase::mergeLiveData(MatchDetailPlayerData& player) const {
    Rules rules(*optionsRepository_);
    mergeLiveData(player, rules);
}

// Writes the grades and the time for a player with a live record, then lets the match status
// decide his state and whether his events are replaced. Without live players, the values of an
// earlier merge remain.
void MatchDetailUpdateLivePlayersUseCase::mergeLiveData(MatchDetailPlayerData& player, Rules& rules) const {
    if (!liveRepository_->livePlayersAvailable()) return;
    const auto record = liveRepository_->livePlayer(player.id);
    if (!record) {
        // A missing record proves absence only once the club has played; until then the player
        // keeps his state.
        if (liveRepository_->playedTeamIdentifiers().count(player.teamId))
            player.state = PlayerState::of(PlayerState::Kind::didNotPlay);
        return;
    }
    const LiveSerieAPlayer& live = *record;
    player.grade = live.grade;
    player.fantaGrade = liveFantaGrade(live, player, rules);
    player.lastUpdated = live.timeStamp;
    using Probable = LiveSerieAPlayer::ProbableState;
    // Maps the probable states that rule a player out; the empty result for the others lets each
    // caller choose its own fallback.
    auto unavailableState = [&]() -> std::optional<PlayerState> {
        switch (live.probableState) {
        case Probable::unavailable: return PlayerState::unavailable(Reason::injured);
        case Probable::disqualified: return PlayerState::unavailable(Reason::disqualified);
        case Probable::notCalled: return PlayerState::unavailable(Reason::other);
        default: return std::nullopt;
        }
    };
    switch (live.status) {
    case LivePLayerStatus::notStarted:
        if (auto unavailable = unavailableState()) player.state = *unavailable;
        else if (live.probableState == Probable::starter)
            player.state = PlayerState::hasNotPlayedYet({Availability::Kind::starter, live.percentage});
        else if (live.probableState == Probable::fromBench)
            player.state = PlayerState::hasNotPlayedYet({Availability::Kind::fromBench, live.percentage});
        else player.state = PlayerState::hasNotPlayedYet({});
        break;
    case LivePLayerStatus::firstTime:
    case LivePLayerStatus::halfTime:
    case LivePLayerStatus::secondTime:
        // Above 55 the player counts as unavailable or not yet playing, and his events are not
        // replaced; 55 itself takes the other branch.
        if (live.grade > 55) {
            player.state = unavailableState().value_or(PlayerState::hasNotPlayedYet({}));
        } else {
            // The events must be set first, since the state is read from them: a substituted event
            // gives hasPlayed instead of isPlaying.
            player.events = liveDisplayEvents(live, player, rules.flags());
            player.state = PlayerState::of(liveMergeHolds(player.events, EventType::substituted) ? PlayerState::Kind::hasPlayed
                                                                                                 : PlayerState::Kind::isPlaying);
        }
        break;
    case LivePLayerStatus::endedGame:
        // Same limit as during the match, but the probable state no longer matters: 56 gives
        // didNotPlay, 6.5 gives hasPlayed.
        if (live.grade > 55) {
            player.state = PlayerState::of(PlayerState::Kind::didNotPlay);
        } else {
            player.state = PlayerState::of(PlayerState::Kind::hasPlayed);
            player.events = liveDisplayEvents(live, player, rules.flags());
        }
        break;
    case LivePLayerStatus::suspended:
    case LivePLayerStatus::postponed: player.state = PlayerState::of(PlayerState::Kind::deferred); break;
    // State and events stay as they were, though the grades and the time were already written
    // above.
    case LivePLayerStatus::notPlayed: break;
    }
}

double MatchDetailUpdateLivePlayersUseCase::liveFantaGrade(const LiveSerieAPlayer& record,
                                                           const MatchDetailPlayerData& player) const {
    Rules rules(*optionsRepository_);
    return liveFantaGrade(record, player, rules);
}

// Starts from the record's plain grade each time, so repeated merges do not pile up bonuses. A
// goalkeeper at 6 with a clean sheet bonus of 1 and no events gets 6 + 1 = 7. With a conceded goal
// in the record that 1 is not added, and the loop adds the option's value for the event.
double MatchDetailUpdateLivePlayersUseCase::liveFantaGrade(const LiveSerieAPlayer& record, const MatchDetailPlayerData& player,
                                                           Rules& rules) const {
    double grade = record.grade;
    // These two grades are answered with fixed values before a bonus can be added.
    if (grade == 56) return 0;
    if (grade == 55) return 100;
    const auto events = liveMergeEventTypes(record);
    if (liveMergeIsGoalkeeper(player.roles) && !liveMergeHolds(events, EventType::goalConceded)) grade += rules.cleanSheet();
    if (liveMergeHolds(player.events, EventType::malus)) grade -= 1;
    // The bonus follows the role in the live record, while the goalkeeper test above uses the
    // player's own roles.
    for (EventType event : events) grade += rules.bonus(event, record.role);
    return grade;
}

// Pairs the first starter with the first bench player still notEvaluated, one pair per call. An
// early return leaves both notEvaluated, so a later call looks at them again; once marked
// notExecuted they are no longer picked.
void MatchDetailUpdateLivePlayersUseCase::applySwitch(MatchDetailTeamState& team) const {
    using Switch = MatchDetailPlayerSwitchState;
    auto outgoing = std::find_if(team.players.begin(), team.players.end(), [](const MatchDetailPlayerData& p) {
        return p.switchState == Switch::notEvaluated && !p.isBenchPlayer;
    });
    if (outgoing == team.players.end()) return;
    auto incoming = std::find_if(team.players.begin(), team.players.end(), [](const MatchDetailPlayerData& p) {
        return p.switchState == Switch::notEvaluated && p.isBenchPlayer;
    });
    if (incoming == team.players.end()) return;
    const auto club = outgoing->teamId;
    // While the starter's club is in none of these sets, it is too early to decide.
    if (!liveRepository_->playedTeamIdentifiers().count(club) && !liveRepository_->playingTeamIdentifiers().count(club) &&
        !liveRepository_->suspendedTeamIdentifiers().count(club))
        return;
    const SwitchType type = optionsRepository_->switchType();
    const bool velandra = liveMergeLeagueIsVelandra();
    // Below 56 and without a substitute event, the starter took part from the beginning and the
    // switch is dropped. So a 6 without that event ends here, while a 6 with it, or a 56, goes on
    // to a builder.
    if (outgoing->grade < 56 && !liveMergeHolds(outgoing->events, EventType::substitute)) {
        outgoing->switchState = Switch::notExecuted;
        incoming->switchState = Switch::notExecuted;
        return;
    }
    // Copies: the build rewrites the list they point into.
    const MatchDetailPlayerData out = *outgoing;
    const MatchDetailPlayerData in = *incoming;
    if (velandra) buildVelandraSwitchLineup(team, out, in, type);
    else buildClassicSwitchLineup(team, out, in, type);
}

// Sends the starters as bare ids; only the incoming player carries roles, inside call->to.
void MatchDetailUpdateLivePlayersUseCase::buildClassicSwitchLineup(MatchDetailTeamState& team,
                                                                   const MatchDetailPlayerData& outgoing,
                                                                   const MatchDetailPlayerData& incoming,
                                                                   SwitchType switchType) const {
    const auto call = liveMergeCall(team, outgoing, incoming, switchType);
    if (!call) return;
    std::vector<std::int32_t> starters;
    for (std::size_t i = 0; i < liveMergeStarterCount(team); ++i)
        starters.push_back(static_cast<std::int32_t>(team.players[i].id));
    const tresk::TreskSwitch engine;
    const auto answer =
        engine.buildLineupInClassicMode(call->from, call->to, starters, call->input, call->output, call->change, false);
    applySwitchOutput(answer, team, outgoing, incoming, switchType);
}

// Differs from the classic builder in sending each starter with his roles.
void MatchDetailUpdateLivePlayersUseCase::buildVelandraSwitchLineup(MatchDetailTeamState& team,
                                                                    const MatchDetailPlayerData& outgoing,
                                                                    const MatchDetailPlayerData& incoming,
                                                                    SwitchType switchType) const {
    const auto call = liveMergeCall(team, outgoing, incoming, switchType);
    if (!call) return;
    std::vector<tresk::SoccerPlayerTresk> starters;
    for (std::size_t i = 0; i < liveMergeStarterCount(team); ++i)
        starters.emplace_back(static_cast<std::int32_t>(team.players[i].id), liveMergeRoles(team.players[i].roles));
    const tresk::TreskSwitch engine;
    const auto answer =
        engine.buildLineupInVelandraMode(call->from, call->to, starters, call->input, call->output, call->change, false);
    applySwitchOutput(answer, team, outgoing, incoming, switchType);
}

// Rebuilds the list as the engine's starters followed by the old bench; without data the team
// stays unchanged. Starters and bench are copied from team.players, so the old list must stay
// whole until both are done.
void MatchDetailUpdateLivePlayersUseCase::applySwitchOutput(const tresk::SwitchLineupOutput& output, MatchDetailTeamState& team,
                                                            const MatchDetailPlayerData& outgoing,
                                                            const MatchDetailPlayerData& incoming, SwitchType switchType) {
    if (!output.data()) return;
    const auto& data = *output.data();
    auto players = startersFromSwitchOutput(data, team);
    // Indexes 0 to 10 are the starters, so a bench exists from 12 players on. With 18 players it
    // holds 7: an incoming player at index 13 sits in bench slot 2, outgoing takes that slot, and
    // eleven known ids give 11 + 7 = 18 again.
    if (team.players.size() >= 12) {
        std::vector<MatchDetailPlayerData> bench(team.players.begin() + 11, team.players.end());
        // Outgoing takes the bench slot only if the engine used incoming, who would otherwise
        // vanish from the team.
        const bool chosen = std::find(data.begin(), data.end(), incoming.id) != data.end();
        auto entry =
            std::find_if(bench.begin(), bench.end(), [&](const MatchDetailPlayerData& p) { return p.id == incoming.id; });
        if (chosen && entry != bench.end()) {
            *entry = outgoing;
            entry->switchState = MatchDetailPlayerSwitchState::executed;
        }
        players.insert(players.end(), bench.begin(), bench.end());
    }
    team.players = std::move(players);
    if (switchType == SwitchType::formationChange && liveMergeValidFormation(team.formationAfterSwitch)) {
        // Must compare before formation is overwritten; afterwards both would be equal and the
        // flag false.
        team.formationWasChangedBySwitch = team.formation != *team.formationAfterSwitch;
        team.formation = *team.formationAfterSwitch;
    }
}

// Follows the order of the engine's ids and searches the bench too, which is how incoming joins
// the starters. An id not in the team is skipped, so the result can be shorter than the input.
std::vector<MatchDetailPlayerData> MatchDetailUpdateLivePlayersUseCase::startersFromSwitchOutput(
    const std::vector<std::int32_t>& identifiers, const MatchDetailTeamState& team) {
    std::vector<MatchDetailPlayerData> out;
    for (std::int32_t id : identifiers) {
        auto found =
            std::find_if(team.players.begin(), team.players.end(), [&](const MatchDetailPlayerData& p) { return p.id == id; });
        if (found == team.players.end()) continue;
        out.push_back(*found);
        // Marks the copy, not the team's own player; another state, such as notExecuted, is kept.
        if (out.back().switchState == MatchDetailPlayerSwitchState::notEvaluated)
            out.back().switchState = MatchDetailPlayerSwitchState::executed;
    }
    return out;
}

} // namespace drovo
