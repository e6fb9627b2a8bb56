/*
 * Puts a test into league 12 with stored teams, options and players on top of the calendar
 * fixture. The builders return records that are not yet saved, so a test can change them before
 * storing them. The helpers that set the league or the user's team write the database first, then
 * bring the shared league context into line and let pending work settle. Those helpers need the
 * login that the base fixture provides, so they belong after the set-up.
 */
#pragma once
// Fixture of the teams tests: the calendar fixture (real database file in a
// private folder, virtual time, a login of league 12), the shell's, the
// calendar's and the teams' resources, the shirt and logo hosts, a key window
// with a navigation stack, and builders of stored teams and players.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Calendar/CalendarScreenTestSupport.hpp"
#include "Core/Scenes/Teams/TeamsResources.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "support/ServerConfiguration.hpp"

namespace drovo::test {

// Plain values for one coach, which makeTeam turns into an entry of the team's list.
struct StoredCoach {
    std::int64_t id = 0;
    std::string name;
    std::int64_t type = 0;
};

class TeamsTest : public CalendarScreenTest {
protected:
    void SetUp() override {
        CalendarScreenTest::SetUp();
        registerShellResources();
        registerTeamsResources();
        // The resources come after the base set-up, and the hosts last. TearDown goes the other
        // way: it applies an empty configuration before the base takes its part down.
        applyServerConfiguration(
            {{"url_maglia", "https://img.example/shirts/"}, {"url_logo_squadra", "https://img.example/logos/"}});
    }
    void TearDown() override {
        applyServerConfiguration({});
        CalendarScreenTest::TearDown();
    }

    static std::shared_ptr<RLM_Fantasquadre> makeTeam(std::int64_t id, const std::string& name,
                                                      const std::vector<StoredCoach>& coaches = {},
                                                      const std::string& division = "") {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = id;
        team->id_lega = 12;
        team->nome = name;
        team->divisione = division;
        for (const auto& coach : coaches) {
            auto entry = std::make_shared<RLM_Fantasquadre_All>();
            // The key joins league and coach id, such as 12_5 for coach 5. Two teams given the
            // same coach id would share a key, so ids should differ across teams as well.
            entry->pk = "12_" + std::to_string(coach.id);
            entry->id = coach.id;
            entry->tipo = coach.type;
            entry->nome = coach.name;
            team->all.append(entry);
        }
        return team;
    }
    static void save(const std::shared_ptr<RLM_Fantasquadre>& team) { RealmManager::shared().saveObject(team); }

    static void setOwnTeam(std::int64_t teamId) {
        auto realm = RealmManager::shared().realm();
        // The user's team is held both in the stored login and in the shared league context.
        // Changing just one would leave readers of the other with the former team.
        RealmManager::updateFields(*realm, [&] { RLM_Login::current(realm)->id_squadra = teamId; });
        LeagueInfo::shared().setTeamIdentifier(teamId);
        settle();
    }

    // League 12 current with competition `competitionId` (its teams listed)
    // and the user's team, and the context loaded from them.
    static void enterLeague(std::int64_t ownTeamId, std::int64_t competitionId, const std::vector<std::int64_t>& competitionTeams,
                            CompetitionType type = CompetitionType::calendar) {
        auto competition = std::make_shared<RLM_Competizioni>();
        competition->id = competitionId;
        competition->id_lega = 12;
        competition->tipo = toRaw(type);
        competition->nome = "Competition " + std::to_string(competitionId);
        for (auto id : competitionTeams) {
            auto entry = std::make_shared<RLM_Competizioni_Squadre>();
            entry->id = id;
            competition->squadre.append(entry);
        }
        auto league = std::make_shared<RLM_Lega>();
        league->id = 12;
        league->nome = "Lega 12";
        league->competizioni.append(competition);
        // Saving the league stores the competition and its team rows with it. It comes before the
        // login is pointed at the competition, so the login does not name one that is still to be
        // stored.
        RealmManager::shared().saveObject(league);
        auto realm = RealmManager::shared().realm();
        RealmManager::updateFields(*realm, [&] {
            auto login = RLM_Login::current(realm);
            login->id_squadra = ownTeamId;
            login->id_competizione = competitionId;
        });
        // Loaded last, because the context is built from the league and login written above.
        LeagueInfo::shared().load();
        settle();
    }

    // League 12's options; `hidden` hides the rosters of other teams.
    static void storeRosterOptions(bool hidden) {
        auto options = std::make_shared<RLM_DrovoOpzioni>();
        options->id_lega = 12;
        auto rosters = std::make_shared<RLM_DrovoOpzioni_OpzioniRose>();
        rosters->rose_invisibili = hidden;
        options->opzioni_rose = rosters;
        RealmManager::shared().saveObject(options);
    }

    // Returns an unsaved player. The two numbers follow from the id, so a test can tell which was
    // used: player 5 has 15 in ca_f and 25 in ca_ma. The same role goes into r_f and r_ma, while
    // ruolo is set apart.
    static std::shared_ptr<RLM_Calciatori> makePlayer(std::int64_t id, const std::string& name, const std::string& role,
                                                      const std::string& ruolo = "") {
        auto player = std::make_shared<RLM_Calciatori>();
        player->id = id;
        player->n = name;
        player->r_f = role;
        player->r_ma = role;
        player->ruolo = ruolo;
        player->sigla = "ROM";
        player->ca_f = 10 + id;
        player->ca_ma = 20 + id;
        return player;
    }
};

} // namespace drovo::test
