// Endpoint defaults, back-end addresses and header sets, and the URL request
// as the builder makes it (before anything goes on the wire).
#include <gtest/gtest.h>

#include "Core/Network/ErrorItem.hpp"
#include "NetworkTestSupport.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

class EndpointTest : public NetworkTest {};

TEST_F(EndpointTest, MainServiceDefaults) {
    UserSessionManager::shared().setToken("user-secret");
    storeLogin("league-secret", "jwt-secret");
    TeamService service;
    auto built = service.makeURLRequest();
    ASSERT_TRUE(built.isSuccess());
    const auto& request = built.value();
    EXPECT_EQ(request.urlString(), server.url("/") + "v1_squadre/squadra");
    EXPECT_EQ(request.httpMethod(), "GET");
    EXPECT_FALSE(request.httpBody());
    EXPECT_FALSE(request.url()->query());
    EXPECT_EQ(request.allHTTPHeaderFields().all(),
              (std::map<std::string, std::string>{
                  {"app_key", testAppKey}, {"user_token", "user-secret"}, {"lega_token", "league-secret"}}));
    EXPECT_EQ(request.cachePolicy(), http::CachePolicy::useProtocolCachePolicy);
    EXPECT_EQ(request.timeoutInterval(), 60);
    EXPECT_EQ(service.state(), 0);
    EXPECT_TRUE(service.shouldCacheDataResponse());
    EXPECT_TRUE(service.shouldRecordError(fnd::Error("x", 1)));
    EXPECT_EQ(service.realmObject(ResponseWrapper<SampleTeam>{}), nullptr);
    EXPECT_TRUE(service.realmObjects(ResponseWrapper<SampleTeam>{}).empty());
    EXPECT_FALSE(service.fallbackResponse());
    static_assert(std::is_void_v<TeamService::ErrorResponseType>);
}

TEST_F(EndpointTest, MarketsServiceDefaults) {
    UserSessionManager::shared().setToken("user-secret");
    storeLogin("league-secret", "jwt-secret");
    MarketService service;
    auto built = service.makeURLRequest();
    ASSERT_TRUE(built.isSuccess());
    const auto& request = built.value();
    EXPECT_EQ(request.urlString(), server.url("/ms/") + "market/v1/token/action/purchase/");
    EXPECT_EQ(request.httpMethod(), "POST");
    EXPECT_FALSE(request.httpBody());
    EXPECT_EQ(request.allHTTPHeaderFields().all(),
              (std::map<std::string, std::string>{{"app_key", testAppKey}, {"Authorization", "Bearer jwt-secret"}}));
    EXPECT_EQ(request.cachePolicy(), http::CachePolicy::useProtocolCachePolicy);
    EXPECT_EQ(request.timeoutInterval(), 60);
    EXPECT_TRUE(service.shouldCacheDataResponse());
    static_assert(std::is_same_v<MarketService::ErrorResponseType, ErrorItem>);
}

TEST_F(EndpointTest, HeaderSetsWithoutLoginOrTokens) {
    TeamService main;
    MarketService markets;
    EXPECT_EQ(main.headers(), (NetworkHeaders{{"app_key", testAppKey}}));
    EXPECT_EQ(markets.headers(), (NetworkHeaders{{"app_key", testAppKey}}));

    storeLogin("", "");
    UserSessionManager::shared().setToken("u");
    EXPECT_EQ(main.headers(), (NetworkHeaders{{"app_key", testAppKey}, {"user_token", "u"}, {"lega_token", ""}}));
    EXPECT_EQ(markets.headers(), (NetworkHeaders{{"app_key", testAppKey}, {"Authorization", "Bearer "}}));

    ConfigurableService own;
    own.leagueToken = "own-league";
    EXPECT_EQ(own.headers().at("lega_token"), "own-league");
}

TEST_F(EndpointTest, BaseAddresses) {
    setHosts(std::nullopt, std::nullopt);
    EXPECT_EQ(TeamService().url(), server.url("/base/") + "v1_squadre/squadra") << "BASE_HOST without \"host\"";
    EXPECT_EQ(MarketService().url(), "market/v1/token/action/purchase/");
    setHosts(std::string(), std::string());
    EXPECT_EQ(TeamService().url(), server.url("/base/") + "v1_squadre/squadra") << "an empty \"host\"";
    EXPECT_EQ(MarketService().url(), "market/v1/token/action/purchase/") << "no fallback for the markets host";
    setHosts("http://h.example/api", "http://m.example");
    EXPECT_EQ(TeamService().url(), "http://h.example/apiv1_squadre/squadra") << "nothing is repaired";
    EXPECT_EQ(MarketService().url(), "http://m.examplemarket/v1/token/action/purchase/");
}

