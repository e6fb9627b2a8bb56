// The showcase's request body built from the filter, and a page decoded
// strictly over a loopback server: one bad league fails the whole page;
// pages and place searches are never kept as stored replies.
#include <gtest/gtest.h>

#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Scenes/CreateLeague/Map/PlacesService.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListService.hpp"
#include "Core/Scenes/CreateLeague/Showcase/ShowcaseTestSupport.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo::test {
namespace {

// Two ways of checking are used here: filters are encoded straight to body text without a request,
// while the service tests send real requests to the fixture's loopback server. The body cases
// compare exact text, so both the order of the keys and the absence of unset ones are pinned. In
// the service tests the reply has to be routed before the request leaves; fetch then pumps until
// the callback has run and hands the result back as if the call were synchronous. The last test
// sends a place search too and looks at what the two replies left in storage.
std::string showcaseBodyText(const LeaguesShowcaseFilterDataModel& filter) {
    return fnd::json::encode(LeaguesShowcaseListBodyRequest(filter)).value();
}

// The age range is written even for an untouched filter, so "eta" stands in each expected body;
// other keys appear once their choice is set.
TEST(ShowcaseListBody, EachFilterChoiceWritesItsKeyInCaseOrder) {
    using P = LeaguesShowcaseFilterParticipantType;
    struct Case {
        const char* name;
        // Edits a freshly built default filter, so no choice carries over from one case to the
        // next.
        std::function<void(LeaguesShowcaseFilterDataModel&)> edit;
        const char* body;
    };
    // The address parts are filled in on purpose: the expected body holds the coordinates alone,
    // which shows that none of these texts is sent.
    Place place;
    place.completeAddress = "Via Roma 1, Milano";
    place.city = "Milano";
    place.province = "MI";
    place.region = "Lombardia";
    place.nation = "Italia";
    place.coordinates = {45.46, 9.19};
    const std::vector<Case> cases = {
        {"default", [](auto&) {}, R"({"eta":[16,99]})"},
        {"search text", [](auto& f) { f.filteredText = "abc"; }, R"({"nome":"abc","descrizione":"abc","eta":[16,99]})"},
        {"all five bands, picked backwards",
         [](auto& f) {
             // Picked from the largest band down, yet expected from [0,8] up to [12,1000], so the
             // order of picking must not reach the body. Eight alone is the one-value range [8,8].
             for (auto band : {P::moreThanTwelve, P::elevenAndTwelve, P::nineAndTen, P::eight, P::lessThanEight})
                 f.selectedParticipants.insert(band);
         },
         R"({"numeroPartecipanti":[[0,8],[8,8],[9,10],[11,12],[12,1000]],"eta":[16,99]})"},
        {"market kinds",
         [](auto& f) {
             // Kind 6 is liveAuction and is picked second, but the body reads [6,7]: the numbers
             // go out ascending.
             f.selectedMarketTypes = {OpenLeagueMarketType::phisically, OpenLeagueMarketType::liveAuction};
         },
         R"({"tipoMercato":[6,7],"eta":[16,99]})"},
        {"a place sends only its centre", [&](auto& f) { f.selectedPlace = place; },
         R"({"centroide":{"lat":45.46,"lon":9.19},"eta":[16,99]})"},
        {"equal players disabled is sent as 0",
         [](auto& f) { f.selectedEqualPlayer = LeaguesShowcaseEqualPlayersType::disabled; },
         R"({"eta":[16,99],"calciatoriUguali":0})"},
        {"Velandra, a matchday, sources and ages",
         [](auto& f) {
             // The choices combine in one body: ages replace the default 16 to 99 with 20 to 35,
             // and Velandra is written as 2.
             f.selectedGameType = LeagueType::velandra;
             f.selectedStartingDay = 5;
             f.selectedRankingSourceTypes = {OpenLeagueRankingSourceType::italy, OpenLeagueRankingSourceType::staff};
             f.selectedAgeRange = {20, 35};
         },
         R"({"eta":[20,35],"giornata":5,"tipoGioco":2,"fonteVoti":[1,3]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LeaguesShowcaseFilterDataModel filter;
        c.edit(filter);
        EXPECT_EQ(showcaseBodyText(filter), c.body);
    }
}

class ShowcaseListServiceTest : public ShowcaseScreenTest {
protected:
    // Blocks the test, not the main queue: the callback is delivered there while pumpUntil runs
    // it. If nothing arrives in time the expectation fails, and a made-up error is returned so
    // that callers can still inspect a result instead of an empty optional.
    fnd::Result<LeaguesShowcaseListService::ResponseModel> fetch(std::int64_t page = 1) {
        LeaguesShowcaseListService service(LeaguesShowcaseListService::listEndpoint, http::HTTPMethod::post);
        service.update(page, 10, LeaguesShowcaseListBodyRequest(LeaguesShowcaseFilterDataModel{}));
        // Empty means that no answer has come yet, which keeps a missing answer apart from a
        // failed one.
        std::optional<fnd::Result<LeaguesShowcaseListService::ResponseModel>> out;
        service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                        [&](fnd::Result<LeaguesShowcaseListService::ResponseModel> r) { out = std::move(r); });
        EXPECT_TRUE(pumpUntil([&] { return out.has_value(); }, 10));
        return out ? *out : fnd::Result<LeaguesShowcaseListService::ResponseModel>(fnd::Error("none", 0));
    }
};

TEST_F(ShowcaseListServiceTest, APageDecodesEveryFieldAndTravelsAsAPostWithItsQuery) {
    ShowcaseLeagueJson league;
    // Differs from the helper's default of 1, so the market kind checked below must come from this
    // reply.
    league.marketType = 6;
    answerPages(showcasePage(3, 1, {league.text()}));
    // Page 2 is asked for while the reply calls itself page 1 of 3. The two numbers differ, so the
    // model's page can be seen to come from the reply and the query's from the argument.
    auto result = fetch(2);
    ASSERT_TRUE(result.isSuccess()) << result.error().domain();
    ASSERT_TRUE(result.value().data);
    const auto& page = *result.value().data;
    EXPECT_EQ(page.totalPages, 3);
    EXPECT_EQ(page.currentPage, 1);
    ASSERT_EQ(page.leagues.size(), 1u);
    const auto& m = page.leagues[0];
    EXPECT_EQ(m.id, "s1");
    EXPECT_EQ(m.leagueId, 501);
    EXPECT_EQ(m.marketType, OpenLeagueMarketType::liveAuction);
    EXPECT_EQ(m.coordinate, (ui::LocationCoordinate2D{45.46, 9.19}));
    EXPECT_EQ(m.lineupStructure, (std::vector<std::int64_t>{3, 8, 8, 6}));
    // The half second must survive decoding; .5 is exact in a double, so plain equality holds.
    EXPECT_EQ(m.marketStartDate, 1700000000.5);
    EXPECT_EQ(m.gameType, LeagueType::classic);
    EXPECT_EQ(m.equalPlayersType, LeaguesShowcaseEqualPlayersType::enabled);
    EXPECT_EQ(m.rankingSourceType, OpenLeagueRankingSourceType::statistic);
    EXPECT_EQ(m.city, "milano");

    auto requests = pages();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // Compared as a map, so the order of the query's parameters does not matter, unlike the body's
    // text below.
    EXPECT_EQ(queryOf(requests[0]), (std::map<std::string, std::string>{{"page", "2"}, {"limit", "10"}}));
    EXPECT_EQ(requests[0].body, R"({"eta":[16,99]})");
}

// A sound league goes first in the page, so a decoder that skipped the faulty one would succeed
// with one row and fail this test.
TEST_F(ShowcaseListServiceTest, OneBadLeagueFailsTheWholePage) {
    struct Case {
        const char* name;
        std::function<void(ShowcaseLeagueJson&)> edit;
    };
    const std::vector<Case> cases = {
        {"market kind 5", [](auto& l) { l.marketType = 5; }},
        {"game type 0", [](auto& l) { l.gameType = 0; }},
        {"a centre without longitude", [](auto& l) { l.coordinate = R"({"lat":45.46})"; }},
        {"a text for a count", [](auto& l) { l.lineup = R"(["3"])"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowcaseLeagueJson good, bad;
        // A second identifier keeps the leagues distinct, leaving the edit as the page's one
        // defect.
        bad.id = "s2";
        c.edit(bad);
        answerPages(showcasePage(1, 1, {good.text(), bad.text()}));
        EXPECT_TRUE(fetch().isFailure());
    }
}

TEST_F(ShowcaseListServiceTest, AnEmptyPageDecodesAndNoPageOrSearchIsKept) {
    // Routed directly because answerPages sends no headers, and both replies here carry a
    // timestamp.
    server.route(showcasePath, Route(200, {{"timestamp", "1700000000"}}, showcasePage(0, 1, {}), "application/json"));
    auto result = fetch();
    ASSERT_TRUE(result.isSuccess());
    EXPECT_TRUE(result.value().data->leagues.empty());
    // A total of 0 beside page 1 is a valid empty result, not a decoding failure.
    EXPECT_EQ(result.value().data->totalPages, 0);

    server.route("/v3_lega/coordinate",
                 Route(200, {{"timestamp", "1700000000"}}, R"({"success":true,"update":true,"data":[]})", "application/json"));
    PlacesService places;
    places.body = PlacesService::Body(PlacesByTermRequest{"Rom"});
    bool answered = false;
    // The result itself is ignored; the test needs just the certainty that the search was answered
    // before storage is read.
    places.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                   [&](fnd::Result<PlacesService::ResponseModel>) { answered = true; });
    ASSERT_TRUE(pumpUntil([&] { return answered; }, 10));
    // Lets remaining work finish first, so a late write to storage would still be caught.
    settle();
    EXPECT_TRUE(storedKeys("ServiceStateObject").empty()) << "bodies vary under one URL: nothing is kept";
    EXPECT_FALSE(server.requests().front().hasHeader("state"));
}

} // namespace
} // namespace drovo::test
