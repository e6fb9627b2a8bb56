/*
 * Each test starts and ends with an empty LeagueInfo and an idle dispatch queue, since that
 * context is shared by the whole process. Between the two, a test calls logIn, which stores the
 * login and the league and then loads the context from them, and the store helpers, which save one
 * object each through RealmManager. The helpers write to league 12 unless storeTeam is given
 * another, so their rows meet the login's.
 */
#pragma once
// Fixture of the markets kit's tests that read the store: the network
// fixture (a private data folder, the loopback server, the dispatch test
// mode) with a stored login, league profile, teams, options and players,
// and the current-league context loaded from them.
#include <string>
#include <vector>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Admins.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"

namespace drovo::test {

class MarketsStoreTest : public NetworkTest {
protected:
    static constexpr std::int64_t userId = 3;
    static constexpr std::int64_t leagueId = 12;

    // The base fixture comes first because the reset and the drained queue need its dispatch test
    // mode. Hooks and context left by an earlier test are dropped here.
    void SetUp() override {
        NetworkTest::SetUp();
        LeagueInfo::setHooks({});
        LeagueInfo::shared().reset(false);
        dispatch::TestMode::runUntilIdle();
    }
    // The base fixture goes down last, so that work queued by the reset still runs inside it. The
    // login is replaced before restoreSession, the same order as in logIn, so the session doesn't
    // keep user 3 for the next test.
    void TearDown() override {
        LeagueInfo::shared().reset(false);
        dispatch::TestMode::runUntilIdle();
        RLM_Login::replace(0, "", "", "");
        UserSessionManager::shared().restoreSession();
        NetworkTest::TearDown();
    }

    // The login of user 3 in league 12 with that team; the context loaded.
    // `adminKind`: none, 0 main administrator, 1 administrator.
    static void logIn(std::int64_t teamId, std::optional<std::int64_t> adminKind = std::nullopt, std::int64_t leagueKind = 1) {
        // A fatal assertion leaves only logIn, which has to return void for it. The test body goes
        // on afterwards.
        ASSERT_TRUE(RLM_Login::replace(userId, "mario", "user-tok", "sb"));
        UserSessionManager::shared().restoreSession();
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        auto login = RLM_Login::current(realm);
        // replace takes no league or team, so both are set afterwards on the stored login, inside
        // updateFields.
        RealmManager::updateFields(*realm, [&] {
            login->id_lega = leagueId;
            login->id_squadra = teamId;
        });
        auto league = std::make_shared<RLM_Lega>();
        league->id = leagueId;
        league->nome = "Lega";
        league->alias = "lega-alias";
        league->tipo = leagueKind;
        // The optional is tested, not its value: 0 still adds an administrator row, and only
        // nullopt adds none. The row's key joins league and user, here 12_3.
        if (adminKind) {
            auto admin = std::make_shared<RLM_Lega_Admins>();
            admin->pk = std::to_string(leagueId) + "_" + std::to_string(userId);
            admin->id_lega = leagueId;
            admin->id = userId;
            admin->tipo = *adminKind;
            league->admins.append(admin);
        }
        RealmManager::shared().saveObject(league);
        LeagueInfo::shared().load();
        // Runs what load has queued, so the caller can read the context as soon as logIn returns.
        dispatch::TestMode::runUntilIdle();
    }

    // Coach keys and ids are derived from the team: team 7 with two coaches gets the keys 7_0 and
    // 7_1, the ids 700 and 701 and the kinds 0 and 1. A hundred coaches is the limit, as the next
    // one would take id 800, the first of team 8.
    static void storeTeam(std::int64_t id, const std::string& name, const std::string& division,
                          const std::vector<std::string>& coaches = {}, const std::string& players = "",
                          std::int64_t league = leagueId) {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = id;
        team->id_lega = league;
        team->nome = name;
        team->divisione = division;
        team->calciatori = players;
        for (std::size_t i = 0; i < coaches.size(); ++i) {
            auto coach = std::make_shared<RLM_Fantasquadre_All>();
            coach->pk = std::to_string(id) + "_" + std::to_string(i);
            coach->id = id * 100 + static_cast<std::int64_t>(i);
            coach->tipo = static_cast<std::int64_t>(i);
            coach->nome = coaches[i];
            team->all.append(coach);
        }
        RealmManager::shared().saveObject(team);
    }

    // The roster options hang from the league's options, so saving the outer object is the one
    // save made here.
    static void storeOptions(std::int64_t underAge, bool samePlayers, bool hiddenRosters = false) {
        auto rosters = std::make_shared<RLM_DrovoOpzioni_OpzioniRose>();
        rosters->id_lega = leagueId;
        rosters->under_a = underAge;
        rosters->calciatori_uguali = samePlayers;
        rosters->rose_invisibili = hiddenRosters;
        auto options = std::make_shared<RLM_DrovoOpzioni>();
        options->id_lega = leagueId;
        options->opzioni_rose = rosters;
        RealmManager::shared().saveObject(options);
    }

    // The second quotation is one above the first, 12 giving 12 and 13, so a test can tell which
    // of them was read. Without velandra roles the classic role fills both fields.
    static void storePlayer(std::int64_t id, const std::string& name, const std::string& classicRole, std::int64_t quotation,
                            const std::string& velandraRoles = "", std::int64_t ced = 0, std::int64_t age = 25) {
        auto player = std::make_shared<RLM_Calciatori>();
        player->id = id;
        player->n = name;
        player->r_f = classicRole;
        player->r_ma = velandraRoles.empty() ? classicRole : velandraRoles;
        player->ca_f = quotation;
        player->ca_ma = quotation + 1;
        player->ced = ced;
        player->e = age;
        player->s = "Club";
        player->sigla = "CLB";
        RealmManager::shared().saveObject(player);
    }
};

} // namespace drovo::test
