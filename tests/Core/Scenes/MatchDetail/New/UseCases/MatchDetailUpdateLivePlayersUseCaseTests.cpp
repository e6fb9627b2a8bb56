// The live merge of a scene's team states: live grades and fantasy grades
// with the league's stored options, players' states and events by the live
// record, and the pre-declared switch applied through the real switch engine
// in both game modes.
#include <gtest/gtest.h>

#include <algorithm>

#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/LiveRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailOptionsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailUpdateLivePlayersUseCase.hpp"
#include "Core/Scenes/Shared/Live/LiveDisplayEvents.hpp"
#include "Tresk/Tresk.hpp"

namespace drovo::test {
namespace {

using E = LiveSerieAPlayerEventType;
using R = PlayerRole;
using Kind = MatchDetailPlayerState::Kind;
using Switch = MatchDetailPlayerSwitchState;
using Availability = MatchDetailPlayerState::MatchDetailPlayerAvailabilityState;
using Reason = MatchDetailPlayerState::MatchDetailPlayerUnavailabilityReason;

// A player who has not played yet, with no events. The switch state is notApplicable unless a test
// makes him half of a declared pair.
MatchDetailPlayerData mergePlayer(std::int64_t id, std::vector<PlayerRole> roles, bool bench = false,
                                  Switch switchState = Switch::notApplicable) {
    MatchDetailPlayerData p;
    p.id = id;
    p.name = "P" + std::to_string(id);
    // Each player gets a club of his own, 100 plus his id, so club(103, ...) sets the match status
    // for player 3 and nobody else.
    p.teamId = 100 + id;
    p.roles = std::move(roles);
    p.isBenchPlayer = bench;
    p.switchState = switchState;
    p.state = MatchDetailPlayerState::hasNotPlayedYet({});
    return p;
}

// The live record that matches mergePlayer(id): same id and same club number. The role belongs to
// the record and can differ from the player's roles, which matters for the fantasy grade.
LiveSerieAPlayer mergeRecord(std::int64_t id, double grade, LivePLayerStatus status, std::vector<E> events = {},
                             PlayerRole role = R::C) {
    LiveSerieAPlayer p;
    p.id = id;
    p.teamId = 100 + id;
    p.grade = grade;
    p.status = status;
    p.role = role;
    // A fixed stamp that the state test expects to find again as the player's lastUpdated.
    p.timeStamp = 42;
    for (auto e : events) p.events.push_back({10, e, std::nullopt});
    return p;
}

// A classic 343: 1 P; 2-4 D; 5-8 C; 9-11 A; bench 12 D, 13 C, 14 A.
MatchDetailTeamState mergeClassicTeam() {
    // Ids run in line-up order from 1, so index and id differ by one: players[2] is id 3 and
    // players[11] is id 12. A list of ids therefore shows at a glance who moved where.
    MatchDetailTeamState team;
    team.state = MatchDetailTeamState::State::available;
    team.formation = "343";
    // A dash means that no formation was declared for after the switch.
    team.formationAfterSwitch = "-";
    const R roles[] = {R::P, R::D, R::D, R::D, R::C, R::C, R::C, R::C, R::A, R::A, R::A, R::D, R::C, R::A};
    for (std::int64_t id = 1; id <= 14; ++id) team.players.push_back(mergePlayer(id, {roles[id - 1]}, id > 11));
    return team;
}

// The line-up reduced to its order, the form in which the switch tests compare it before and
// after.
std::vector<std::int64_t> mergeIds(const MatchDetailTeamState& team) {
    std::vector<std::int64_t> out;
    for (const auto& p : team.players) out.push_back(p.id);
    return out;
}

// The reference points into the team passed in. With a temporary, as in mergeFind(run(), 3), it
// may be used only within that same statement.
const MatchDetailPlayerData& mergeFind(const MatchDetailTeamState& team, std::int64_t id) {
    auto found = std::find_if(team.players.begin(), team.players.end(), [&](const auto& p) { return p.id == id; });
    EXPECT_NE(found, team.players.end()) << id;
    return *found;
}

// Runs the merge over real repositories. feed() fills the live one, setFirstTeam() and
// setSecondTeam() fill the team store, and execute() merges the first into the second, returning
// both teams and leaving the result in the store. A league has to be stored and loaded before
// this, which SetUp does.
class LiveMerge : public MatchDetailTest {
protected:
    void SetUp() override {
        MatchDetailTest::SetUp();
        storeLeague(1);
    }
    // Saves league 12 with the given type and reloads LeagueInfo, which the game mode is read
    // from. A test can call it again to change the mode, as AVelandraSwitch does with type 2.
    static void storeLeague(std::int64_t type) {
        auto league = std::make_shared<RLM_Lega>();
        league->id = 12;
        league->tipo = type;
        RealmManager::shared().saveObject(league);
        LeagueInfo::shared().load();
    }
    // Players and matches go in as one response because the merge looks at both: a player's own
    // record, and the status of his club's match.
    void feed(std::vector<LiveSerieAPlayer> players, std::vector<LiveSerieAModel> matches = {}) {
        live->update(LiveResponse{std::move(players), std::move(matches)});
    }
    // Only the home side is meant to match a player; 999 is no test player's club, as theirs begin
    // at 101.
    static LiveSerieAModel club(std::int64_t home, LiveSerieAStatus status) {
        LiveSerieAModel m;
        m.homeTeamId = home;
        m.awayTeamId = 999;
        m.status = status;
        return m;
    }
    // One player merged alone in a team of his own.
    MatchDetailPlayerData merged(MatchDetailPlayerData player) {
        // Merges in place on the by-value parameter, so the caller's player stays as he was and
        // can be compared with the result.
        useCase.mergeLiveData(player);
        return player;
    }

