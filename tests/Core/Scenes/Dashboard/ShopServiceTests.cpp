// The shop link service against a loopback back-end: the path of each
// action, the main back-end's headers, the payload's required address, and
// the store's trophies page built from its setting.
#include <gtest/gtest.h>

#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Scenes/Shared/Shop/ShopService.hpp"

namespace drovo::test {

// Runs the shop link service against the loopback server: a test registers JSON answers, runs the
// service, then compares the decoded link and the request the server recorded. The trophies page
// test makes no request; it works from the main bundle's store host setting, which it replaces as
// it goes.
class ShopServiceTest : public NetworkTest {
protected:
    // Paths are passed without their leading slash, so "v4_LegaSquadra/Shop" is served at
    // "/v4_LegaSquadra/Shop", the form in which the recorded requests carry it.
    void answer(const std::string& path, const std::string& body) {
        server.route("/" + path, Route(200, {}, body, "application/json"));
    }
};

TEST_F(ShopServiceTest, EachActionAsksForItsLinkWithTheMainHeaders) {
    // The two tokens have different values, so swapping the user_token and lega_token headers
    // would show.
    storeLogin("league-token", "jwt");
    UserSessionManager::shared().setToken("session-token");
    answer("v4_LegaSquadra/Carrello", R"({"success":true,"data":{"uri":"https://shop.example/cart?u=1"}})");
    answer("v4_LegaSquadra/Shop", R"({"success":true,"data":{"uri":"https://shop.example/"}})");
    struct Case {
        DashboardShirtAction action;
        const char* path;
        const char* uri;
    };
    const Case cases[] = {{DashboardShirtAction::buy, "/v4_LegaSquadra/Carrello", "https://shop.example/cart?u=1"},
                          {DashboardShirtAction::goToStore, "/v4_LegaSquadra/Shop", "https://shop.example/"},
                          {DashboardShirtAction::goToTrophyStore, "/v4_LegaSquadra/Shop", "https://shop.example/"}};
    // Running total over the cases. The last two ask for the same path, so an answer taken from a
    // cache would leave the count at 2 where 3 is expected.
    std::size_t requests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ShopService service(c.action, http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData);
        auto request = service.makeURLRequest();
        ASSERT_TRUE(request.isSuccess());
        EXPECT_EQ(request.value().cachePolicy(), http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData);
        EXPECT_EQ(request.value().timeoutInterval(), 60);

        auto result = run(service);
        ASSERT_TRUE(result);
        ASSERT_TRUE(result->isSuccess()) << result->error().domain();
        ASSERT_TRUE(result->value().data);
        EXPECT_EQ(result->value().data->uri, c.uri);

        ASSERT_EQ(server.requestCount(), ++requests);
        const auto recorded = server.requests().back();
        EXPECT_EQ(recorded.method, "GET");
        EXPECT_EQ(recorded.path, c.path);
        EXPECT_EQ(recorded.header("app_key"), testAppKey);
        EXPECT_EQ(recorded.header("user_token"), "session-token");
        EXPECT_EQ(recorded.header("lega_token"), "league-token");
    }
}

TEST_F(ShopServiceTest, APayloadWithoutTheAddressFails) {
    // The address is under "url", not "uri". Status 200 and "success":true do not make up for
    // that.
    answer("v4_LegaSquadra/Carrello", R"({"success":true,"data":{"url":"https://shop.example/"}})");
    auto result = run(ShopService(DashboardShirtAction::buy, http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isFailure());
}

TEST_F(ShopServiceTest, TheTrophiesPageIsOnTheConfiguredStoreHost) {
    EXPECT_FALSE(ShopService::trophyStoreURL()) << "no host configured";
    fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{ShopService::storeHostKey, "store.example.it"}}));
    auto url = ShopService::trophyStoreURL();
    ASSERT_TRUE(url);
    EXPECT_EQ(url->absoluteString(), "https://store.example.it/prodotti/coppa");
    // A space in the host and a port that is no number: no address can be built, so the result is
    // empty rather than a broken link.
    fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{ShopService::storeHostKey, "bad host:x"}}));
    EXPECT_FALSE(ShopService::trophyStoreURL());
}

} // namespace drovo::test
