// The hall of fame's records as the server sends them, its three requests on
// a loopback server, and the HTML reading of a final match's description.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/Scenes/Ranking/HonoursList/HonoursListCells.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListRequests.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListServices.hpp"
#include "Core/Scenes/Ranking/PodiumView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "HonoursListTestSupport.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace drovo::test {
namespace {

// Checks what lies beneath the screen: how replies decode, what each request sends and which
// failures are reported. The service tests set a reply, call run() and first assert that an answer
// came at all, since reading a missing one would be invalid. They then change the reply and run
// again, so counts of requests and reported errors add up within a test. The HTML and badge tests
// are pure functions without the server fixture, and the podium test configures a view by hand.
class HonoursListServices : public HonoursListTest {};

// Positions 3, 1, 2, 1 must come out as 1, 1, 2, 3, so the sorting belongs to the decoding and
// callers can rely on the order.
TEST_F(HonoursListServices, ARecordDecodesInFinalTableOrderWithOptionalMatches) {
    answer(honoursCompetitionPath,
           envelope(competitionJson(
               34, "Coppa", teamsJson({3, 1, 2, 1}), "d",
               R"([{"id":9,"id_a_c":34,"id_a":101,"id_b":102,"tot_a":72.5,"tot_b":70,"g_a":2,"g_b":1,"descr":"x","r_sr":"5-4"},
                                        {"id":10,"id_a_c":34,"id_a":102,"id_b":101,"tot_a":1,"tot_b":2,"g_a":0,"g_b":0,"descr":"y","r_sr":null}])")));
    HonoursListCompetitionService service;
    // The season and the competition travel in the query, so it has to be set before the service
    // runs.
    service.query = HonoursListCompetitionRequest{2021, 34};
    auto result = run(service);
    // The message looks for an error only when there is a result, because the assertion also fails
    // when no answer came.
    ASSERT_TRUE(result && result->isSuccess()) << (result ? result->error().domain() : "no answer");
    // A reference into the result, which therefore has to stay alive and unchanged while the
    // record is read.
    const auto& record = *result->value().data;
    std::vector<std::int64_t> positions;
    for (const auto& team : record.teams) positions.push_back(team.position);
    EXPECT_THAT(positions, testing::ElementsAre(1, 1, 2, 3));
    EXPECT_EQ(record.teams[0].id, 101) << "equal positions keep the server's order";
    ASSERT_EQ(record.matches.size(), 2u);
    EXPECT_EQ(record.matches[0].extraTimePenaltiesResult, std::optional<std::string>("5-4"));
    // A JSON null becomes an empty optional, which keeps a match without such a result apart from
    // one with a text.
    EXPECT_EQ(record.matches[1].extraTimePenaltiesResult, std::nullopt);
    EXPECT_EQ(record.matches[0].pointsTeamA, 72.5);
    auto asked = requestsTo(honoursCompetitionPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "GET");
    EXPECT_EQ(queryParameters(asked[0].query), (std::set<std::string>{"id_a_s=2021", "id_a_c=34"}));

    // Without "inc" (absent or null) there are no matches; a team without a required key fails the whole record.
    for (const std::string& body : {envelope(competitionJson(34, "Coppa", teamsJson({1}))),
                                    envelope(R"({"id":34,"n":"Coppa","t":1,"desc":"","v":true,"state":1,"sq":[],"inc":null})")}) {
        answer(honoursCompetitionPath, body);
        auto plain = run(service);
        ASSERT_TRUE(plain && plain->isSuccess()) << body;
        EXPECT_TRUE(plain->value().data->matches.empty()) << body;
    }
    // The team has one key and lacks the rest. The record is refused as a whole instead of being
    // returned without that team.
    answer(honoursCompetitionPath, envelope(R"({"id":34,"n":"Coppa","t":1,"desc":"","v":true,"state":1,"sq":[{"id_s_a":1}]})"));
    auto bad = run(service);
    ASSERT_TRUE(bad);
    EXPECT_TRUE(bad->isFailure());
}

// Both replies are failures to the caller. The difference lies in the crash reporter, which must
// stay quiet for CALB01 and record CALB02.
TEST_F(HonoursListServices, ANotAvailableCompetitionIsNotReportedOtherFailuresAre) {
    HonoursListCompetitionService service;
    service.query = HonoursListCompetitionRequest{2021, 34};
    answer(honoursCompetitionPath, R"({"success":false,"error_msgs":[{"id":"CALB01","descrizione":"x"}]})");
    auto missing = run(service);
    ASSERT_TRUE(missing && missing->isFailure());
    // The identifier can still be read from the error, so a caller can tell this case from other
    // failures.
    EXPECT_EQ(NetworkError::responseWrapperErrorIdentifier(missing->error()), std::optional<std::string>("CALB01"));
    EXPECT_TRUE(crash->errors().empty());

    answer(honoursCompetitionPath, R"({"success":false,"error_msgs":[{"id":"CALB02","descrizione":"x"}]})");
    auto other = run(service);
    ASSERT_TRUE(other && other->isFailure());
    // The list covers both runs, so a size of one also confirms that the first failure added
    // nothing.
    EXPECT_EQ(crash->errors().size(), 1u);
}

// Loads the same list twice. A stored copy would show up as a missing second request, a state
// header on it, or a stored state at the end.
TEST_F(HonoursListServices, ThePalmaresIgnoreEveryCacheAndStoreNothing) {
    answer(honoursPalmaresPath, envelope(palmaresJson({3, 1}), 5));
    std::vector<HonoursListResult<std::vector<HonoursListPalmares>>> results;
    for (int i = 0; i < 2; ++i) {
        requestHonoursListPalmares([&](auto result) { results.push_back(std::move(result)); });
        // The second request starts after the first result is in. If they overlapped, the first
        // could not yet have stored anything and the test would prove nothing.
        ASSERT_TRUE(pumpUntil([&] { return results.size() == static_cast<std::size_t>(i + 1); }));
    }
    for (const auto& result : results) {
        ASSERT_TRUE(result.isSuccess());
        // Success does not guarantee a list, because the value is itself optional. It is checked
        // before it is read.
        ASSERT_TRUE(result.value());
        EXPECT_EQ(result.value()->size(), 2u);
        EXPECT_EQ(result.value()->front().managerName, "Mister 1");
        EXPECT_EQ(result.value()->front().numberOfTrophies, 3);
    }
    auto asked = requestsTo(honoursPalmaresPath);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[1].hasHeader("state")) << "nothing stored, so no state to send";
    EXPECT_EQ(asked[1].header("lega_token"), asked[0].header("lega_token"));
    EXPECT_FALSE(storedState(server.url("/" + std::string(honoursPalmaresPath))));
}

// A hidden competition stays in the decoded list with its flag off. Leaving it out is up to the
// code that shows the list.
TEST_F(HonoursListServices, TheSeasonsDecodeWithTheirCompetitionsAndRefuseABadFlag) {
    answer(honoursSeasonsPath,
           envelope("[" +
                    seasonJson(2021, "2021/22",
                               seasonCompetitionJson(34, "Campionato") + "," + seasonCompetitionJson(35, "Coppa", false)) +
                    "]"));
    auto result = run(HonoursListSeasonsService());
    ASSERT_TRUE(result && result->isSuccess());
    const auto& seasons = *result->value().data;
    ASSERT_EQ(seasons.size(), 1u);
    EXPECT_EQ(seasons[0].title(), "2021/22");
    EXPECT_EQ(seasons[0].identifier(), "2021");
    ASSERT_EQ(seasons[0].competitions.size(), 2u);
    EXPECT_EQ(seasons[0].competitions[1].title(), "Coppa");
    EXPECT_FALSE(seasons[0].competitions[1].visible);

    // The number 1 is not accepted as true, and one bad season fails the whole reply.
    answer(honoursSeasonsPath, R"({"success":true,"data":[{"v":1,"id":2021,"comp":[],"st":"2021/22"}]})");
    auto bad = run(HonoursListSeasonsService());
    ASSERT_TRUE(bad);
    EXPECT_TRUE(bad->isFailure());
}

// Reading markup keeps the text and drops the tags. With a size given, one font covers the whole
// string, so bold markup no longer changes the face.
TEST(HonoursListHTML, MarkupIsReadNotFetchedAndTheLatoFormSetsOneFont) {
    auto plain = htmlAttributedString("<b>Finale</b> vinta ai <i>rigori</i>");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->string, "Finale vinta ai rigori");
    auto sized = htmlAttributedString("<b>Finale</b> 5-4", 13);
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->string, "Finale 5-4");
    const auto font = latoFont(LatoFace::medium, 13);
    // Checks the font at every index, because a run left over from the bold tag would cover only
    // the first six characters.
    for (std::size_t i = 0; i < sized->string.size(); ++i) {
        auto attributes = sized->attributesAt(i);
        ASSERT_TRUE(attributes) << i;
        EXPECT_EQ(attributes->font, font) << i;
    }
}