    std::shared_ptr<LiveNetworkRepository> live = std::make_shared<LiveNetworkRepository>();
    std::shared_ptr<MatchDetailTeamsDefaultRepository> teams = std::make_shared<MatchDetailTeamsDefaultRepository>();
    // Declared after live and teams because members are initialised in order of declaration and
    // this one copies both pointers. Sharing them is what lets feed() and the team setters reach
    // the use case.
    MatchDetailUpdateLivePlayersUseCase useCase{live, std::make_shared<MatchDetailOptionsRealmRepository>(),
                                                std::make_shared<LeagueRealmRepository>(), teams};
};

// Each expectation is the record's grade plus its bonuses and penalties. The values in goalScored
// and goalConceded are picked by role, so the role given to the record changes the sum.
TEST_F(LiveMerge, FantasyGrades) {
    MatchDetailLeagueOptions o;
    o.cleanSheet = 1;
    o.goalConceded = {-1, -0.5};
    o.goalScored = {5, 4, 3, 2};
    storeOptions(o);
    const auto keeper = mergePlayer(1, {R::Por, R::Dc});
    // 6 plus 1 for the clean sheet makes 7.
    EXPECT_EQ(useCase.liveFantaGrade(mergeRecord(1, 6, LivePLayerStatus::firstTime, {}, R::Por), keeper), 7);
    // The conceded goal removes the clean sheet and costs the goalkeeper's -1: 6 - 1 = 5. The
    // player also has a defender's role, whose -0.5 would have given 5.5.
    EXPECT_EQ(useCase.liveFantaGrade(mergeRecord(1, 6, LivePLayerStatus::firstTime, {E::goalConceded}, R::Por), keeper), 5)
        << "no clean sheet, the conceded goal at the record's role";
    // 56 is the grade of a player without one: the result is 0 and the goal adds nothing.
    EXPECT_EQ(useCase.liveFantaGrade(mergeRecord(1, 56, LivePLayerStatus::firstTime, {E::goalScored}), keeper), 0);
    // At 55 the answer is 100 whatever the events; the goal is not added here either.
    EXPECT_EQ(useCase.liveFantaGrade(mergeRecord(1, 55, LivePLayerStatus::firstTime, {E::goalScored}), keeper), 100);
    auto withMalus = mergePlayer(2, {R::C});
    withMalus.events = {E::malus};
    // The malus is among the player's own events and not in the live record, yet it still counts:
    // 6 - 1 = 5.
    EXPECT_EQ(useCase.liveFantaGrade(mergeRecord(2, 6, LivePLayerStatus::firstTime), withMalus), 5);
    // Each goal counts separately at the midfielder's value, the third of {5, 4, 3, 2}: 6 + 2 * 3
    // = 12.
    EXPECT_EQ(useCase.liveFantaGrade(mergeRecord(2, 6, LivePLayerStatus::firstTime, {E::goalScored, E::goalScored}, R::C),
                                     mergePlayer(2, {R::C})),
              12);
}

// One player goes through each kind of record. Before the match the probable state decides; during
// it the grade does, unless he is disqualified; afterwards a missing grade means he did not play.
// Postponed and suspended matches defer him even with a grade of 6.
TEST_F(LiveMerge, StatesByTheLiveRecord) {
    using Probable = LiveSerieAPlayer::ProbableState;
    auto record = [](LivePLayerStatus status, double grade, Probable probable, std::vector<E> events = {}) {
        auto r = mergeRecord(1, grade, status, std::move(events));
        r.probableState = probable;
        // The same percentage in each record, though it shows only in the two states that carry an
        // availability, starter and from the bench.
        r.percentage = 80;
        return r;
    };
    struct Case {
        const char* why;
        LiveSerieAPlayer record;
        MatchDetailPlayerState state;
    };
    // Not played yet, with no availability: the answer when nothing is known, and also for a
    // player on the pitch who has no grade so far.
    const auto none = MatchDetailPlayerState::hasNotPlayedYet({});
    const Case cases[] = {
        {"to start, starter", record(LivePLayerStatus::notStarted, 56, Probable::starter),
         MatchDetailPlayerState::hasNotPlayedYet({Availability::Kind::starter, 80})},
        {"to start, from the bench", record(LivePLayerStatus::notStarted, 56, Probable::fromBench),
         MatchDetailPlayerState::hasNotPlayedYet({Availability::Kind::fromBench, 80})},
        {"to start, injured", record(LivePLayerStatus::notStarted, 56, Probable::unavailable),
         MatchDetailPlayerState::unavailable(Reason::injured)},
        {"to start, not called", record(LivePLayerStatus::notStarted, 56, Probable::notCalled),
         MatchDetailPlayerState::unavailable(Reason::other)},
        {"to start, nothing known", record(LivePLayerStatus::notStarted, 56, Probable::dataNotAvailable), none},
        {"playing without a grade", record(LivePLayerStatus::secondTime, 56, Probable::starter), none},
        {"playing, disqualified", record(LivePLayerStatus::firstTime, 56, Probable::disqualified),
         MatchDetailPlayerState::unavailable(Reason::disqualified)},
        {"playing", record(LivePLayerStatus::secondTime, 6.5, Probable::starter), MatchDetailPlayerState::of(Kind::isPlaying)},
        {"substituted", record(LivePLayerStatus::halfTime, 6.5, Probable::starter, {E::substituted}),
         MatchDetailPlayerState::of(Kind::hasPlayed)},
        {"ended without a grade", record(LivePLayerStatus::endedGame, 56, Probable::starter),
         MatchDetailPlayerState::of(Kind::didNotPlay)},
        {"ended", record(LivePLayerStatus::endedGame, 6, Probable::starter), MatchDetailPlayerState::of(Kind::hasPlayed)},
        {"postponed", record(LivePLayerStatus::postponed, 6, Probable::starter), MatchDetailPlayerState::of(Kind::deferred)},
        {"suspended", record(LivePLayerStatus::suspended, 6, Probable::starter), MatchDetailPlayerState::of(Kind::deferred)},
        {"did not play: unchanged", record(LivePLayerStatus::notPlayed, 7, Probable::starter),
         MatchDetailPlayerState::unavailable(Reason::other)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new repository for each case, so no earlier record lingers. The use case has to be
        // rebuilt with it, since it would otherwise go on reading the previous one.
        live = std::make_shared<LiveNetworkRepository>();
        useCase = MatchDetailUpdateLivePlayersUseCase(live, std::make_shared<MatchDetailOptionsRealmRepository>(),
                                                      std::make_shared<LeagueRealmRepository>(), teams);
        feed({c.record});
        // He starts from a state and an event that a fresh player does not have, so that
        // "unchanged" can be told from "reset".
        auto before = mergePlayer(1, {R::C});
        before.state = MatchDetailPlayerState::unavailable(Reason::other);
        before.events = {E::malus};
        const auto after = merged(before);
        EXPECT_EQ(after.state, c.state);
        // Grade and time are taken over in each case, even with 56 and even where the state stays
        // as it was.
        EXPECT_EQ(after.grade, c.record.grade);
        EXPECT_EQ(after.lastUpdated, 42);
        // Events are replaced only when the match is under way or over and there is a real grade.
        // A record at half time with 6.5 replaces them; one at 56, or one postponed with a 6,
        // leaves the malus in place.
        const bool eventsFromFile =
            (c.record.status == LivePLayerStatus::endedGame || c.record.status == LivePLayerStatus::firstTime ||
             c.record.status == LivePLayerStatus::secondTime || c.record.status == LivePLayerStatus::halfTime) &&
            c.record.grade <= 55;
        if (!eventsFromFile) {
            EXPECT_EQ(after.events, (std::vector<E>{E::malus})) << "events unchanged";
        }
    }
}

// With no record of his own, a player depends on his club's match: his state holds until that
// match ends, and then he did not play. The live data has to be present first, since without any
// he is returned untouched.
TEST_F(LiveMerge, PlayersWithoutALiveRecordOrWithoutData) {
    auto player = mergePlayer(7, {R::C});
    EXPECT_EQ(merged(player), player) << "no live data yet";
    // The record is for player 1, so player 7 is known only through club 107.
    feed({mergeRecord(1, 6, LivePLayerStatus::endedGame)}, {club(107, LiveSerieAStatus::secondTime)});
    EXPECT_EQ(merged(player).state, player.state) << "his club is only playing";
    feed({mergeRecord(1, 6, LivePLayerStatus::endedGame)}, {club(107, LiveSerieAStatus::endedGame)});
    EXPECT_EQ(merged(player).state, MatchDetailPlayerState::of(Kind::didNotPlay));
}

TEST_F(LiveMerge, DisplayEventsFollowTheLeagueOptions) {
    MatchDetailLeagueOptions o;
    o.cleanSheet = 1;
    // The second value alone is enough for the draw-clinching goal to show, while the
    // victory-clinching one, left without a value, does not.
    o.drawClinching = {0, 1};
    storeOptions(o);
    feed({mergeRecord(1, 6, LivePLayerStatus::endedGame,
                      {E::drawClonchingGoal, E::victoryClinchingGoal, E::involuntaryAssist, E::assist}),
          mergeRecord(2, 6, LivePLayerStatus::endedGame, {E::goalConceded})});
    // The goalkeeper gains undefeatedGoalkeeper because the clean sheet has a value and he
    // conceded nothing. His record carries the default role C, so it is the player's own role that
    // counts here.
    EXPECT_EQ(merged(mergePlayer(1, {R::P})).events, (std::vector<E>{E::drawClonchingGoal, E::assist, E::undefeatedGoalkeeper}));
    // Also a goalkeeper, but one who conceded: the goal shows and the clean sheet does not.
    EXPECT_EQ(merged(mergePlayer(2, {R::Por})).events, (std::vector<E>{E::goalConceded}));
    // The same record as in the first check, read for a midfielder: no clean sheet is added.
    EXPECT_EQ(merged(mergePlayer(1, {R::C})).events, (std::vector<E>{E::drawClonchingGoal, E::assist}));
    // Before kick-off only the switch markers show.
    auto waiting = mergeRecord(3, 56, LivePLayerStatus::notStarted, {E::yellowCard});
    // The yellow card alone stays out of sight while the match is to start.
    EXPECT_TRUE(liveDisplayEvents(waiting, mergePlayer(3, {R::P}), {}).empty());
    // Once a switch marker is in the record the earlier card shows with it, in the record's order.
    waiting.events.push_back({0, E::switchExecuted, std::nullopt});
    EXPECT_EQ(liveDisplayEvents(waiting, mergePlayer(3, {R::P}), {}), (std::vector<E>{E::yellowCard, E::switchExecuted}));
    EXPECT_TRUE(liveDisplayEvents(std::nullopt, mergePlayer(3, {R::P}), {}).empty());
}

// Both teams contain player 1, who has a record; the hidden team still comes back equal to what
// was stored, and only the available one takes the grade.
TEST_F(LiveMerge, OnlyAvailableTeamsAreMerged) {
    auto team = mergeClassicTeam();
    team.state = MatchDetailTeamState::State::hidden;
    teams->setFirstTeam(team);
    teams->setSecondTeam(mergeClassicTeam());
    feed({mergeRecord(1, 7, LivePLayerStatus::endedGame)});
    const auto [home, away] = useCase.execute();
    EXPECT_EQ(home, team);
    EXPECT_EQ(mergeFind(away, 1).grade, 7);
    // The merged team is written back, so the next update begins from it. Switches rely on this to
    // be decided only once.
    EXPECT_EQ(teams->secondTeam(), away) << "changed in the store";
}

// Adds a declared switch to the merge. The pair is one starter and one bench player both marked
// notEvaluated; an update either leaves them so, or marks both executed or notExecuted.
class LiveSwitch : public LiveMerge {
protected:
    // Starter 3 (a defender of club 103) out, bench 12 in.
    void SetUp() override {
        // The base goes first because it stores the league the merge depends on; the team is then
        // built anew for each test.
        LiveMerge::SetUp();
        team = mergeClassicTeam();
        team.players[2].switchState = Switch::notEvaluated;
        team.players[11].switchState = Switch::notEvaluated;
    }
    // Puts the test's own team back into the store before merging, so each run starts undecided.
    // To continue from an earlier result a test has to call useCase.execute() itself.
    MatchDetailTeamState run() {
        teams->setFirstTeam(team);
        teams->setSecondTeam(MatchDetailTeamState{});
        return useCase.execute().first;
    }
    MatchDetailTeamState team;
};

TEST_F(LiveSwitch, UndecidedWhileTheStartersClubIsToPlay) {
    // No grade, but the match is still to come, so it is too early to say that the starter will
    // not play.
    feed({mergeRecord(3, 56, LivePLayerStatus::notStarted)}, {club(103, LiveSerieAStatus::notStarted)});
    const auto after = run();
    EXPECT_EQ(mergeFind(after, 3).switchState, Switch::notEvaluated);
    EXPECT_EQ(mergeFind(after, 12).switchState, Switch::notEvaluated);
    EXPECT_EQ(mergeIds(after), mergeIds(team));
    feed({mergeRecord(3, 56, LivePLayerStatus::postponed)}, {club(103, LiveSerieAStatus::postponed)});
    // A postponed match leaves the switch open, unlike a suspended one, which the replacement test
    // below treats as decided.
    EXPECT_EQ(mergeFind(run(), 3).switchState, Switch::notEvaluated) << "a postponed match decides nothing";
}

TEST_F(LiveSwitch, AStarterWhoPlayedKeepsHisPlace) {
    // A finished match with a grade of 6 settles it: the starter stays and both halves of the pair
    // become notExecuted.
    feed({mergeRecord(3, 6, LivePLayerStatus::endedGame)}, {club(103, LiveSerieAStatus::endedGame)});
    const auto after = run();
    EXPECT_EQ(mergeFind(after, 3).switchState, Switch::notExecuted);
    EXPECT_EQ(mergeFind(after, 12).switchState, Switch::notExecuted);
    EXPECT_EQ(mergeIds(after), mergeIds(team));
    // Decided: not looked at again.
    feed({mergeRecord(3, 56, LivePLayerStatus::endedGame)}, {club(103, LiveSerieAStatus::endedGame)});
    // Uses execute() and not run(), which would put the undecided team back. The starter now has
    // no grade, which would bring 12 in if the pair were looked at again.
    EXPECT_EQ(mergeIds(useCase.execute().first), mergeIds(team));
}

TEST_F(LiveSwitch, AStarterWithoutAGradeIsReplacedInHisPlace) {
    feed({mergeRecord(3, 56, LivePLayerStatus::suspended)}, {club(103, LiveSerieAStatus::suspended)});
    const auto after = run();
    // A straight exchange of places: 12 takes index 2 and 3 goes to index 11, the seat 12 left.
    // Everyone else keeps his position.
    EXPECT_EQ(mergeIds(after), (std::vector<std::int64_t>{1, 2, 12, 4, 5, 6, 7, 8, 9, 10, 11, 3, 13, 14}));
    EXPECT_EQ(after.players[2].switchState, Switch::executed);
    EXPECT_EQ(after.players[11].switchState, Switch::executed);
    // The outgoing player moves with his freshly merged data, so the suspended match shows on the
    // bench as deferred.
    EXPECT_EQ(after.players[11].state, MatchDetailPlayerState::of(Kind::deferred)) << "the outgoing starter, whole";
    EXPECT_EQ(after.formation, "343");
    EXPECT_FALSE(after.formationWasChangedBySwitch);
    // A substitute who came on is replaced too.
    team.players[2].events = {};
    // The same 6 that kept the starter in the test above does not keep him here: the substitute
    // event shows he did not start for his club.
    feed({mergeRecord(3, 6, LivePLayerStatus::endedGame, {E::substitute})}, {club(103, LiveSerieAStatus::endedGame)});
    EXPECT_EQ(mergeIds(run())[2], 12);
}

TEST_F(LiveSwitch, AFormationChangeTakesTheDeclaredFormation) {
    MatchDetailLeagueOptions o;
    // Type 3 lets the switch change the formation; type 2, used further down, is the standard one.
    o.switchTypeRaw = 3;
    storeOptions(o);
    // Forward 11 out, midfielder 13 in: 343 becomes 352.
    team.players[2].switchState = Switch::notApplicable;
    // Clears the default pair, 3 and 12, so that 11 and 13 are the only declared switch.
    team.players[11].switchState = Switch::notApplicable;
    team.players[10].switchState = Switch::notEvaluated;
    team.players[12].switchState = Switch::notEvaluated;
    team.formationAfterSwitch = "352";
    feed({mergeRecord(11, 56, LivePLayerStatus::endedGame)}, {club(111, LiveSerieAStatus::endedGame)});
    const auto changed = run();
    EXPECT_EQ(changed.formation, "352");
    EXPECT_TRUE(changed.formationWasChangedBySwitch);
    // Only membership of the first eleven is checked, since the engine rebuilds the line-up and
    // the places within it are its own choice.
    auto starters = mergeIds(changed);
    starters.resize(11);
    EXPECT_NE(std::find(starters.begin(), starters.end(), 13), starters.end());
    EXPECT_EQ(std::find(starters.begin(), starters.end(), 11), starters.end());
    // The bench keeps its order: 12 stays first, and 11 takes the seat that 13 left.
    EXPECT_EQ(changed.players[11].id, 12);
    EXPECT_EQ(changed.players[12].id, 11);

    // Still type 3, but with nothing declared the formation stays 343 and the midfielder takes the
    // forward's place, index 10.
    team.formationAfterSwitch = "-";
    const auto kept = run();
    EXPECT_EQ(kept.formation, "343");
    EXPECT_FALSE(kept.formationWasChangedBySwitch);
    EXPECT_EQ(kept.players[10].id, 13) << "no change of formation: the outgoing starter's place";

    // A standard switch ignores the declared formation.
    o.switchTypeRaw = 2;
    storeOptions(o);
    // Declared again on purpose, so that the type of switch, and not a missing declaration, is
    // what keeps 343.
    team.formationAfterSwitch = "352";
    const auto standard = run();
    EXPECT_EQ(standard.formation, "343");
    EXPECT_EQ(standard.players[10].id, 13);
}

TEST_F(LiveSwitch, AVelandraSwitch) {
    storeLeague(2);
    // Everything below depends on the game mode, so the test stops here if the reload did not take
    // effect.
    ASSERT_EQ(LeagueInfo::shared().leagueIdentifier(), 12);
    ASSERT_EQ(LeagueInfo::shared().leagueType(), LeagueType::velandra);
    // 442: Por, Ds, Dc, Dc, Dd, E, C, M/C, E/W, A/Pc, A/Pc; bench E 12, W 13.
    const std::vector<std::vector<R>> roles{{R::Por},     {R::Ds},      {R::Dc},       {R::Dc},       {R::Dd}, {R::E}, {R::C},
                                            {R::M, R::C}, {R::E, R::W}, {R::A, R::Pc}, {R::A, R::Pc}, {R::E},  {R::W}};
    // Replaces the classic team from SetUp, whose roles belong to the other mode.
    team = MatchDetailTeamState{};
    team.state = MatchDetailTeamState::State::available;
    team.formation = "442";
    team.formationAfterSwitch = "-";
    for (std::size_t i = 0; i < roles.size(); ++i)
        team.players.push_back(mergePlayer(static_cast<std::int64_t>(i + 1), roles[i], i >= 11));
    // Index 5 is id 6 and index 11 is id 12. Both have the role E, so the first exchange fits by
    // role as well.
    team.players[5].switchState = Switch::notEvaluated;
    team.players[11].switchState = Switch::notEvaluated;
    feed({mergeRecord(6, 56, LivePLayerStatus::endedGame)}, {club(106, LiveSerieAStatus::endedGame)});
    const auto after = run();
    EXPECT_EQ(mergeIds(after), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 12, 7, 8, 9, 10, 11, 6, 13}));
    EXPECT_EQ(after.players[5].switchState, Switch::executed);

