// The scene's two team states built from a loaded scene model: what each
// kind of side shows, the line-up's visibility on the server clock, the
// players with their first values and switch states, and the scene's summary.
#include <gtest/gtest.h>

#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailRecordsCoding.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

using State = MatchDetailTeamState::State;
using Kind = MatchDetailPlayerState::Kind;
using Switch = MatchDetailPlayerSwitchState;

// Goes through the real decoder, so the tests work on a team as the server's JSON would give it. A
// failed decode is recorded and an empty team returned, which keeps value() from being called on
// an error.
MatchDetailTeam teamsRepositoryTeam(const LineupTeamJson& json) {
    auto decoded = fnd::json::decode<MatchDetailTeam>(json.json());
    EXPECT_TRUE(decoded.isSuccess()) << (decoded.isSuccess() ? "" : decoded.error().domain());
    return decoded.isSuccess() ? decoded.value() : MatchDetailTeam{};
}

// Twelve players (the last on the bench): starter 3 and bench 12 in the switch.
LineupTeamJson teamsRepositoryLineup(int switchState = 0) {
    LineupTeamJson team;
    team.id = 21;
    // Two formations in one string: the tests expect the first, "343", as the side's formation.
    team.modules = "343;352";
    team.switchState = switchState;
    // The switch names its two players by id, not by position. Ids start at 1, so players 3 and 12
    // are found at indexes 2 and 11 of the built list.
    team.switchField = 3;
    team.switchBench = 12;
    for (std::int64_t id = 1; id <= 12; ++id) team.players.push_back(LineupPlayerJson{id});
    return team;
}

class MatchDetailTeamsRepositoryTest : public MatchDetailTest {
protected:
    // Runs one update and hands back the summary it emitted. The states are read straight after
    // subscribing, so update has to deliver its single value and complete before subscribe
    // returns. As a side effect the repository's two stored sides are rewritten, which later
    // checks rely on.
    MatchDetailPlayersDataState build(const MatchDetailStaticModel& model) {
        std::vector<MatchDetailPlayersDataState> states;
        bool completed = false;
        repository.update(model).subscribe([&](const MatchDetailPlayersDataState& s) { states.push_back(s); }, nullptr,
                                           [&] { completed = true; });
        EXPECT_EQ(states.size(), 1u);
        EXPECT_TRUE(completed);
        // With no state emitted, front() on the empty vector would be undefined, so a default
        // state is returned after the failed expectation above.
        return states.empty() ? MatchDetailPlayersDataState{} : states.front();
    }
    // A nullopt detail stands for a side without a line-up. Both sides are normal unless a test
    // says otherwise, so the detail alone decides what such a side shows.
    static MatchDetailStaticModel model(std::optional<MatchDetailTeam> first, std::optional<MatchDetailTeam> second,
                                        std::pair<MatchTeamState, MatchTeamState> sides = {MatchTeamState::normal,
                                                                                           MatchTeamState::normal}) {
        MatchDetailStaticModel m{{21, 22}};
        // The loaded summary carries this identifier, so the expected values in the tests have to
        // use the same text.
        m.match.primaryIdentifier = "7_1_21_22";
        m.firstTeamDetail = std::move(first);
        m.secondTeamDetail = std::move(second);
        m.teamStates = sides;
        m.dataState = MatchDetailDataState::loaded;
        return m;
    }
    // The line-up deadline one hour after the server's now.
    static void deadlineInAnHour() {
        // The timer has to be stored first, because the next step looks up the latest one and
        // writes through the result without a check.
        storeTimer(5, 19);
        auto realm = RealmManager::shared().realm();
        // The field counts milliseconds: 3600 * 1000 is the hour that the test later walks through
        // as 3599 seconds and then 1.
        RealmManager::updateFields(*realm, [&] { RLM_Timer::latest(realm)->termine_inserimento = 3600 * 1000; });
        setServerNow("2024-03-09T12:00:00");
    }