// The rank counts distinct values, so ties share a badge and do not use up the next one.
TEST(HonoursListPalmaresOrder, BadgesFollowTheRankOfEachDistinctCount) {
    using T = HonoursListPalmaresType;
    struct Case {
        std::vector<std::int64_t> counts;
        std::vector<T> types;
    };
    // In the second case 4, 3, 3, 1 gives gold, silver, silver, bronze: the last coach is fourth
    // in the list but has the third distinct count. Two zeros are both gold, because the rank
    // ignores how small the count is, and an empty list gives no types.
    const std::vector<Case> cases = {
        {{5, 5, 3, 2, 2, 1, 0}, {T::gold, T::gold, T::silver, T::bronze, T::bronze, T::standard, T::standard}},
        {{4, 3, 3, 1}, {T::gold, T::silver, T::silver, T::bronze}},
        {{7, 6, 5, 4, 3}, {T::gold, T::silver, T::bronze, T::standard, T::standard}},
        {{0, 0}, {T::gold, T::gold}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::vector<HonoursListPalmares> list;
        for (auto n : c.counts) {
            HonoursListPalmares coach;
            coach.numberOfTrophies = n;
            list.push_back(coach);
        }
        // Sorts and then assigns, in that order, as the expected types are listed from the highest
        // count down.
        EXPECT_EQ(palmaresTypes(palmaresOrder(list)), c.types) << c.counts.size();
    }
    EXPECT_EQ(honoursListPalmaresTypeFromRaw(2), T::bronze);
    // A raw value outside the known types gives an empty optional and not a default badge.
    EXPECT_EQ(honoursListPalmaresTypeFromRaw(4), std::nullopt);
    EXPECT_NE(badgeColors(T::gold), badgeColors(T::silver));
}

using HonoursListPodium = HonoursListTest;

// The suite name is an alias of the shared fixture, so these checks are listed under their own
// name without a new class.
TEST_F(HonoursListPodium, ThreeTeamsFillTheStepsWithShortNumbersAndFewerFillNothing) {
    auto team = [](std::int64_t position, double points, double average) {
        HonoursListCompetitionTeam t;
        t.id = position;
        t.position = position;
        t.name = "Squadra " + std::to_string(position);
        t.managerName = "Mister " + std::to_string(position);
        t.points = points;
        t.averagePoints = average;
        return t;
    };
    PodiumView podium;
    // Fewer than three teams leave the steps untouched, so the first one still has no text even
    // though a first team was passed.
    podium.configure({team(1, 2500.5, 72.5), team(2, 2400, 70)});
    EXPECT_EQ(labelText(podium.firstStepView.lock()->teamNameLabel), "") << "two teams configure no podium";

    podium.configure({team(1, 2500.5, 72.5), team(2, 2400, 70), team(3, 1234567, 65.125)});
    settle();
    auto first = podium.firstStepView.lock();
    auto third = podium.thirdStepView.lock();
    EXPECT_EQ(labelText(first->teamNameLabel), "Squadra 1");
    EXPECT_EQ(labelText(first->managerNameLabel), "Mister 1");
    EXPECT_EQ(labelText(first->positionLabel), "1");
    EXPECT_EQ(labelText(first->totalPointsLabel), "2500.5");
    EXPECT_EQ(labelText(first->averagePointsLabel), "72.5");
    EXPECT_EQ(labelText(podium.secondStepView.lock()->totalPointsLabel), "2400");
    // Numbers are shortened to six significant digits, so 1234567 turns into exponent form, while
    // 2500.5 and 65.125 fit and stay exact.
    EXPECT_EQ(labelText(third->totalPointsLabel), "1.23457e+06");
    EXPECT_EQ(labelText(third->averagePointsLabel), "65.125");
    EXPECT_FALSE(first->laurelImageView.lock()->isHidden());
    // The laurel is shown on the first step and hidden on the third.
    EXPECT_TRUE(third->laurelImageView.lock()->isHidden());
}

} // namespace
} // namespace drovo::test
