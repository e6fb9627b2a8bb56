// The unavailable-players file through its repository: the configured
// address with both placeholders filled wherever they stand, no header of the
// main back-end, typed clubs and players, and every failure as one value.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MedicalUnavailablePlayersNetworkRepository.hpp"
#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check_Data.hpp"
#include "Platform/Rx/Observable.hpp"
#include "support/ServerConfiguration.hpp"

namespace drovo::test {
namespace {

// Runs the repository against the local test server. SetUp stores the address template and two
// tokens, a test registers its answer at path, and fetch then subscribes, waits and hands back the
// one emitted Result. The route has to stand before fetch is called, and the day and season that
// fetch sets have to agree with path.
class UnavailablePlayersFeedTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        // Both placeholders occur twice, so filling just the first of each would ask for an
        // address other than path and miss the route.
        useTemplate(server.url("/medical/{seasonId}/{matchDay}/{seasonId}-{matchDay}.json"));
        // Both tokens are stored so that the later check for absent headers means something: a
        // session without tokens would have none to leak.
        UserSessionManager::shared().setToken("user-token");
        storeLogin("league-token", "jwt");
    }

    // Passing nullopt leaves the ps_indisponibili entry out altogether, which is a different case
    // from a present but odd address.
    void useTemplate(std::optional<std::string> address) {
        ServerConfigurationEntries entries{{"host", server.url("/")}};
        if (address) entries.emplace_back("ps_indisponibili", *address);
        applyServerConfiguration(entries);
    }

    // The one value the repository's stream emits for matchday 12 of season 24.
    std::optional<fnd::Result<std::vector<UnavailableLineups>>> fetch() {
        UnavailableLineupsService service;
        service.day = 12;
        service.seasonId = 24;
        MedicalUnavailablePlayersNetworkRepository repository(service);
        std::vector<fnd::Result<std::vector<UnavailableLineups>>> values;
        auto subscription = repository.unavailableLineups().subscribe(
            [&](const fnd::Result<std::vector<UnavailableLineups>>& value) { values.push_back(value); });
        // An empty optional means that nothing was emitted while pumping, which keeps silence
        // apart from an emitted failure.
        if (!pumpUntil([&] { return !values.empty(); })) return std::nullopt;
        // Draining the queue gives a second value the chance to arrive, otherwise the count below
        // could pass too early.
        dispatch::TestMode::runUntilIdle();
        EXPECT_EQ(values.size(), 1u);
        subscription.dispose();
        return values.front();
    }

    // The template from SetUp with season 24 and matchday 12 filled in.
    const std::string path = "/medical/24/12/24-12.json";
};

TEST_F(UnavailablePlayersFeedTest, EveryPlaceholderIsFilledAndNoMainHeaderIsSent) {
    // The first club has one filled list and one null list, the second has none of the list keys,
    // so both forms of absence are covered.
    server.route(path, Route(200, {},
                             R"([{"teamId":5,"teamName":"Inter","teamLogo":"i.png","teamLogoDark":"i-d.png",)"
                             R"("doubts":[{"id":7,"name":"Rossi","shortText":"Dubbio","text":"In dubbio per domenica"}],)"
                             R"("disqualifieds":null},)"
                             R"({"teamId":6,"teamName":"Milan","teamLogo":"m.png","teamLogoDark":"m-d.png"}])",
                             "application/json"));
    auto result = fetch();
    // The message is evaluated just when the assertion fails, so error() is not read from a
    // successful result.
    ASSERT_TRUE(result && result->isSuccess()) << (result ? result->error().domain() : "no value");
    const auto& clubs = result->value();
    ASSERT_EQ(clubs.size(), 2u);
    EXPECT_EQ(clubs[0].teamName, "Inter");
    EXPECT_EQ(clubs[0].teamLogoDark, "i-d.png");
    EXPECT_EQ(clubs[0].doubts, (std::vector<Unavailable>{{7, "Rossi", "Dubbio", "In dubbio per domenica"}}));
    EXPECT_TRUE(clubs[0].disqualifieds.empty()) << "null is an empty list";
    EXPECT_TRUE(clubs[1].doubts.empty() && clubs[1].disqualifieds.empty() && clubs[1].unavailables.empty() &&
                clubs[1].cautioneds.empty())
        << "a club with only its own keys";

    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].path, path);
    for (const char* name : {"app_key", "user_token", "lega_token", "Authorization"})
        EXPECT_FALSE(sent[0].hasHeader(name)) << name;
}

TEST_F(UnavailablePlayersFeedTest, FailuresComeAsOneValue) {
    struct Case {
        std::string name;
        std::string body;
        std::optional<std::string> domain;
    };
    // A case without a domain asks for a failure of whatever text; the empty list is well-formed
    // JSON and still has to fail, with its own message.
    const std::vector<Case> cases{
        {"an empty file", "[]", std::string("Errore nella ricezione dei dati")},
        {"a club without its dark logo", R"([{"teamId":5,"teamName":"Inter","teamLogo":"i.png"}])", std::nullopt},
        {"a player without his short text",
         R"([{"teamId":5,"teamName":"Inter","teamLogo":"i.png","teamLogoDark":"d.png",)"
         R"("cautioneds":[{"id":7,"name":"Rossi","text":"Diffidato"}]}])",
         std::nullopt},
        {"an envelope instead of the bare list", R"({"success":true,"data":[]})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route(path, Route(200, {}, c.body, "application/json"));
        auto result = fetch();
        ASSERT_TRUE(result);
        ASSERT_TRUE(result->isFailure());
        if (c.domain) {
            EXPECT_EQ(result->error().domain(), *c.domain);
        }
    }
}

TEST_F(UnavailablePlayersFeedTest, AddressesFromTheTemplate) {
    UnavailableLineupsService service;
    service.day = 12;
    service.seasonId = 24;
    useTemplate("https://feed.example/{matchDay}/{matchDay}/{seasonId}.json?s={seasonId}");
    // The same service object gives a new address after each useTemplate, so url() has to read the
    // configuration when it is called.
    EXPECT_EQ(service.url(), "https://feed.example/12/12/24.json?s=24");
    useTemplate("https://feed.example/unavailable.json");
    EXPECT_EQ(service.url(), "https://feed.example/unavailable.json") << "a template without placeholders";
    useTemplate(std::nullopt);
    EXPECT_EQ(service.url(), "");
    auto result = fetch();
    ASSERT_TRUE(result && result->isFailure());
    EXPECT_EQ(result->error().domain(), "URL not valid: ");
    // A count of zero shows that the failure arises before anything is sent.
    EXPECT_EQ(server.requestCount(), 0u);
}

} // namespace
} // namespace drovo::test