    MatchDetailTeamsDefaultRepository repository;
};

TEST_F(MatchDetailTeamsRepositoryTest, WhatEachSideShows) {
    const auto lineup = teamsRepositoryTeam(teamsRepositoryLineup());
    struct Case {
        const char* why;
        MatchTeamState side;
        std::optional<MatchDetailTeam> detail;
        State state;
    };
    // A copy that differs from the full line-up in its formation alone, so the "no formation" case
    // can fail for no other reason.
    auto noModules = lineup;
    noModules.modules.reset();
    // Resting, ghost and absent sides are given a complete line-up on purpose: the kind of side is
    // decided before the detail is looked at. For a normal side the detail decides, and it needs
    // both to exist and to have a formation.
    const Case cases[] = {
        {"resting", MatchTeamState::resting, lineup, State::unavailable},
        {"ghost", MatchTeamState::ghost, lineup, State::ghost},
        {"absent", MatchTeamState::absent, lineup, State::absent},
        {"no line-up", MatchTeamState::normal, std::nullopt, State::unavailable},
        {"no formation", MatchTeamState::normal, noModules, State::unavailable},
        {"a line-up", MatchTeamState::normal, lineup, State::available},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A missing line-up is passed as a null pointer, which teamState accepts.
        const auto team = MatchDetailTeamsDefaultRepository::teamState(c.side, c.detail ? &*c.detail : nullptr, false);
        EXPECT_EQ(team.state, c.state);
        // Players are filled in for an available side and for no other state, so a caller can't
        // find players behind a hidden or ghost side.
        EXPECT_EQ(team.players.empty(), c.state != State::available);
    }
}

TEST_F(MatchDetailTeamsRepositoryTest, AHiddenLineupShowsOnceTheDeadlineWithClosingHasPassed) {
    auto json = teamsRepositoryLineup();
    json.visible = 0;
    const auto hidden = teamsRepositoryTeam(json);
    // Without a server time nobody can tell whether the deadline has passed, so the line-up stays
    // hidden rather than being shown too early.
    EXPECT_EQ(MatchDetailTeamsDefaultRepository::teamState(MatchTeamState::normal, &hidden, false).state, State::hidden)
        << "no server dates";
    deadlineInAnHour();
    const auto before = MatchDetailTeamsDefaultRepository::teamState(MatchTeamState::normal, &hidden, false);
    EXPECT_EQ(before.state, State::hidden);
    EXPECT_TRUE(before.players.empty());
    // The clock stops one second short of the hour and the line-up is still hidden. One more
    // second reaches exactly 3600, and it shows, so the deadline itself already counts as passed.
    dispatch::TestMode::advance(3599);
    EXPECT_EQ(MatchDetailTeamsDefaultRepository::teamState(MatchTeamState::normal, &hidden, false).state, State::hidden);
    dispatch::TestMode::advance(1);
    EXPECT_EQ(MatchDetailTeamsDefaultRepository::teamState(MatchTeamState::normal, &hidden, false).state, State::available);
}

