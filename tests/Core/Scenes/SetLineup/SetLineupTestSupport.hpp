#pragma once
// Fixture of the line-up model's tests: the network layer's fixture (private
// data folder with a real database file, loopback server as both back-ends,
// deterministic dispatch, recording crash reporting) plus the stored league
// the line-up reads: login, line-up and calculation options, competition
// calendar, server timer, and the current league's game mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check_Data.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "support/ServerConfiguration.hpp"

namespace drovo::test {

// A roster player with the given roles; the other fields say "plays, no news".
inline FormationPlayer lineupPlayer(std::int64_t id, std::vector<PlayerRole> roles, double compareValue = 0,
                                    FormationPlayerStatus status = FormationPlayerStatus::isPlaying) {
    FormationPlayer p;
    p.id = id;
    p.name = "Player " + std::to_string(id);
    p.roles = std::move(roles);
    p.teamIndex = 1;
    p.playingPercentual = 90;
    p.status = status;
    p.compareValue = compareValue;
    p.sampleImageName = std::to_string(id);
    p.version = "1";
    return p;
}

// The league options a test stores; unset members keep the stored defaults.
struct LineupLeagueOptions {
    std::vector<std::string> moduli{"343"};
    std::int64_t switchTypeRaw = 0;
    std::string sequenzaPanchina;
    std::int64_t totalePanchinari = 0;
    bool max_panchinari = false;
    std::vector<std::int64_t> panchinari;
    bool fissa = false;
    // None: no calculation options stored.
    std::optional<bool> capitano_attivo;
    std::int64_t capitano_designazione = 0;
    // False: the league stores no line-up options at all.
    bool hasLineupOptions = true;
};

// A classic league with a numbered bench of seven.
inline LineupLeagueOptions numberedBench() {
    LineupLeagueOptions o;
    o.totalePanchinari = 7;
    return o;
}

inline std::shared_ptr<RLM_DrovoOpzioni_OpzioniFormazioni> lineupOptionsRecord(const LineupLeagueOptions& o,
                                                                               std::int64_t leagueId = 9) {
    auto lineup = std::make_shared<RLM_DrovoOpzioni_OpzioniFormazioni>();
    lineup->id_lega = leagueId;
    lineup->moduli.set(o.moduli);
    lineup->switchTypeRaw = o.switchTypeRaw;
    lineup->sequenzaPanchina = o.sequenzaPanchina;
    lineup->totalePanchinari = o.totalePanchinari;
    lineup->max_panchinari = o.max_panchinari;
    lineup->panchinari.set(o.panchinari);
    lineup->fissa = o.fissa;
    return lineup;
}

class SetLineupTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        configure({});
        LeagueInfo::shared().setLeagueType(LeagueType::classic);
    }
    void TearDown() override {
        LeagueInfo::shared().setLeagueType(LeagueType::classic);
        NetworkTest::TearDown();
    }

    // The server configuration: both hosts on the loopback server plus these entries.
    void configure(const std::map<std::string, std::string>& entries) {
        ServerConfigurationEntries all{{"host", server.url("/")}, {"host_microservices", server.url("/ms/")}};
        all.insert(all.end(), entries.begin(), entries.end());
        applyServerConfiguration(all);
    }

    static odb::Database database() {
        auto handle = RealmManager::shared().realm();
        EXPECT_TRUE(handle);
        return *handle;
    }

    // A login in league 9 with a user token and a league token.
    static void storeLogin(std::int64_t leagueId = 9) {
        NetworkTest::storeLogin("league-token", "jwt");
        auto db = database();
        RealmManager::updateFields(db, [&] { RLM_Login::current(db)->id_lega = leagueId; });
    }

    static void storeOptions(const LineupLeagueOptions& o, std::int64_t leagueId = 9) {
        auto options = std::make_shared<RLM_DrovoOpzioni>();
        options->id_lega = leagueId;
        if (o.hasLineupOptions) options->opzioni_formazioni = lineupOptionsRecord(o, leagueId);
        if (o.capitano_attivo) {
            auto calculation = std::make_shared<RLM_DrovoOpzioni_OpzioniCalcolo>();
            calculation->id_lega = leagueId;
            auto modifiers = std::make_shared<RLM_DrovoOpzioni_OpzioniCalcolo_Modificatori>();
            modifiers->id_lega = leagueId;
            modifiers->capitano_attivo = *o.capitano_attivo;
            modifiers->capitano_designazione = o.capitano_designazione;
            calculation->modificatori = modifiers;
            options->opzioni_calcolo = calculation;
        }
        RealmManager::shared().saveObject(options);
    }

    // The login and the options of league 9, in the given game mode.
    void storeLeague(const LineupLeagueOptions& o = {}, LeagueType type = LeagueType::classic) {
        storeLogin();
        storeOptions(o);
        LeagueInfo::shared().setLeagueType(type);
    }

    // A competition detail with a calendar of (Serie A matchday, league matchday) days, in this order.
    static void storeCalendar(std::int64_t competitionId, const std::vector<std::pair<int, int>>& days) {
        auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
        detail->id = competitionId;
        auto calendar = std::make_shared<RLM_Calendario>();
        calendar->id = competitionId;
        for (const auto& [serieA, league] : days) {
            auto day = std::make_shared<RLM_Calendario_Incontri>();
            day->id = std::to_string(competitionId) + "-" + std::to_string(league);
            day->giornata_serie_a = serieA;
            day->giornata_lega = league;
            calendar->calendario_incontri.append(day);
        }
        detail->calendario = calendar;
        RealmManager::shared().saveObject(detail);
    }

    static void storeTimer(std::int64_t serieADay, std::int64_t season = 2024) {
        auto timer = std::make_shared<RLM_Timer>();
        timer->id_stagione = season;
        timer->giornata = serieADay;
        RealmManager::shared().saveObject(timer);
    }
};

} // namespace drovo::test
