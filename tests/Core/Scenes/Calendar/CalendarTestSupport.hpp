/*
 * Prepares storage, virtual time and a login for each calendar test, and turns short lists of days
 * and matches into the records the screens read. Competition details and the current competition
 * are written separately: storeCompetition() saves a detail with its calendar, makeCurrent() saves
 * a summary inside the league and switches the context to it. Tests may call them in either order,
 * or leave one out to get a summary without a detail. The league and timer managers are shared by
 * the whole process, so they are reset both before and after a test.
 */
#pragma once
// Fixture of the calendar tests: a private data folder (a real database
// file), the deterministic dispatch mode, a login of league 12, and builders
// of stored competitions with their days, matches and teams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "support/RecordingServices.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {

// The constructor's defaults let a test write {"d2", 1, 2} for a match with no points and no
// group. An id of -1 on either side means that the other team rests.
struct StoredMatch {
    StoredMatch(std::string pk, std::int64_t home, std::int64_t away, double homePoints = 0, double awayPoints = 0,
                std::string group = "")
        : pk(std::move(pk)), home(home), away(away), homePoints(homePoints), awayPoints(awayPoints), group(std::move(group)) {}
    std::string pk;
    std::int64_t home = 0;
    std::int64_t away = 0;
    double homePoints = 0;
    double awayPoints = 0;
    std::string group;
};

// leagueDay numbers the competition's own days and serieADay the championship's; the two may
// differ, as in {1, 3, ...}.
struct StoredDay {
    StoredDay(std::int64_t leagueDay, std::int64_t serieADay, bool calculated, std::vector<StoredMatch> matches)
        : leagueDay(leagueDay), serieADay(serieADay), calculated(calculated), matches(std::move(matches)) {}
    std::int64_t leagueDay = 1;
    std::int64_t serieADay = 1;
    bool calculated = false;
    std::vector<StoredMatch> matches;
};

class CalendarTest : public RecordingServices {
protected:
    // Test dispatch is enabled before anything can queue work, and the data folder is set before
    // the login is written, so that the record goes into this test's folder.
    void SetUp() override {
        RecordingServices::SetUp();
        dispatch::TestMode::enable();
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
        LeagueInfo::shared().reset(false);
        // The builders' days start at 1, so day 0 matches none of them until a test sets a current
        // day.
        TimerManager::shared().setCurrentDay(0);
        ASSERT_TRUE(RLM_Login::replace(3, "u", "t", "s"));
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        // This writes league 12 to the login record only. The context learns of it when LeagueInfo
        // loads, which a test can leave out.
        RealmManager::updateFields(*realm, [&] { RLM_Login::current(realm)->id_lega = 12; });
        dispatch::TestMode::runUntilIdle();
    }
    // The queue is drained after the resets and before test dispatch is turned off, so no work of
    // this test is left for the next one.
    void TearDown() override {
        LeagueInfo::shared().reset(false);
        TimerManager::shared().setCurrentDay(0);
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::disable();
        RecordingServices::TearDown();
    }

    // A stored competition detail (and its summary in league 12's profile).
    static void storeCompetition(std::int64_t id, CompetitionType type, std::int64_t dayCount, const std::vector<StoredDay>& days,
                                 bool withCalendar = true) {
        auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
        detail->id = id;
        detail->id_lega = 12;
        detail->nome = "Competition " + std::to_string(id);
        detail->tipo = toRaw(type);
        detail->numero_giornate = dayCount;
        // Without a calendar the detail is still saved, but with its calendario unset.
        if (withCalendar) {
            auto calendar = std::make_shared<RLM_Calendario>();
            calendar->id = id;
            for (const auto& day : days) {
                auto storedDay = std::make_shared<RLM_Calendario_Incontri>();
                // The competition id is part of the key: day 3 of competition 1 is "1_3" and does
                // not collide with "2_3".
                storedDay->id = std::to_string(id) + "_" + std::to_string(day.leagueDay);
                storedDay->giornata_lega = day.leagueDay;
                storedDay->giornata_serie_a = day.serieADay;
                storedDay->calcolata = day.calculated;
                for (const auto& match : day.matches) {
                    auto m = std::make_shared<RLM_Calendario_Incontri_Incontri>();
                    // The match key is used exactly as given, so storedMatch() finds the record by
                    // the same short string.
                    m->pk = match.pk;
                    m->id_competizione = id;
                    m->id_squadra_a = match.home;
                    m->id_squadra_b = match.away;
                    m->riposo_a = match.home == -1;
                    m->riposo_b = match.away == -1;
                    m->punti_a = match.homePoints;
                    m->punti_b = match.awayPoints;
                    m->gruppo = match.group;
                    // The result text is fixed and does not follow the points: a match stored with
                    // 70 and 66 also reads "1-0".
                    m->risultato = "1-0";
                    storedDay->incontri.append(m);
                }
                calendar->calendario_incontri.append(storedDay);
            }
            detail->calendario = calendar;
        }
        RealmManager::shared().saveObject(detail);
    }

    static void storeTeam(std::int64_t id, const std::string& name, const std::string& coach = "", const std::string& logo = "") {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = id;
        team->id_lega = 12;
        team->nome = name;
        team->logo = logo;
        // The coach is a separate record attached to the team, added only when a name is given.
        // Team 5 gets the key "5_coach" and the id 500.
        if (!coach.empty()) {
            auto entry = std::make_shared<RLM_Fantasquadre_All>();
            entry->pk = std::to_string(id) + "_coach";
            entry->id = id * 100;
            entry->tipo = 0;
            entry->nome = coach;
            team->all.append(entry);
        }
        RealmManager::shared().saveObject(team);
    }

    // Makes the competition current: stored in the league profile and the login, and in the context.
    static void makeCurrent(std::int64_t id, CompetitionType type) {
        auto competition = std::make_shared<RLM_Competizioni>();
        competition->id = id;
        competition->id_lega = 12;
        competition->tipo = toRaw(type);
        competition->nome = "Competition " + std::to_string(id);
        competition->giornata_inizio = 1;
        competition->giornata_fine = 38;
        auto league = std::make_shared<RLM_Lega>();
        league->id = 12;
        league->competizioni.append(competition);
        // The league is saved with its competition first, because the switch below takes the
        // competition read back from the database, not the object built here.
        RealmManager::shared().saveObject(league);
        auto realm = RealmManager::shared().realm();
        LeagueInfo::shared().switchCompetition(*realm->object<RLM_Competizioni>(odb::PropertyValue(id)));
        dispatch::TestMode::runUntilIdle();
    }

    static std::shared_ptr<RLM_Calendario_Incontri_Incontri> storedMatch(const std::string& pk) {
        auto realm = RealmManager::shared().realm();
        return realm ? realm->object<RLM_Calendario_Incontri_Incontri>(odb::PropertyValue(pk)) : nullptr;
    }

    // A member, so it lasts until the fixture object is destroyed, after TearDown has drained the
    // last queued work.
    TempDir dir;
};

} // namespace drovo::test
