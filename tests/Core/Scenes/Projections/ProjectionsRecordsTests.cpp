// The projection records as they read and write, the captain list, the bonus
// summary and the equality of the what-if player values.
#include <gtest/gtest.h>

#include "Core/Scenes/Projections/ProjectionsTestSupport.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoPlayer.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResultCoding.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo::test {
namespace {

// Hands back the Result untouched, so tests can assert on a refusal as well as on the values.
fnd::Result<ProjectionsInfoResult> projectionsRead(const std::string& json) {
    return fnd::json::decode<ProjectionsInfoResult>(json);
}

// The untouched record is read first. Each case then spoils one piece of it, so a failure can be
// put down to that piece and not to the builders.
TEST(ProjectionsRecords, AnyUnreadablePieceFailsTheWholeRecord) {
    ProjectionTeamJson team;
    team.players = {projectionPlayerJson(12)};
    ASSERT_TRUE(projectionsRead(projectionJson({team})).isSuccess());

    struct Case {
        const char* what;
        std::string json;
    };
    auto withoutTotal = team.json();
    // Cuts the key out of the finished text, so it depends on the exact spelling the builder
    // writes for the default total. If that changed, find would return npos and replace would
    // throw std::out_of_range.
    withoutTotal.replace(withoutTotal.find(",\"total\":72.0"), std::string(",\"total\":72.0").size(), "");
    ProjectionTeamJson fractionalSwitch = team;
    // 6.5 is a valid JSON number, but the field behind "sw" takes whole numbers, so it must be
    // refused and not rounded.
    fractionalSwitch.sw = "6.5";
    ProjectionTeamJson unknownEvent = team;
    // The first player is readable and the second has code 5, which matches no event. A reader
    // that skipped bad list entries would pass the first player on; here the whole record has to
    // fail.
    unknownEvent.players = {projectionPlayerJson(12), projectionPlayerJson(13, "6", true, "0", "[3,5]")};
    ProjectionTeamJson textPlayed = team;
    // Written by hand because the player builder takes played as a bool and could not put a text
    // there.
    textPlayed.players = {"{\"id\":1,\"rank\":6,\"totBM\":0,\"played\":\"si\",\"malus\":0,\"bm\":[]}"};
    const std::vector<Case> cases{
        {"a missing key", "{\"teams\":[" + withoutTotal + "],\"ris\":\"\",\"s\":\"\",\"msg\":\"\"}"},
        {"6.5 in sw", projectionJson({fractionalSwitch})},
        {"an unknown event code", projectionJson({unknownEvent})},
        {"adv without img", projectionJson({team}, "2-1", ",\"adv\":{\"url\":\"https://x.example\"}")},
        {"a text for played", projectionJson({textPlayed})},
    };
    for (const auto& c : cases) EXPECT_TRUE(projectionsRead(c.json).isFailure()) << c.what;
}

// Reads, writes and reads again, then compares the two records. Only the home team gets "sm", so
// one text shows both a set and an unset optional.
TEST(ProjectionsRecords, ARoundTripKeepsEveryKeyAndLeavesUnsetOptionalsOut) {
    ProjectionTeamJson home;
    home.moduloS = "343";
    home.players = {projectionPlayerJson(12, "100", false, "0.5", "[3,1]")};
    home.extra = ",\"sm\":\"352\"";
    ProjectionTeamJson away;
    away.id = 202;
    away.total = "68.5";
    // An explicit null for "adv" must read the same as a missing key.
    auto read = projectionsRead(projectionJson({home, away}, "2-1", ",\"adv\":null"));
    ASSERT_TRUE(read.isSuccess()) << read.error().localizedDescription();
    const auto& result = read.value();
    EXPECT_FALSE(result.advertisment);
    ASSERT_EQ(result.teams.size(), 2u);
    EXPECT_EQ(result.teams[0].formationAfterSwitch, "352");
    EXPECT_FALSE(result.teams[1].formationAfterSwitch);
    // The codes [3,1] become goal and yellow card in the order they were sent; the order matters
    // because player values compare their events in sequence.
    EXPECT_EQ(result.teams[0].players[0].bm, (std::vector<LiveSerieAPlayerEventType>{LiveSerieAPlayerEventType::goalScored,
                                                                                     LiveSerieAPlayerEventType::yellowCard}));

    auto text = fnd::json::encode(result);
    ASSERT_TRUE(text.isSuccess());
    EXPECT_EQ(text.value().find("\"adv\""), std::string::npos);
    // First and last position agree when the key is not written twice. The away team has no value,
    // so writing its unset optional, even as null, would add a second "sm" and separate the two.
    EXPECT_EQ(text.value().find("\"sm\""), text.value().rfind("\"sm\"")) << "only the home team has one";
    auto again = projectionsRead(text.value());
    ASSERT_TRUE(again.isSuccess());
    EXPECT_TRUE(fnd::json::equal(result, again.value()));
    EXPECT_EQ(again.value().teams[0].formationAfterCalculus, again.value().teams[0].formation);
    EXPECT_EQ(again.value().teams[0].players[0].malus, 0.5);

    // Works on a copy with the optional set, the opposite of the case above: the key has to appear
    // now, under the short name "adv" and with "img" first inside it.
    ProjectionsInfoResult withAdv = result;
    withAdv.advertisment = VelandraSimulatorAdv{"https://img.example/a.png", "https://x.example"};
    auto written = fnd::json::encode(withAdv);
    ASSERT_TRUE(written.isSuccess());
    EXPECT_NE(written.value().find("\"adv\":{\"img\":\"https://img.example/a.png\""), std::string::npos);
}

// captainIds splits the text at semicolons and keeps a piece only if all of it is an integer that
// fits in 64 bits. Other pieces are dropped without failing the rest.
TEST(ProjectionsRecords, CaptainListKeepsTheWholeIntegersInOrder) {
    struct Case {
        std::string cap;
        std::vector<std::int64_t> ids;
    };
    // "3a" is dropped whole and not cut down to 3. 12345678901234567890 is above the 64-bit
    // maximum, so it goes while the 9 after it stays, yet the lowest 64-bit value is still
    // accepted. A sign may lead a number but is nothing by itself, so "+;-;" gives an empty list.
    const std::vector<Case> cases{
        {"", {}},
        {"12", {12}},
        {"12;;34", {12, 34}},
        {"x;5", {5}},
        {"12;3a;34", {12, 34}},
        {"+7;-8", {7, -8}},
        {"12345678901234567890;9", {9}},
        {"-9223372036854775808", {INT64_MIN}},
        {"+;-;", {}},
    };
    for (const auto& c : cases) {
        ProjectionsInfoResultTeam team;
        team.captains = c.cap;
        EXPECT_EQ(team.captainIds(), c.ids) << '"' << c.cap << '"';
    }
}

// The summary is a map with an entry for a bonus as soon as one of the teams has a value other
// than zero for it. The first number belongs to team 0 and the second to team 1.
TEST(ProjectionsRecords, BonusSummaryHoldsOnlyTheBonusesWithAValue) {
    using B = ProjectionsInfoResultTeamBonus;
    ProjectionsInfoResult none;
    EXPECT_TRUE(none.bonusSummary().empty());

    // A single team is accepted: the missing second side counts as 0, so 1.5 gives the pair 1.5
    // and 0.
    ProjectionsInfoResult single;
    single.teams.resize(1);
    single.teams[0].homeAdvantage = 1.5;
    auto one = single.bonusSummary();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one.at(B::homeAdvantage), (ProjectionsInfoResultBonusValues{1.5, 0, true}));

