// The league data endpoints: addresses, methods, queries and header sets as
// built, the "state" each sends from the stored versions, and, against the
// loopback server, the team list filed under the league of its own request.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "Core/Network/Services/Content/ChampionshipsService.hpp"
#include "Core/Network/Services/Content/CitiesService.hpp"
#include "Core/Network/Services/Content/SponsorService.hpp"
#include "Core/Network/Services/League/CompetitionBattleRoyaleService.hpp"
#include "Core/Network/Services/League/CompetitionDetailService.hpp"
#include "Core/Network/Services/League/LeagueCheckService.hpp"
#include "Core/Network/Services/League/LeagueOptionsService.hpp"
#include "Core/Network/Services/League/LeagueProfileService.hpp"
#include "Core/Network/Services/League/LeagueTeamsService.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "NetworkTestSupport.hpp"
#include "support/ServerConfiguration.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

class LeagueServicesTest : public NetworkTest {
protected:
    // The main host plus the three data-set addresses.
    void setDataSets(bool withAddresses) {
        ServerConfigurationEntries entries;
        auto add = [&](const char* code, const std::string& value) { entries.emplace_back(code, value); };
        add("host", server.url("/"));
        if (withAddresses) {
            add("campionati", server.url("/data/campionati.json"));
            add("province", server.url("/data/province.json"));
            add("sponsor", server.url("/data/sponsor.json"));
        }
        applyServerConfiguration(entries);
    }
    static void storeStamps(std::int64_t league, double profilo, double rose, double opzioni) {
        auto stamps = std::make_shared<RLM_DrovoUpdateCheck>();
        stamps->id_lega = league;
        stamps->profilo = profilo;
        stamps->rose = rose;
        stamps->opzioni = opzioni;
        RealmManager::shared().saveObject(stamps);
    }
    static void storeLoginOfLeague(std::int64_t league) {
        ASSERT_TRUE(RLM_Login::replace(1, "mario", "user-tok", "sb"));
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        auto login = RLM_Login::current(realm);
        RealmManager::updateFields(*realm, [&] {
            login->id_lega = league;
            login->legatoken = "stored-league-token";
        });
    }
    template <class Service>
    static std::optional<std::string> sentState(const Service& service) {
        auto built = service.makeURLRequest();
        EXPECT_TRUE(built.isSuccess());
        if (!built.isSuccess()) return std::nullopt;
        return built.value().value("state");
    }
};

struct Expected {
    std::string url;
    std::string method;
    std::optional<std::string> query;
    http::CachePolicy policy;
    bool authenticated;
};

template <class Service>
void expectBuilt(const Service& service, const Expected& expected, const char* name) {
    SCOPED_TRACE(name);
    auto built = service.makeURLRequest();
    ASSERT_TRUE(built.isSuccess()) << built.error().domain();
    const auto& request = built.value();
    auto url = request.urlString();
    EXPECT_EQ(url.substr(0, url.find('?')), expected.url);
    EXPECT_EQ(request.url()->query(), expected.query);
    EXPECT_EQ(request.httpMethod(), expected.method);
    EXPECT_FALSE(request.httpBody());
    EXPECT_EQ(request.cachePolicy(), expected.policy);
    EXPECT_EQ(request.timeoutInterval(), 60);
    EXPECT_EQ(request.allHTTPHeaderFields().contains("app_key"), expected.authenticated);
    EXPECT_EQ(request.allHTTPHeaderFields().contains("lega_token"), expected.authenticated);
}