TEST_F(EndpointTest, UnusableURLFailsBeforeAnythingElseIsRead) {
    ConfigurableService service;
    for (std::string text : {"", "http://exa mple.com/\x01"}) {
        service.urlText = text;
        auto built = service.makeURLRequest();
        ASSERT_TRUE(built.isFailure()) << text;
        EXPECT_EQ(built.error().domain(), "URL not valid: " + text);
        EXPECT_EQ(built.error().code(), 404);
        EXPECT_TRUE(built.error().userInfo().empty());
    }
}

TEST_F(EndpointTest, BodyFieldsAndServiceHeaders) {
    ConfigurableService service;
    service.body = LoginBody{"mario", "pw"};
    auto built = service.makeURLRequest();
    ASSERT_TRUE(built.isSuccess());
    std::string expected = R"({"username":"mario","password":"pw"})";
    EXPECT_EQ(http::toString(*built.value().httpBody()), expected);
    EXPECT_EQ(built.value().value("Content-Type"), "application/json");
    EXPECT_EQ(built.value().value("Content-Lenght"), std::to_string(expected.size()));

    service.extraHeaders = {{"Content-Type", "text/plain"}};
    service.httpMethod = http::HTTPMethod::delete_;
    built = service.makeURLRequest();
    ASSERT_TRUE(built.isSuccess());
    EXPECT_EQ(built.value().value("Content-Type"), "text/plain") << "the service's field replaces the body's";
    EXPECT_EQ(built.value().httpMethod(), "DELETE");
    EXPECT_TRUE(built.value().httpBody()) << "a DELETE keeps its body";
}

TEST_F(EndpointTest, QueryParametersTravelInTheURL) {
    ConfigurableService service;
    service.httpMethod = http::HTTPMethod::post;
    service.body = LoginBody{"a", "b"};
    service.query = SearchQuery{"rossi & c", 2, true, {"P", "D"}, std::nullopt};
    auto built = service.makeURLRequest();
    ASSERT_TRUE(built.isSuccess());
    EXPECT_EQ(built.value().url()->query(), "live=true&page=2&q=rossi%20%26%20c&roles%5B%5D=P&roles%5B%5D=D");
    EXPECT_TRUE(built.value().httpBody());
}

TEST_F(EndpointTest, StateHeader) {
    struct Case {
        double own;
        std::optional<double> stored;
        std::optional<std::string> sent;
    };
    const Case cases[] = {
        {0, std::nullopt, std::nullopt},  {0, 1234.9, "1234"},      {7, 9, "7"},          {-3, 9, "9"},
        {12.75, std::nullopt, "12"},      {0.5, std::nullopt, "0"}, {0, 0, std::nullopt}, {0, -5, std::nullopt},
        {0, 1700000000.75, "1700000000"},
    };
    ConfigurableService service;
    const std::string url = service.url();
    for (const auto& c : cases) {
        auto realm = RealmManager::shared().realm();
        RealmManager::shared().deleteAll<ServiceStateObject>(realm);
        if (c.stored) storeState(url, *c.stored, "{}");
        service.ownState = c.own;
        auto built = service.makeURLRequest();
        ASSERT_TRUE(built.isSuccess());
        EXPECT_EQ(built.value().value("state"), c.sent) << c.own << " / " << c.stored.value_or(-999);
    }
}

TEST_F(EndpointTest, StoredStateIsLookedUpWithTheQuery) {
    ConfigurableService service;
    service.query = SearchQuery{"a", 1, false, {}, std::nullopt};
    auto first = service.makeURLRequest().value();
    storeState(first.urlString(), 55, "{}");
    EXPECT_EQ(service.makeURLRequest().value().value("state"), "55");
    service.query->page = 2;
    EXPECT_FALSE(service.makeURLRequest().value().value("state"));
}

TEST_F(EndpointTest, PolicyAndTimeout) {
    ConfigurableService service;
    service.policy = http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData;
    service.timeout = 12.5;
    auto built = service.makeURLRequest().value();
    EXPECT_EQ(built.cachePolicy(), http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData);
    EXPECT_EQ(built.timeoutInterval(), 12.5);
}

TEST(AsDictionary, OnlyObjectsGiveParameters) {
    EXPECT_TRUE(asDictionary(std::vector<std::int64_t>{1, 2}).empty());
    EXPECT_TRUE(asDictionary(std::int64_t{3}).empty());
    EXPECT_TRUE(asDictionary(std::string("x")).empty());
    SampleTeam team{"t", {Player{1, "a", std::nullopt}}};
    auto map = asDictionary(team);
    ASSERT_TRUE(map.count("players"));
    const auto* players = map.at("players").asArray();
    ASSERT_TRUE(players && players->size() == 1);
    EXPECT_TRUE((*players)[0].asObject());
    EXPECT_FALSE((*players)[0].asObject()->count("ruolo")) << "absent optionals are left out";
}

} // namespace
