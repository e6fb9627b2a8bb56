// The season's own records as the application reads them, each through its
// own endpoint and decoder: the players' ages from their birth dates, the
// standard hub's top players from the free agents at their quotations, a
// passphrase read back, a what-if with a player off, line-ups only in the
// league's modules, and the credits list's administrators' column and names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "ContractTestSupport.hpp"
#include "Core/Network/Services/League/LeagueProfileService.hpp"
#include "Core/Network/Services/Players/PlayersService.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/CreateLeague/Passphrase/PassphraseCreateService.hpp"
#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Core/Scenes/Players/FootType.hpp"
#include "Core/Scenes/SetLineup/Services/SaveFormationService.hpp"
#include "Core/Scenes/SetLineup/Services/ViewFormationService.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResultService.hpp"
#include "Core/Scenes/Teams/Credits/CreditsServices.hpp"
#include "Core/Scenes/Teams/Edit/TeamEditServices.hpp"

namespace drovo::test {
namespace {

using namespace contract;
using nlohmann::json;
using sample::SampleBackend;

// Whole years from a "YYYY-MM-DD..." birth date to a moment (epoch milliseconds).
int ageAt(const std::string& birth, std::int64_t at) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(birth.c_str(), "%d-%d-%d", &y, &m, &d) != 3) return -1;
    const std::time_t seconds = static_cast<std::time_t>(at / 1000);
    std::tm now{};
    gmtime_r(&seconds, &now);
    return now.tm_year + 1900 - y - (m > now.tm_mon + 1 || (m == now.tm_mon + 1 && d > now.tm_mday) ? 1 : 0);
}

template <class Service>
typename Service::ResponseModel decoded(SampleBackend& backend, const Service& service, Host host = Host::main) {
    const auto sent = send(backend, service, host, {});
    auto reply = service.decodeResponse(sent.body);
    EXPECT_TRUE(reply.isSuccess()) << sent.target << ": " << excerpt(sent.body);
    return reply.isSuccess() ? reply.value() : typename Service::ResponseModel{};
}

// The card counts a player's years to today: the list's age ("e") is the
// same count, to the demo's today (the current matchday); the birth date
// reads as the server's date-time and the foot as a foot the card names.
TEST(SeasonRecordsContract, EachPlayersAgeIsTheYearsFromHisBirthToTheDemosToday) {
    SampleBackend backend;
    const auto players = decoded(backend, PlayersService{});
    ASSERT_TRUE(players.data);
    ASSERT_EQ(players.data->size(), backend.season().players().size());
    const auto today = backend.season().dayStart(sample::Season::currentDay);
    int under = 0, grown = 0;
    for (const auto& p : *players.data) {
        const int age = ageAt(p->d_n(), today);
        EXPECT_EQ(p->e(), age) << p->n() << " born " << p->d_n();
        EXPECT_EQ(p->d_n().size(), 19u) << p->d_n();
        EXPECT_EQ(p->d_n().substr(10), "T00:00:00") << p->d_n();
        EXPECT_FALSE(p->ageText().empty()) << p->n() << " born " << p->d_n();
        EXPECT_TRUE(footTypeFromRaw(p->pie())) << p->n() << "'s foot \"" << p->pie() << "\"";
        grown += p->e() >= 28;
        under += p->e() < 21;
    }
    EXPECT_GT(grown, 0);
    EXPECT_GT(under, 0) << "the youngest are under 21";
    EXPECT_LT(under, static_cast<int>(players.data->size()) / 4) << "only the youngest";
}

TEST(SeasonRecordsContract, TheStandardHubsTopPlayersAreTheBestFreeAgentsOfEachRoleAtTheirQuotations) {
    SampleBackend backend;
    std::string marketId;
    const auto page = json::parse(send(backend, MarketsListService(MarketsListType::current, "A"), Host::markets, {}).body);
    for (const auto& m : page.value("mkts", json::array()))
        if (m.value("mType", 0) == static_cast<int>(MarketsType::standard))
            marketId = m["id"].is_string() ? m["id"].get<std::string>() : m["id"].dump();
    ASSERT_FALSE(marketId.empty());
    const auto dto = decoded(backend, MarketsPlayStandardItemService("A", marketId), Host::markets);
    const MarketsPlayStandardItem item(dto);
    ASSERT_FALSE(item.topPlayers.empty());

    std::set<int> rostered;
    for (const auto& team : backend.season().league(7)->teams) rostered.insert(team.roster.begin(), team.roster.end());
    std::string lastRole;
    std::int64_t lastQuotation = 0;
    std::set<std::string> roles;
    for (const auto& top : item.topPlayers) {
        const auto* p = backend.season().player(static_cast<int>(top.id));
        ASSERT_TRUE(p) << top.id;
        EXPECT_FALSE(rostered.count(p->id)) << p->name << " is on a roster";
        EXPECT_EQ(top.quotation, p->quotation) << p->name << ": the current quotation, not a purchase price";
        if (p->classicRole == lastRole) {
            EXPECT_LE(top.quotation, lastQuotation) << "best first within " << lastRole;
        } else {
            EXPECT_TRUE(roles.insert(p->classicRole).second) << "one group a role";
        }
        lastRole = p->classicRole;
        lastQuotation = top.quotation;
    }
    EXPECT_EQ(roles, (std::set<std::string>{"P", "D", "C", "A"}));
    for (const auto& p : backend.season().players()) {
        if (rostered.count(p.id)) continue;
        std::int64_t lowestListed = 1 << 30;
        for (const auto& top : item.topPlayers)
            if (backend.season().player(static_cast<int>(top.id))->classicRole == p.classicRole)
                lowestListed = std::min(lowestListed, top.quotation);
        const bool listed =
            std::any_of(item.topPlayers.begin(), item.topPlayers.end(), [&](const auto& t) { return t.id == p.id; });
        if (!listed) {
            EXPECT_LE(p.quotation, lowestListed) << p.name << " left out for a cheaper player";
        }
    }
}

