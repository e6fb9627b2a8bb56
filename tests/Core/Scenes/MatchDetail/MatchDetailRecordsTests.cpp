// The line-up records read from the main API's JSON: matches with their
// result texts, a team with its players, captains, events and switch; what
// fails the whole answer; the helpers of a team and the lookup of a match;
// and the stored match as a value.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/Shared/Live/Match.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailRecordsCoding.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace drovo::test {
namespace {

using Envelope = ResponseWrapper<FormationResponse>;
using E = LiveSerieAPlayerEventType;

// One team with one player, decoded as it stands or with a single piece exchanged by
// recordsReplacing(). The tests search for exact fragments such as "sw":0 or "b":[1,0,2], so a
// change of spelling or spacing here has to be made in their search texts as well. The values are
// chosen to exercise rules: a name in capitals with an apostrophe, an unknown role between two
// known ones, two captain ids, and a date that counts as empty.
const std::string recordsTeamJson =
    R"({"id":42,"m":"343;352","t":72.5,"cap":"123;456","az":1,"ap":[0,2],"pl":[{"id":123,"n":"AB'CDEF","id_s":5,)"
    R"("r":"D;Xx;C","vt":6,"fv":7,"s":"E","m":-2.5,"b":[1,0,2]}],"dt":"0001-01-01T00:00:00","v":1,"sw":0,"sa":123,"sb":456})";

// One match for each kind of ending: the codes S, R and T after the bar, and a last match with no
// second result and only one number in its score.
const std::string recordsMatchesJson = R"({"data":{"giornataLega":12,"id_competizione":7,"timestamp":0,"formazioni":[)"
                                       R"({"id":"m1","op":0,"r":"2-2","rsr":"1-0|S","sq":[],"c":true},)"
                                       R"({"id":"m2","op":0,"r":"1-1","rsr":"5-4|R","sq":[],"c":true},)"
                                       R"({"id":"m3","op":0,"r":"0-0","rsr":"0-0|T","sq":[],"c":true},)"
                                       R"({"id":"m4","op":0,"r":"3","rsr":"","sq":[],"c":false}]},"success":true,"update":true})";

std::string recordsReplacing(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence is exchanged. A fragment that is not found is a test failure;
    // otherwise the case would silently run on the unchanged text.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The three suffixes are set to fixed texts, so the expected result lines do not depend on what
// the localization table holds otherwise.
class MatchDetailRecords : public MatchDetailTest {
protected:
    void SetUp() override {
        MatchDetailTest::SetUp();
        auto& table = fnd::LocalizationTable::main();
        table.setText("match_detail_extra_time", "dts");
        table.setText("match_detail_after_penalties", "dcr");
        table.setText("match_detail_walkover", "a tavolino");
    }
    static MatchDetailTeam team(const std::string& json) {
        auto decoded = fnd::json::decode<MatchDetailTeam>(json);
        // ASSERT macros need a void function, so a failed decode is recorded here and an empty
        // team is returned. Tests therefore assert the number of players before they index into
        // them.
        EXPECT_TRUE(decoded.isSuccess()) << (decoded.isSuccess() ? "" : decoded.error().domain());
        return decoded.isSuccess() ? decoded.value() : MatchDetailTeam{};
    }
};

TEST_F(MatchDetailRecords, MatchesGiveTheirResultTexts) {
    auto decoded = fnd::json::decode<Envelope>(recordsMatchesJson);
    ASSERT_TRUE(decoded.isSuccess()) << decoded.error().domain();
    ASSERT_TRUE(decoded.value().data);
    const auto& response = *decoded.value().data;
    EXPECT_EQ(response.leagueDay, 12);
    EXPECT_EQ(response.competitionIdentifier, 7);
    ASSERT_EQ(response.formations.size(), 4u);
    struct Expected {
        std::string result, final;
        std::optional<std::string> post;
    };
    // The code decides how the second result is used. S adds it to the first: 2-2 with 1-0 gives 3
    // - 2. R puts it in place of the first: 1-1 with 5-4 gives 5 - 4, not 6 - 5. T leaves the
    // score alone and its line is the label without numbers. Without a code there is no line, and
    // the lone "3" is filled up to 3 - 0.
    const Expected expected[] = {{"2 - 2", "3 - 2", "3 - 2 dts"},
                                 {"1 - 1", "5 - 4", "5 - 4 dcr"},
                                 {"0 - 0", "0 - 0", "a tavolino"},
                                 {"3 - 0", "3 - 0", std::nullopt}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& match = response.formations[i];
        SCOPED_TRACE(match.id);
        EXPECT_EQ(match.resultText(), expected[i].result);
        EXPECT_EQ(match.finalResultText(), expected[i].final);
        EXPECT_EQ(match.postResultText(), expected[i].post);
        EXPECT_EQ(match.identifier(), match.id);
    }
    EXPECT_TRUE(response.formations[0].calculated);
    EXPECT_FALSE(response.formations[3].calculated);
}

TEST_F(MatchDetailRecords, ResultTextsOfUnreadableScores) {
    struct Case {
        const char* result;
        const char* post;
        const char* final;
        std::optional<std::string> line;
    };
    // Unless the second result has two numbers and a known code, the first score stands and there
    // is no line. In "x-+2" the unreadable part is dropped, not counted as 0, so the 2 moves to
    // the first place and the result is 2 - 0.
    const Case cases[] = {
        {"", "", "0 - 0", std::nullopt},         {"2-1", "", "2 - 1", std::nullopt},
        {"2-1", "|S", "2 - 1", std::nullopt},  // the code alone
        {"2-1", "3|R", "2 - 1", std::nullopt}, // one number only
        {"2-1", "1-0|X", "2 - 1", std::nullopt}, {"x-+2", "", "2 - 0", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.result) + " " + c.post);
        EXPECT_EQ(MatchResultTexts::finalScoreLine(c.result, c.post), c.final);
        EXPECT_EQ(MatchResultTexts::postResultLine(c.result, c.post), c.line);
    }
}

TEST_F(MatchDetailRecords, ATeamWithItsPlayer) {
    const auto decoded = team(recordsTeamJson);
    ASSERT_EQ(decoded.players.size(), 1u);
    const auto& player = decoded.players[0];
    EXPECT_EQ(player.name, "Ab'Cdef");
    // The unknown "Xx" is skipped without failing the player, and the known roles keep their
    // order.
    EXPECT_EQ(player.roles, (std::vector<PlayerRole>{PlayerRole::D, PlayerRole::C}));
    EXPECT_EQ(player.status, MatchDetailPlayer::PlayerStatus::entered);
    // The place in "b" names the event and the number there says how often it happened: one yellow
    // card, none of the second kind, two goals. The negative "m" then adds one malus at the end.
    EXPECT_EQ(player.events, (std::vector<E>{E::yellowCard, E::goalScored, E::goalScored, E::malus}));
    // Player 123 is the first id in the captain text, which marks him "C".
    EXPECT_EQ(player.specialRole, "C");
    EXPECT_EQ(player.malus, -2.5);
    EXPECT_EQ(player.championshipTeamId, 5);
    // "m" names two modules, but with "sw" at 0 the switch formation is still a dash.
    EXPECT_EQ(decoded.switchFormation, "-");
    // The trailing space belongs to the text.
    EXPECT_EQ(decoded.actionText(), "inserita via app ");
    EXPECT_EQ(decoded.firstModule(), "343");
    EXPECT_EQ(decoded.captainInfo, "123;456");
    EXPECT_EQ(decoded.totalPoints, 72.5);
    EXPECT_EQ(decoded.otherPoints, (std::vector<double>{0, 2}));
    EXPECT_EQ(decoded.switchFieldPlayerId, 123);
    EXPECT_EQ(decoded.switchBenchPlayerId, 456);
    EXPECT_TRUE(decoded.penaltyTakers.empty());
    // The empty date: no line-up date and no description.
    EXPECT_FALSE(decoded.lineupDate());
    EXPECT_FALSE(decoded.lineupDescription());
}

TEST_F(MatchDetailRecords, PlayersKeysAndTheirForms) {
    struct Case {
        const char* why;
        std::string from, to;
        std::vector<E> events;
        std::optional<MatchDetailPlayer::PlayerStatus> status;
    };
    // Each case exchanges one fragment of the base team, whose events are a yellow card, two goals
    // and the malus. Zero and negative counts give no event, and the malus event appears only for
    // a negative "m". In the long list the sixteenth count gives the man of the match, while the 3
    // in the seventeenth place adds nothing.
    const Case cases[] = {
        {"no counts", R"("b":[1,0,2])", R"("b":[0,0,0])", {E::malus}, MatchDetailPlayer::PlayerStatus::entered},
        {"negative count", R"("b":[1,0,2])", R"("b":[-1])", {E::malus}, MatchDetailPlayer::PlayerStatus::entered},
        {"counts past 16 are ignored",
         R"("b":[1,0,2])",
         R"("b":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,3])",
         {E::manOfTheMatch, E::malus},
         MatchDetailPlayer::PlayerStatus::entered},
        {"a positive malus",
         R"("m":-2.5)",
         R"("m":1)",
         {E::yellowCard, E::goalScored, E::goalScored},
         MatchDetailPlayer::PlayerStatus::entered},
        {"no malus", R"("m":-2.5,)", "", {E::yellowCard, E::goalScored, E::goalScored}, MatchDetailPlayer::PlayerStatus::entered},
        {"replaced",
         R"("s":"E")",
         R"("s":"U")",
         {E::yellowCard, E::goalScored, E::goalScored, E::malus},
         MatchDetailPlayer::PlayerStatus::replaced},
        {"unknown status", R"("s":"E")", R"("s":"")", {E::yellowCard, E::goalScored, E::goalScored, E::malus}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto decoded = team(recordsReplacing(recordsTeamJson, c.from, c.to));
        ASSERT_EQ(decoded.players.size(), 1u);
        EXPECT_EQ(decoded.players[0].events, c.events);
        // An unknown status code leaves the status without a value and the player still decodes.
        EXPECT_EQ(decoded.players[0].status, c.status);
    }
}

TEST_F(MatchDetailRecords, AnAbsurdEventCountIsCapped) {
    // Each count becomes that many list entries, so without a cap this one number would ask for a
    // million million of them.
    const auto decoded = team(recordsReplacing(recordsTeamJson, R"("b":[1,0,2])", R"("b":[1000000000000])"));
    ASSERT_EQ(decoded.players.size(), 1u);
    const auto& events = decoded.players[0].events;
    EXPECT_EQ(std::count(events.begin(), events.end(), E::yellowCard), 99);
    EXPECT_EQ(events.size(), 100u) << "99 cards and the malus";
}

TEST_F(MatchDetailRecords, NamesCapitaliseEveryWordOnEachSideOfAnApostrophe) {
    // The accented capital is lowered and raised like any other letter: only the first letter of
    // each part stays large.
    EXPECT_EQ(MatchDetailPlayer::normalizedName("DELL'ÒRTO"), "Dell'Òrto");
    EXPECT_EQ(MatchDetailPlayer::normalizedName("GH IJKL"), "Gh Ijkl");
    EXPECT_EQ(MatchDetailPlayer::normalizedName("d'ambrosio"), "D'Ambrosio");
    // Both spaces survive, so the name is not split and joined again with single ones.
    EXPECT_EQ(MatchDetailPlayer::normalizedName("ÉDER  CITADIN"), "Éder  Citadin");
    EXPECT_EQ(MatchDetailPlayer::normalizedName(""), "");
}

TEST_F(MatchDetailRecords, CaptainsComeFromTheCaptainText) {
    // The players stand in another order than the ids in the captain text, and the first is not
    // named there at all, so the marks can only come from matching ids.
    const std::string two = R"({"id":7,"n":"A","id_s":1,"r":"P","vt":6,"fv":6,"s":"","b":[]},)"
                            R"({"id":456,"n":"B","id_s":1,"r":"P","vt":6,"fv":6,"s":"","b":[]},)"
                            R"({"id":123,"n":"C","id_s":1,"r":"P","vt":6,"fv":6,"s":"","b":[]})";
    const std::string base = R"({"id":42,"cap":"123;456","t":0,"az":1,"ap":[],"pl":[)" + two +
                             R"(],"dt":"0001-01-01T00:00:00","v":1,"sw":0,"sa":0,"sb":0})";
    auto roles = [](const MatchDetailTeam& t) {
        std::vector<std::string> out;
        for (const auto& p : t.players) out.push_back(p.specialRole);
        return out;
    };
    // The first id gives "C" and the second "V".
    EXPECT_EQ(roles(team(base)), (std::vector<std::string>{"", "V", "C"}));
    EXPECT_EQ(roles(team(recordsReplacing(base, "123;456", "123"))), (std::vector<std::string>{"", "", "C"}));
    // When both places name the same player, "C" wins.
    EXPECT_EQ(roles(team(recordsReplacing(base, "123;456", "456;456"))), (std::vector<std::string>{"", "C", ""}));
    EXPECT_EQ(roles(team(recordsReplacing(base, R"("cap":"123;456",)", ""))), (std::vector<std::string>{"", "", ""}));
}

TEST_F(MatchDetailRecords, MissingOptionalKeysOfATeam) {
    // The keys "m", "cap", "pl" and "rg" are absent, and the team still decodes with empty values
    // in their place.
    std::string bare = R"({"id":1,"t":0,"az":9,"ap":[],"dt":"2024-01-01T10:00:00","v":0,"sw":3,"sa":0,"sb":0})";
    const auto decoded = team(bare);
    EXPECT_FALSE(decoded.modules);
    EXPECT_FALSE(decoded.captainInfo);
    EXPECT_TRUE(decoded.players.empty());
    EXPECT_TRUE(decoded.penaltyTakers.empty());
    EXPECT_EQ(decoded.switchFormation, "-");
    // 3 is a known switch state; the next number, 4, fails the decoding in the test of broken
    // answers.
    EXPECT_EQ(decoded.switchState, MatchDetailSwitchState::executedWithFormationChange);
    // The action code 9 has no text. The description is still there, because the date is a real
    // one, but it ends after its first word.
    EXPECT_FALSE(decoded.actionText());
    EXPECT_EQ(decoded.lineupDescription(), "Formazione ");
    const auto takers = team(recordsReplacing(bare, R"("sb":0)", R"("sb":0,"rg":[{"id":5,"seg":true},{"id":6,"seg":false}])"));
    EXPECT_EQ(takers.penaltyTakers, (std::vector<MatchDetailPenaltyTaker>{{5, true}, {6, false}}));
}

TEST_F(MatchDetailRecords, WhatFailsTheWholeAnswer) {
    const std::string match = R"({"id":"m1","op":0,"r":"1-0","rsr":"","sq":[)" + recordsTeamJson + R"(],"c":true})";
    const std::string reply =
        R"({"data":{"giornataLega":1,"id_competizione":7,"timestamp":0,"formazioni":[)" + match + R"(]},"success":true})";
    // The unchanged reply has to decode first, or every broken variant below could fail for a
    // reason of its own. It also shows that "update" may be left out.
    ASSERT_TRUE(fnd::json::decode<Envelope>(reply).isSuccess());
    // Each pair spoils one thing: a switch state out of range, a required key missing from the
    // match, player, team or response, or a value of the wrong kind. Even a fault deep inside one
    // player fails the whole envelope; no part of it is kept.
    const std::pair<std::string, std::string> broken[] = {
        {R"("sw":0)", R"("sw":4)"},
        {R"(,"c":true)", ""},
        {R"("s":"E",)", ""},
        {R"("vt":6)", R"("vt":"6")"},
        {R"("id":42,)", ""},
        {R"("timestamp":0,)", ""},
        {R"("b":[1,0,2])", R"("b":2)"},
        {R"("dt":"0001-01-01T00:00:00")", R"("dt":null)"},
    };
    for (const auto& [from, to] : broken) {
        SCOPED_TRACE(to);
        EXPECT_FALSE(fnd::json::decode<Envelope>(recordsReplacing(reply, from, to)).isSuccess());
    }
}

TEST_F(MatchDetailRecords, NothingWritesAPlayer) {
    const auto decoded = team(recordsTeamJson);
    // The team is refused along with its player, and the next line shows that the player is
    // refused on its own as well.
    EXPECT_FALSE(fnd::json::encode(decoded).isSuccess());
    EXPECT_FALSE(fnd::json::encode(decoded.players[0]).isSuccess());
}

TEST_F(MatchDetailRecords, TeamHelpers) {
    // The stored text carries no zone and is read as UTC. Rome is two hours ahead in September, so
    // 12:30 becomes 14:30.
    fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
    MatchDetailTeam t;
    t.lastModifyDate = "2023-09-17T12:30:00";
    t.actionType = 7;
    EXPECT_EQ(t.lineupDate(), "17/09/2023 14:30:00");
    EXPECT_EQ(t.lineupDescription(), "Formazione ");
    // An unreadable date gives no line-up date but keeps the description, unlike the empty date of
    // year 1, which drops both.
    t.lastModifyDate = "yesterday";
    EXPECT_FALSE(t.lineupDate());
    EXPECT_EQ(t.lineupDescription(), "Formazione ");
    // The zone is shared by the whole process, so it is put back before later tests read dates.
    fnd::TimeZone::setCurrent(std::nullopt);

    t.otherPoints = {0, 1.5, 0, -2};
    // The keys are positions counted from 0, and zero points are left out: 1.5 stands at 1 and -2
    // at 3.
    EXPECT_EQ(t.otherPointsByIndex(), (std::map<std::int64_t, double>{{1, 1.5}, {3, -2}}));

    for (int i = 0; i < 10; ++i) {
        MatchDetailPlayer p;
        p.vote = 6;
        t.players.push_back(p);
    }
    // Ten players are one short of a full eleven, so there is no sum at all, not a partial one.
    EXPECT_FALSE(t.startersVotesSum());
    t.players[3].vote = 55;
    t.players.push_back(t.players[0]);
    t.players.push_back(t.players[0]); // a bench player's grade is not a starter's
    t.players.back().vote = 9;
    // The first eleven are ten grades of 6 and one of 55, and the 55 counts for nothing: 10 x 6 =
    // 60. The twelfth player's 9 is left out.
    EXPECT_EQ(t.startersVotesSum(), 60);
    t.players[4].vote = 56;
    // 56 is left out in the same way, leaving 9 x 6 = 54.
    EXPECT_EQ(t.startersVotesSum(), 54);

    EXPECT_FALSE(t.firstModule());
    t.modules = "4411";
    // Without a semicolon the whole text is the first module.
    EXPECT_EQ(t.firstModule(), "4411");
}

TEST_F(MatchDetailRecords, VisibilityFollowsTheDeadlineWithClosing) {
    MatchDetailTeam hidden;
    hidden.visible = 0;
    EXPECT_FALSE(hidden.isVisible()) << "no server dates known";
    // The timer has to be stored first, because the next step changes the deadline of the latest
    // one.
    storeTimer(5, 19);
    auto realm = RealmManager::shared().realm();
    // The deadline is in milliseconds: 3600 * 1000 is the one hour that the clock is advanced
    // below.
    RealmManager::updateFields(*realm, [&] { RLM_Timer::latest(realm)->termine_inserimento = 3600 * 1000; });
    setServerNow("2024-03-09T12:00:00");
    EXPECT_FALSE(hidden.isVisible());
    dispatch::TestMode::advance(3600);
    EXPECT_TRUE(hidden.isVisible()) << "a deadline equal to now has passed";
    MatchDetailTeam shown;
    shown.visible = 1;
    // Without a server date the deadline cannot be judged: the hidden team is hidden again
    // although its deadline had passed, while the visible flag is enough by itself.
    TimerManager::shared().setServerDate(std::nullopt);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(hidden.isVisible());
}

TEST_F(MatchDetailRecords, FindingTheMatchOfTwoTeams) {
    auto match = [](const std::string& id, std::vector<std::int64_t> teams) {
        MatchDetail m;
        m.id = id;
        for (auto t : teams) {
            MatchDetailTeam team;
            team.id = t;
            m.teams.push_back(team);
        }
        return m;
    };
    // The order matters, since a search gives the first match that fits. "reversed" stands before
    // "pair" to show that a full pair is compared side by side, and "empty" comes first to show
    // that a match without teams is passed over.
    const std::vector<MatchDetail> all{match("empty", {}), match("reversed", {9, 7}), match("alone", {7}), match("pair", {7, 9}),
                                       match("other", {3, 7})};
    auto found = [&](std::int64_t first, std::int64_t second) {
        const auto* m = MatchDetail::find(first, second, all);
        return m ? m->id : std::string("none");
    };
    // "reversed" holds the same two teams and comes earlier, but its sides are the other way
    // round.
    EXPECT_EQ(found(7, 9), "pair");
    EXPECT_EQ(found(9, 7), "reversed");
    // A side of 0 leaves one team to look for, on either side. 7 is the second team of "reversed",
    // which comes before "alone" and "pair".
    EXPECT_EQ(found(7, 0), "reversed") << "either side of a pair";
    EXPECT_EQ(found(0, 3), "other");
    EXPECT_EQ(found(-2, 3), "none") << "a ghost side is not zero: both sides must match";
    EXPECT_EQ(found(-2, 0), "none") << "no key greater than 0 falls back to the second side, 0";
    EXPECT_EQ(found(0, -2), "none");
    // "other" has these teams as 3 and 7, so with both sides given it does not fit.
    EXPECT_EQ(found(7, 3), "none");
    EXPECT_EQ(found(0, 0), "none");
}

TEST_F(MatchDetailRecords, TitlesNameTheStoredTeams) {
    storeTeam(21, "Lupi");
    storeTeam(22, "Orsi");
    auto match = [](std::vector<std::int64_t> teams) {
        MatchDetail m;
        for (auto t : teams) {
            MatchDetailTeam team;
            team.id = t;
            m.teams.push_back(team);
        }
        return m;
    };
    // Teams 21 and 22 are stored and 99 is not. A side without a stored team is replaced by the
    // rest mark after the other team's name, whichever side it is. With no teams the name is empty
    // and only the mark remains, with its leading space.
    EXPECT_EQ(match({21, 22}).title(), "Lupi - Orsi");
    EXPECT_EQ(match({21, 99}).title(), "Lupi (RIPOSO)");
    EXPECT_EQ(match({99, 22}).title(), "Orsi (RIPOSO)");
    EXPECT_EQ(match({}).title(), " (RIPOSO)");
    // In this kind of competition the title is the first team's name alone, so an unknown first
    // team gives an empty title, even though the second is stored.
    storeCompetition(7, CompetitionType::formulaOne, 1, {});
    makeCurrent(7, CompetitionType::formulaOne);
    EXPECT_EQ(match({21, 22}).title(), "Lupi");
    EXPECT_EQ(match({99, 22}).title(), "");
}

TEST_F(MatchDetailRecords, AStoredMatchAsAValue) {
    // The day supplies what the match itself does not hold: league day 3, championship day 14 and
    // the calculated flag. The "q" is read as the quarter-final phase.
    storeCompetition(7, CompetitionType::calendar, 2, {StoredDay(3, 14, true, {StoredMatch("7_1_21_-2", 21, -2, 66.5, 0, "q")})});
    auto stored = storedMatch("7_1_21_-2");
    ASSERT_TRUE(stored);
    const auto match = Match::make(*stored);
    EXPECT_EQ(match.primaryIdentifier, "7_1_21_-2");
    EXPECT_EQ(match.competitionId, 7);
    EXPECT_EQ(match.leagueDay, 3);
    EXPECT_EQ(match.championshipDay, 14);
    EXPECT_TRUE(match.isCalculated);
    EXPECT_EQ(match.phase, CalendarGroupPhase::quarters);
    // The state of a side comes from its team id: a stored id such as 21 is normal and -2 a ghost.
    // The loose match below covers the other two, 0 for absent and -1 for resting.
    EXPECT_EQ(match.teamsState, (std::pair{MatchTeamState::normal, MatchTeamState::ghost}));
    EXPECT_EQ(match.homePoints, 66.5);
    EXPECT_EQ(match.resultTexts(), (std::pair<std::string, std::optional<std::string>>{"1 - 0", std::nullopt}));

    // Not in any calendar day: days 1, not calculated.
    auto loose = std::make_shared<RLM_Calendario_Incontri_Incontri>();
    loose->pk = "loose";
    loose->id_squadra_a = 0;
    loose->id_squadra_b = -1;
    loose->risultato = "0-0";
    loose->risultato_SR = "0-0|T";
    RealmManager::shared().saveObject(loose);
    const auto alone = Match::make(*storedMatch("loose"));
    EXPECT_EQ(alone.leagueDay, 1);
    EXPECT_EQ(alone.championshipDay, 1);
    EXPECT_FALSE(alone.isCalculated);
    EXPECT_EQ(alone.teamsState, (std::pair{MatchTeamState::absent, MatchTeamState::resting}));
    // The T code works here as in the decoded records: the score stays as it is and the second
    // text is the label.
    EXPECT_EQ(alone.resultTexts(), (std::pair<std::string, std::optional<std::string>>{"0 - 0", "a tavolino"}));
}

} // namespace
} // namespace drovo::test