TEST_F(LeagueServicesTest, EndpointTable) {
    setDataSets(true);
    storeLoginOfLeague(12);
    const auto main = server.url("/");
    const auto reload = http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData;
    const auto normal = http::CachePolicy::useProtocolCachePolicy;
    expectBuilt(ChampionshipsService(), {server.url("/data/campionati.json"), "GET", std::nullopt, reload, false},
                "championships");
    expectBuilt(CitiesService(), {server.url("/data/province.json"), "GET", std::nullopt, reload, false}, "cities");
    expectBuilt(SponsorService(), {server.url("/data/sponsor.json"), "GET", std::nullopt, reload, false}, "sponsors");
    expectBuilt(LeagueCheckService(), {main + "v1_lega/update", "GET", std::nullopt, normal, true}, "league check");
    expectBuilt(LeagueTeamsService(), {main + "v1_lega/squadre", "GET", std::nullopt, normal, true}, "teams");
    expectBuilt(LeagueOptionsService(), {main + "v1_lega/opzioni", "GET", std::nullopt, normal, true}, "options");
    expectBuilt(LeagueProfileService(), {main + "v1_lega/profilo", "GET", std::nullopt, normal, true}, "profile");
    expectBuilt(CompetitionDetailService(31, ""),
                {main + "v2_legaCompetizioni/completa", "GET", std::string("id=31"), normal, true}, "detail");
    expectBuilt(CompetitionBattleRoyaleService(32, ""),
                {main + "v2_LegaCompetizioni/VNP", "GET", std::string("id=32"), normal, true}, "battle royale");
    expectBuilt(CompetitionDetailService(), {main + "v2_legaCompetizioni/completa", "GET", std::nullopt, normal, true},
                "detail without query");
}

TEST_F(LeagueServicesTest, DataSetWithoutAddressFailsAsUnusableURL) {
    setDataSets(false);
    auto built = ChampionshipsService().makeURLRequest();
    ASSERT_TRUE(built.isFailure());
    EXPECT_EQ(built.error().domain(), "URL not valid: ");
    EXPECT_EQ(built.error().code(), 404);
}

TEST_F(LeagueServicesTest, LeagueTokenOfTheServiceOrOfTheLogin) {
    setDataSets(true);
    storeLoginOfLeague(12);
    LeagueCheckService check;
    EXPECT_EQ(check.headers().at("lega_token"), "stored-league-token");
    check.token = "own";
    EXPECT_EQ(check.headers().at("lega_token"), "own");

    auto entry = std::make_shared<RLM_Drovo>();
    entry->id = 40;
    entry->token = "entry-token";
    auto teams = LeagueTeamsService::forLeague(entry.get());
    EXPECT_EQ(teams.leagueId, 40);
    EXPECT_EQ(teams.headers().at("lega_token"), "entry-token");
    auto current = LeagueTeamsService::forLeague(nullptr);
    EXPECT_EQ(current.leagueId, 12) << "the stored login's league";
    EXPECT_EQ(current.headers().at("lega_token"), "stored-league-token");
}

TEST_F(LeagueServicesTest, LeagueVersionsGoInState) {
    setDataSets(true);
    storeLoginOfLeague(12);
    storeStamps(12, 12.5, 7.9, 3);
    storeStamps(40, 100, 200, 300);

    LeagueProfileService profile;
    EXPECT_EQ(sentState(profile), "12") << "current league, fraction dropped";
    profile.currentLeagueIdentifier = 40;
    EXPECT_EQ(sentState(profile), "100");
    EXPECT_EQ(sentState(LeagueTeamsService(0, "")), "7");
    EXPECT_EQ(sentState(LeagueTeamsService(40, "")), "200");
    LeagueOptionsService options;
    EXPECT_EQ(sentState(options), "3");
    options.currentLeagueIdentifier = 40;
    EXPECT_EQ(sentState(options), "300");
}

TEST_F(LeagueServicesTest, WithoutUsableVersionTheCachedStampIsSent) {
    setDataSets(true);
    storeLoginOfLeague(12);
    LeagueProfileService profile;
    profile.currentLeagueIdentifier = 41; // no versions stored
    EXPECT_EQ(sentState(profile), std::nullopt);
    storeState(server.url("/") + "v1_lega/profilo", 42.9, "{}");
    EXPECT_EQ(sentState(profile), "42");

    // Zero, negative, infinite or too large for a 64-bit integer: never sent, the cached stamp is.
    for (double stamp : {0.0, -5.0, std::numeric_limits<double>::infinity(), 1e19}) {
        storeStamps(41, stamp, stamp, stamp);
        EXPECT_EQ(sentState(profile), "42") << stamp;
    }
    storeStamps(41, 9, 0, 0);
    EXPECT_EQ(sentState(profile), "9");
}