TEST(SeasonRecordsContract, APassphraseSavedReadsBackInTheLeagueProfile) {
    SampleBackend backend;
    const auto before = decoded(backend, LeagueProfileService{});
    ASSERT_TRUE(before.data && before.data->league);
    EXPECT_FALSE(before.data->league->parola_ordine());
    PassphraseCreateService service;
    service.body = PassphraseCreateRequest{"segreta", "Lega Demo", true};
    ASSERT_EQ(check(backend, service, accepted()), "");
    const auto after = decoded(backend, LeagueProfileService{});
    ASSERT_TRUE(after.data && after.data->league);
    EXPECT_TRUE(after.data->league->parola_ordine());
    EXPECT_EQ(after.data->league->parola(), "segreta");
    // Switched off, it stays saved but lets no one in.
    service.body = PassphraseCreateRequest{"segreta", "Lega Demo", false};
    ASSERT_EQ(check(backend, service, accepted()), "");
    const auto off = decoded(backend, LeagueProfileService{});
    EXPECT_FALSE(off.data->league->parola_ordine());
}

TEST(SeasonRecordsContract, AWhatIfWithAPlayerOffCountsNothingForHim) {
    SampleBackend backend;
    ProjectionsInfoResult request;
    ProjectionsInfoResultTeam team;
    team.id = 70;
    team.formation = "433";
    team.formationAfterSwitch = std::string();
    for (int i = 0; i < 13; ++i) {
        ProjectionsInfoResultPlayer p;
        p.id = 2600 + i;
        p.rank = 6;
        p.totBM = i == 0 ? 3 : 0;
        p.played = true;
        team.players.push_back(p);
    }
    // The first starter marked off: the marker rank, not played, his bonus too.
    team.players[0].rank = 56;
    team.players[0].played = false;
    request.teams.push_back(team);
    const auto reply = decoded(backend, ProjectionsInfoResultService(http::HTTPMethod::post, request, 101, 20));
    ASSERT_TRUE(reply.data);
    ASSERT_EQ(reply.data->teams.size(), 1u);
    EXPECT_DOUBLE_EQ(reply.data->teams[0].totalPoints, 60) << "ten starters at 6, nothing for the one off";
    EXPECT_FALSE(reply.data->teams[0].players[0].played);
}

TEST(SeasonRecordsContract, LineUpsComeAndGoOnlyInTheLeaguesModules) {
    SampleBackend backend;
    const std::set<std::string> allowed{"343", "433"};
    for (std::int64_t team = 70; team < 78; ++team)
        for (std::int64_t day : {1, 19, 20}) {
            const auto sent = send(
                backend, ViewFormationService(SetLineupGetRequest{"101", team, day}, http::CachePolicy::useProtocolCachePolicy),
                Host::main, {});
            const auto body = json::parse(sent.body, nullptr, false);
            ASSERT_TRUE(body.is_object()) << sent.body;
            EXPECT_TRUE(allowed.count(body["data"]["formazione"].value("modulo", "")))
                << team << " day " << day << ": " << body["data"]["formazione"].dump();
        }
    const auto view = json::parse(
        send(backend,
             ViewFormationService(SetLineupGetRequest{"101", 70, std::nullopt}, http::CachePolicy::useProtocolCachePolicy),
             Host::main, {})
            .body);
    SaveFormationRequest body;
    body.competitionIdentifier = 101;
    body.teamIdentifier = 70;
    body.leagueDay = view["data"]["formazione"].value("giornata_lega", 0);
    for (const auto& p : view["data"]["formazione"]["titolari"]) body.playingPlayers.push_back(p.get<std::string>());
    for (const auto& p : view["data"]["formazione"]["panchinari"]) body.benchPlayers.push_back(p.get<std::string>());
    body.isVisible = true;
    body.module = "442";
    EXPECT_EQ(check(backend, SaveFormationService(body, false), refused("Il modulo scelto non è ammesso in questa lega")), "");
    body.module = "433";
    EXPECT_EQ(check(backend, SaveFormationService(body, false), accepted()), "");
}

TEST(SeasonRecordsContract, TheCreditsListShowsTheAdministratorsChangesAndTheTeamsNewNames) {
    SampleBackend backend;
    ASSERT_EQ(check(backend, EditTeamNameService(EditTeamNameRequest{"Demo Rinominata"}), accepted()), "");
    const auto sent =
        send(backend, TeamCreditsUpdateService(std::vector<TeamCreditsUpdateRequestModel>{{71, "A", 25}, {72, "A", -10}}),
             Host::markets, {});
    ASSERT_EQ(sent.status, 200) << sent.body;
    ASSERT_EQ(send(backend, TeamCreditsUpdateService(std::vector<TeamCreditsUpdateRequestModel>{{71, "A", 5}}), Host::markets, {})
                  .status,
              200);
    const auto list = decoded(backend, TeamListCreditsService{});
    ASSERT_TRUE(list.data);
    std::map<std::int64_t, TeamCreditModel> byId;
    for (const auto& t : *list.data) byId[t.id] = t;
    EXPECT_EQ(byId[70].name, "Demo Rinominata");
    EXPECT_EQ(byId[70].bonusMalus, 0);
    EXPECT_EQ(byId[71].bonusMalus, 30);
    EXPECT_EQ(byId[72].bonusMalus, -10);
    const auto* team71 = backend.season().league(7)->team(71);
    EXPECT_EQ(byId[71].credits, team71->credits + 30);
}

} // namespace
} // namespace drovo::test