TEST_F(MatchDetailTeamsRepositoryTest, AnAvailableSideWithItsPlayersAndSwitch) {
    configure({{"campioncini", "https://img.example/c"}});
    // Player 1 is the only one stored. The image address is therefore built for him, under the
    // configured base, and left empty for player 2.
    storePlayer(1, "P");
    const auto lineup = teamsRepositoryTeam(teamsRepositoryLineup());
    const auto team = MatchDetailTeamsDefaultRepository::teamState(MatchTeamState::normal, &lineup, false);
    EXPECT_EQ(team.formation, "343");
    // A dash stands for a formation that isn't there. This line-up has no second formation for its
    // switch.
    EXPECT_EQ(team.formationAfterSwitch, "-");
    EXPECT_FALSE(team.formationWasChangedBySwitch);
    ASSERT_EQ(team.players.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(team.players[i].isBenchPlayer, i == 11);
        // With switch state 0 the two players named by the switch are waiting for a decision. The
        // other ten have no part in it.
        EXPECT_EQ(team.players[i].switchState, i == 2 || i == 11 ? Switch::notEvaluated : Switch::notApplicable);
    }
    EXPECT_EQ(team.players[0].imageURL.rfind("https://img.example/c/", 0), 0u) << team.players[0].imageURL;
    EXPECT_EQ(team.players[1].imageURL, "") << "not stored";
    EXPECT_EQ(team.players[0].name, "P1");
    EXPECT_EQ(team.players[0].teamId, 5);

    // States 1 and 3 both mean that the switch was carried out, but 3 alone also changes the
    // formation. State 2 leaves it undone, and both players carry the same outcome.
    const std::pair<int, Switch> states[] = {{1, Switch::executed}, {2, Switch::notExecuted}, {3, Switch::executed}};
    for (const auto& [raw, expected] : states) {
        SCOPED_TRACE(raw);
        const auto decided = teamsRepositoryTeam(teamsRepositoryLineup(raw));
        const auto built = MatchDetailTeamsDefaultRepository::teamState(MatchTeamState::normal, &decided, false);
        EXPECT_EQ(built.players[2].switchState, expected);
        EXPECT_EQ(built.players[11].switchState, expected);
        EXPECT_EQ(built.formationWasChangedBySwitch, raw == 3);
        // In state 3 the side's formation is taken from the switch. These line-ups give the switch
        // none, so "343" gives way to the dash instead of being kept as a fallback.
        EXPECT_EQ(built.formation, raw == 3 ? "-" : "343") << "the switch's formation even when it has none";
    }
}

TEST_F(MatchDetailTeamsRepositoryTest, PlayersFirstValues) {
    MatchDetailPlayer p;
    p.id = 4;
    p.events = {LiveSerieAPlayerEventType::goalScored, LiveSerieAPlayerEventType::malus};
    struct Case {
        double vote, fanta;
        Kind kind;
    };
    // A vote of 56 gives a player who did not play. A vote of 55 has to be read with the second
    // value: 100 means he got no vote, 3 means he played. An ordinary 6.5 with 7 is a played
    // match.
    for (const auto& c : {Case{56, 0, Kind::didNotPlay}, Case{55, 100, Kind::didNotGetVote}, Case{55, 3, Kind::hasPlayed},
                          Case{6.5, 7, Kind::hasPlayed}}) {
        p.vote = c.vote;
        p.fantaVote = c.fanta;
        const MatchDetailPlayerData data(p, false, false, Switch::notApplicable);
        EXPECT_EQ(data.state.kind, c.kind) << c.vote << " " << c.fanta;
        // The raw numbers are kept as they came, even when they stand for a state. Code that shows
        // a grade has to look at the state first.
        EXPECT_EQ(data.grade, c.vote);
        EXPECT_EQ(data.fantaGrade, c.fanta);
        EXPECT_EQ(data.events, p.events);
        EXPECT_FALSE(data.lastUpdated);
    }
    // Part of the final result: a starter without status, a bench player with one.
    using Status = MatchDetailPlayer::PlayerStatus;
    // A starter counts until he is replaced, a bench player once he has entered. The two rules are
    // opposite, so the same empty status counts for the one and not for the other.
    const std::tuple<bool, std::optional<Status>, bool> parts[] = {{false, std::nullopt, true},
                                                                   {false, Status::replaced, false},
                                                                   {true, Status::entered, true},
                                                                   {true, std::nullopt, false}};
    for (const auto& [bench, status, part] : parts) {
        p.status = status;
        EXPECT_EQ(MatchDetailPlayerData(p, bench, false, Switch::notApplicable).isPartOfFinalResult, part);
    }
    // Live: only the malus events, no data yet, counted.
    const MatchDetailPlayerData live(p, true, true, Switch::notEvaluated);
    EXPECT_EQ(live.events, (std::vector<LiveSerieAPlayerEventType>{LiveSerieAPlayerEventType::malus}));
    EXPECT_EQ(live.state, MatchDetailPlayerState::hasNotPlayedYet({}));
    EXPECT_TRUE(live.isPartOfFinalResult);
    EXPECT_EQ(live.switchState, Switch::notEvaluated);
    // Captains.
    const std::pair<const char*, MatchDetailPlayerCaptainState> captains[] = {{"C", MatchDetailPlayerCaptainState::captain},
                                                                              {"", MatchDetailPlayerCaptainState::none},
                                                                              {"V", MatchDetailPlayerCaptainState::viceCaptain},
                                                                              {"c", MatchDetailPlayerCaptainState::viceCaptain}};
    for (const auto& [role, state] : captains) {
        p.specialRole = role;
        EXPECT_EQ(MatchDetailPlayerData(p, false, false, Switch::notApplicable).captainState, state) << role;
    }
}