    // A standard switch swaps the two whatever their roles.
    team.players[11].roles = {R::Dd};
    // The bench player is now a Dd with no claim to an E place, and the result is the same as
    // before.
    EXPECT_EQ(mergeIds(run()), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 12, 7, 8, 9, 10, 11, 6, 13}));

    // With a change of formation the incoming player's roles decide: a right back fits no place left.
    MatchDetailLeagueOptions o;
    o.switchTypeRaw = 3;
    storeOptions(o);
    // The engine finds no line-up for the Dd, so order, formation and switch states all stay; the
    // pair is left notEvaluated, not refused for good.
    const auto refused = run();
    EXPECT_EQ(mergeIds(refused), mergeIds(team)) << "no line-up from the engine: nothing changes";
    EXPECT_EQ(refused.players[5].switchState, Switch::notEvaluated) << "tried again at the next update";
    EXPECT_EQ(refused.formation, "442");
    // A winger cannot play the freed place, but the E/W starter moves there.
    team.players[11].roles = {R::W};
    const auto rebuilt = run();
    // Two moves for one switch: 9, who can play E or W, goes to the freed index 5, and the winger
    // 12 takes index 8 from him. Player 6 still ends up in the seat 12 left on the bench.
    EXPECT_EQ(mergeIds(rebuilt), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 9, 7, 8, 12, 10, 11, 6, 13}));
    EXPECT_EQ(rebuilt.players[11].switchState, Switch::executed);
    EXPECT_EQ(rebuilt.formation, "442") << "no declared formation: the current one";
}