    ProjectionsInfoResult pair;
    pair.teams.resize(2);
    pair.teams[1].fairPlayBonus = 0.5;
    // A negative modifier is a value too. The test is for being different from zero, not above it,
    // so -1 earns its entry.
    pair.teams[0].captainModifier = -1;
    auto two = pair.bonusSummary();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two.at(B::fairPlayBonus), (ProjectionsInfoResultBonusValues{0, 0.5, false}));
    EXPECT_EQ(two.at(B::captainModifier), (ProjectionsInfoResultBonusValues{-1, 0, false}));
    EXPECT_EQ(std::string(titleKey(B::performanceBonus)), "match_detail.perfomance_modifier");
    EXPECT_EQ(allProjectionsInfoResultTeamBonuses().size(), 9u);
}

// Equality decides whether two what-if values count as the same, so each part is varied by itself:
// the kind of state, its vote, the order of events.
TEST(ProjectionsRecords, PlayerValuesCompareStateByStateAndEventsInOrder) {
    using S = ProjectionsInfoPlayerState;
    EXPECT_EQ(S::enabled(), S::enabled());
    // A state without a vote differs from one with a vote of 0; treating the missing vote as zero
    // would make these two equal.
    EXPECT_NE(S::enabled(), S::enabled(0.0));
    EXPECT_NE(S::notAvailable(6), S::enabled(6));
    EXPECT_NE(S::disabled(), S::enabled());
    EXPECT_EQ(S::notAvailable(6.5), S::notAvailable(6.5));

    using E = LiveSerieAPlayerEventType;
    ProjectionsInfoPlayer a{S::enabled(6), "Rossi", 12, {E::goalScored, E::yellowCard}, 6, 0};
    ProjectionsInfoPlayer b = a;
    EXPECT_EQ(a, b);
    b.events = {E::yellowCard, E::goalScored};
    EXPECT_NE(a, b);
    // Starts again from a, so that the state is the one difference left and the swapped events
    // can't explain the result.
    b = a;
    b.state = S::disabled();
    EXPECT_NE(a, b);
}

} // namespace
} // namespace drovo::test