TEST_F(MatchDetailTeamsRepositoryTest, TheScenesSummary) {
    // This test sets no server time, so the invisible line-up stays hidden throughout.
    auto hiddenJson = teamsRepositoryLineup();
    hiddenJson.visible = 0;
    const auto hidden = teamsRepositoryTeam(hiddenJson);
    const auto shown = teamsRepositoryTeam(teamsRepositoryLineup());
    using D = MatchDetailPlayersDataState;
    const auto loaded = D::loaded("7_1_21_22");
    struct Case {
        const char* why;
        std::optional<MatchDetailTeam> first, second;
        D expected;
    };
    // One available side is enough for loaded, whatever the other one shows. Without any, two
    // equal sides give their own state and a mixed pair gives unavailableOrHidden, in either
    // order.
    const Case cases[] = {
        {"both hidden", hidden, hidden, D::of(D::Kind::hidden)},
        {"hidden and unavailable", hidden, std::nullopt, D::of(D::Kind::unavailableOrHidden)},
        {"unavailable and hidden", std::nullopt, hidden, D::of(D::Kind::unavailableOrHidden)},
        {"both unavailable", std::nullopt, std::nullopt, D::of(D::Kind::unavailable)},
        {"hidden and shown", hidden, shown, loaded},
        {"shown and unavailable", shown, std::nullopt, loaded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(build(model(c.first, c.second)), c.expected);
    }
    EXPECT_NE(loaded, D::loaded("other")) << "loaded compares the match";

    // In a one-team match the first side decides alone. The second is given a full line-up here
    // and still ends up unavailable, so its detail is not used.
    auto alone = model(std::nullopt, shown);
    alone.isOneTeamMatch = true;
    EXPECT_EQ(build(alone), loaded) << "an unavailable only side still loads";
    EXPECT_EQ(repository.secondTeam().state, State::unavailable);
    // A hidden only side does stop the scene, unlike an unavailable one, and the shown line-up on
    // the second side doesn't rescue it.
    alone.firstTeamDetail = hidden;
    EXPECT_EQ(build(alone), D::of(D::Kind::hidden));

    // Both sides land in the store, rewritten by every update.
    EXPECT_EQ(build(model(shown, std::nullopt, {MatchTeamState::normal, MatchTeamState::ghost})), loaded);
    EXPECT_EQ(repository.firstTeam().state, State::available);
    EXPECT_EQ(repository.secondTeam().state, State::ghost);
    // The edit is made on the stored state in place and lasts until the next update, which builds
    // both sides anew from its model and turns "changed" back into "343".
    repository.modifyFirstTeam([](MatchDetailTeamState& t) { t.formation = "changed"; });
    EXPECT_EQ(repository.firstTeam().formation, "changed");
    build(model(shown, shown));
    EXPECT_EQ(repository.firstTeam().formation, "343");
    EXPECT_EQ(repository.secondTeam().state, State::available);
}

} // namespace
} // namespace drovo::test