TEST_F(LiveSwitch, IdentifiersBeyondThirtyTwoBitsNeverReachTheEngine) {
    // The engine's identifiers are 32-bit, with a maximum of 2,147,483,647. Narrowing this one
    // would yield another number, which might belong to another player.
    team.players[11].id = 5'000'000'000;
    feed({mergeRecord(3, 56, LivePLayerStatus::endedGame)}, {club(103, LiveSerieAStatus::endedGame)});
    const auto after = run();
    EXPECT_EQ(mergeIds(after), mergeIds(team));
    // The starter has no grade and his match is over, which would normally bring the substitute
    // in; here the pair simply stays open.
    EXPECT_EQ(after.players[2].switchState, Switch::notEvaluated);
    EXPECT_EQ(after.players[11].switchState, Switch::notEvaluated);
}

// Calls applySwitchOutput() directly with hand-made answers, to reach results that a real line-up
// would not readily produce.
TEST_F(LiveSwitch, AnswersOfTheEngine) {
    // Eleven players: only the engine's starters remain.
    MatchDetailTeamState eleven = mergeClassicTeam();
    eleven.players.resize(11);
    // Taken as a copy, because the call below rearranges the list he comes from.
    const auto out = eleven.players[2];
    const auto in = mergePlayer(12, {R::D}, true, Switch::notEvaluated);
    MatchDetailUpdateLivePlayersUseCase::applySwitchOutput(
        tresk::SwitchLineupOutput(std::vector<std::int32_t>{3, 9, 4, 1, 2, 5, 6, 7, 8, 10, 11}), eleven, out, in,
        SwitchType::standard);
    // The order is exactly the engine's, not the one the team had. With no bench to begin with,
    // nobody is placed after the eleven.
    EXPECT_EQ(mergeIds(eleven), (std::vector<std::int64_t>{3, 9, 4, 1, 2, 5, 6, 7, 8, 10, 11}));
    // Identifiers without a player are skipped; no data changes nothing.
    auto full = mergeClassicTeam();
    // 77 belongs to nobody and leaves no gap. The starters become 1 and 2, the other starters drop
    // out, and the bench follows.
    MatchDetailUpdateLivePlayersUseCase::applySwitchOutput(tresk::SwitchLineupOutput(std::vector<std::int32_t>{1, 77, 2}), full,
                                                           out, in, SwitchType::standard);
    EXPECT_EQ(mergeIds(full), (std::vector<std::int64_t>{1, 2, 12, 13, 14})) << "the bench keeps 12: he was not chosen";
    auto untouched = mergeClassicTeam();
    MatchDetailUpdateLivePlayersUseCase::applySwitchOutput(tresk::SwitchLineupOutput::error("unable_to_build"), untouched, out,
                                                           in, SwitchType::formationChange);
    // Compared with a newly built team, so formation and switch states are covered as well as the
    // order.
    EXPECT_EQ(untouched, mergeClassicTeam());
}

} // namespace
} // namespace drovo::test