TEST_F(LeagueServicesTest, CompetitionStampsGoInState) {
    setDataSets(true);
    CompetitionDetailService detail(31, "");
    EXPECT_EQ(sentState(detail), std::nullopt) << "nothing stored, nothing cached";
    auto url = detail.makeURLRequest().value().urlString();
    storeState(url, 42, "{}");
    EXPECT_EQ(sentState(detail), "42") << "not stored: the cached reply's stamp of the same address";

    auto stored = std::make_shared<RLM_CompetizioniDettaglio>();
    stored->id = 31;
    stored->state = 77.5;
    RealmManager::shared().saveObject(stored);
    EXPECT_EQ(sentState(detail), "77");
    EXPECT_EQ(sentState(CompetitionDetailService(32, "")), std::nullopt) << "another competition";

    CompetitionBattleRoyaleService royale(31, "");
    EXPECT_EQ(sentState(royale), std::nullopt) << "the detail's stamp is not the battle royale's";
    auto days = std::make_shared<RLM_Competizioni_BattleRoyale>();
    days->competitionId = 31;
    days->state = 5;
    RealmManager::shared().saveObject(days);
    EXPECT_EQ(sentState(royale), "5");
}

TEST_F(LeagueServicesTest, UnusableBaseAddressNamesTheWholeText) {
    setHosts("http://exa mple/", std::nullopt);
    auto built = LeagueProfileService().makeURLRequest();
    ASSERT_TRUE(built.isFailure());
    EXPECT_EQ(built.error().domain(), "URL not valid: http://exa mple/v1_lega/profilo");
    EXPECT_EQ(built.error().code(), 404);
}

const char* kTeams = R"({"success":true,"update":true,"state":3,"data":[
  {"id":7,"idu":3,"n":"Rossi FC","nu":"mario","l":"x.png","m":"m.png","ms":"","cal":"1;2","cs":"5;7","c":true,
   "st":"ok","cr":120,"d":"A","all":[{"id":345,"t":0,"nl":true,"n":"Anna"}]}]})";

TEST_F(LeagueServicesTest, TeamListsOfTwoLeaguesLoadingAtOnceKeepTheirLeague) {
    setDataSets(true);
    Route slow(200, {}, kTeams, "application/json");
    slow.delaySeconds = 0.2;
    server.route("/v1_lega/squadre", slow);

    std::vector<fnd::Result<LeagueTeamsService::ResponseModel>> results;
    auto queue = dispatch::Queue::global(dispatch::QoS::utility);
    // Both requests are under way before either answer is decoded.
    LeagueTeamsService(40, "a").request(queue, dispatch::Queue::main(), [&](auto r) { results.push_back(r); });
    LeagueTeamsService(41, "b").request(queue, dispatch::Queue::main(), [&](auto r) { results.push_back(r); });
    ASSERT_TRUE(pumpUntil([&] { return results.size() == 2; }));

    std::set<std::int64_t> leagues;
    for (const auto& result : results) {
        ASSERT_TRUE(result.isSuccess()) << result.error().domain();
        ASSERT_TRUE(result.value().data);
        ASSERT_EQ(result.value().data->size(), 1u);
        leagues.insert(result.value().data->front()->id_lega());
        EXPECT_EQ(result.value().state, 3);
    }
    EXPECT_EQ(leagues, (std::set<std::int64_t>{40, 41}));
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    std::set<std::string> tokens{sent[0].header("lega_token"), sent[1].header("lega_token")};
    EXPECT_EQ(tokens, (std::set<std::string>{"a", "b"}));
}

TEST_F(LeagueServicesTest, TeamListFailsWholeOnABadTeam) {
    setDataSets(true);
    server.route("/v1_lega/squadre",
                 Route(200, {}, R"({"success":true,"update":true,"data":[{"id":"seven"}]})", "application/json"));
    auto bad = run(LeagueTeamsService(40, ""));
    ASSERT_TRUE(bad && bad->isFailure());
    EXPECT_EQ(bad->error().code(), 4864);
    EXPECT_FALSE(RLM_Fantasquadre::find(7));
}

TEST_F(LeagueServicesTest, DataSetDecodesBareListOfRecords) {
    setDataSets(true);
    server.route(
        "/data/campionati.json",
        Route(200, {}, R"([{"id_camp":1,"camp":"Serie A","nazione":"IT","sigla":"SA","logo":"a.png"}])", "application/json"));
    auto result = run(ChampionshipsService());
    ASSERT_TRUE(result && result->isSuccess()) << result->error().domain();
    ASSERT_EQ(result->value().size(), 1u);
    EXPECT_EQ(result->value()[0]->camp(), "Serie A");
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].hasHeader("app_key"));
}

} // namespace
