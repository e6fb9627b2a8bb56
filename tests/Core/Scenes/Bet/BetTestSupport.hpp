/*
 * Seeds the database directly, without a request, so that a screen under test opens on known rows.
 * SetUp runs the league screens' fixture first, forgets the server clock and points the current
 * login at league 12, competition 7 and team 5. The static builders save objects under those same
 * ids, so a test calls the ones it needs before it opens its screen. storeTimer must come before
 * setDeadline, which edits the timer already stored. The readers at the end turn a missing label
 * or text into an empty string.
 */
#pragma once
// Fixture of the coupon game's screens: the league screens' fixture
// (loopback server, real database file, a key window with a navigation
// stack, toasts and overlay readers) with the shell's resources, and
// builders of the stored league 12, its competition 7, its teams, its
// calendar, the timer and the server clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {

// One match as storeCalendar takes it: `home` is stored as team a and `away` as team b. Values are
// written as given, with no check, so a field left out is stored as 0 or as an empty sign.
struct BetMatch {
    std::int64_t id = 0;
    std::int64_t home = 0;
    std::int64_t away = 0;
    std::string sign;
};

// One league day of the calendar. leagueDay becomes part of the stored keys, so it must differ
// between the days of one calendar, as must the match ids within one day.
struct BetCalendarDay {
    std::int64_t leagueDay = 0;
    std::int64_t serieADay = 0;
    std::vector<BetMatch> matches;
};

class BetTest : public LeagueScreenTest {
protected:
    static constexpr std::int64_t leagueId = 12;
    // storeCalendar spells this id out in its "7_" key prefixes; change both together.
    static constexpr std::int64_t competitionId = 7;
    static constexpr std::int64_t userTeam = 5;

    void SetUp() override {
        LeagueScreenTest::SetUp();
        registerShellResources();
        // The timer manager is shared by the whole process, so a clock set by an earlier test
        // would still be there.
        TimerManager::shared().setServerDate(std::nullopt);
        TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
        auto db = realm();
        // The login's fields are changed inside the write block on the same database handle that
        // read it.
        RealmManager::updateFields(db, [&] {
            auto login = RLM_Login::current(db);
            login->id_lega = leagueId;
            login->id_competizione = competitionId;
            login->id_squadra = userTeam;
            login->legatoken = "league-token";
        });
    }
    // The clock is cleared before the base fixture goes down, so no deadline outlives the test.
    void TearDown() override {
        TimerManager::shared().setServerDate(std::nullopt);
        TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
        LeagueScreenTest::TearDown();
    }

    // League 12 ("Lega 12", in the profile and the user's list) with competition 7.
    static void storeCompetition(std::int64_t firstDay = 1, std::int64_t lastDay = 38, bool eliminated = false) {
        auto competition = std::make_shared<RLM_Competizioni>();
        competition->id = competitionId;
        competition->id_lega = leagueId;
        competition->nome = "Serie Lumbretta";
        competition->giornata_inizio = firstDay;
        competition->giornata_fine = lastDay;
        competition->eliminata = eliminated;
        auto league = std::make_shared<RLM_Lega>();
        league->id = leagueId;
        league->nome = "Lega 12";
        // The competition hangs on the league, and the one save of the league is what stores it.
        league->competizioni.append(competition);
        RealmManager::shared().saveObject(league);
        auto entry = std::make_shared<RLM_Drovo>();
        entry->id = leagueId;
        entry->nome = "Lega degli amici";
        RealmManager::shared().saveObject(entry);
    }

    static void storeTeam(std::int64_t id, const std::string& name) {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = id;
        team->id_lega = leagueId;
        team->nome = name;
        RealmManager::shared().saveObject(team);
    }

    // Competition 7's calendar.
    static void storeCalendar(const std::vector<BetCalendarDay>& days) {
        auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
        detail->id = competitionId;
        detail->id_lega = leagueId;
        detail->nome = "Serie Lumbretta";
        auto calendar = std::make_shared<RLM_Calendario>();
        calendar->id = competitionId;
        for (const auto& day : days) {
            auto stored = std::make_shared<RLM_Calendario_Incontri>();
            // Keys are built from the parts: league day 3 gives "7_3", and its match 41 gives
            // "7_3_41".
            stored->id = "7_" + std::to_string(day.leagueDay);
            stored->giornata_lega = day.leagueDay;
            stored->giornata_serie_a = day.serieADay;
            for (const auto& match : day.matches) {
                auto m = std::make_shared<RLM_Calendario_Incontri_Incontri>();
                m->pk = "7_" + std::to_string(day.leagueDay) + "_" + std::to_string(match.id);
                m->id = match.id;
                m->id_competizione = competitionId;
                m->id_squadra_a = match.home;
                m->id_squadra_b = match.away;
                m->segno = match.sign;
                stored->incontri.append(m);
            }
            calendar->calendario_incontri.append(stored);
        }
        // Days and matches are joined to the detail first and saved with it in one call.
        detail->calendario = calendar;
        RealmManager::shared().saveObject(detail);
    }

    // Leaves the line-up deadline unset; setDeadline fills it in later.
    static void storeTimer(std::int64_t serieADay) {
        auto timer = std::make_shared<RLM_Timer>();
        timer->id_stagione = 2026;
        timer->giornata = serieADay;
        RealmManager::shared().saveObject(timer);
    }

    // The server clock known, the line-up deadline `secondsLeft` from now (needs the timer).
    static void setDeadline(double secondsLeft) {
        auto db = realm();
        auto timer = RLM_Timer::latest(db);
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(timer);
        // The field holds the time left in milliseconds, not a date: 90 seconds are stored as
        // 90000.
        RealmManager::updateFields(db, [&] { timer->termine_inserimento = secondsLeft * 1000; });
        // Date and uptime are taken one after the other, so that they describe the same moment.
        TimerManager::shared().setServerDate(fnd::Date::now());
        TimerManager::shared().setServerDateRelativeUptime(dispatch::Clock::uptime());
    }

    // Lets the loopback exchange and the main queue run until `done`.
    static bool waitFor(const std::function<bool()>& done) { return pumpUntil(done); }

    static std::string labelText(const std::weak_ptr<ui::Label>& weak) {
        auto label = weak.lock();
        return label && label->text() ? *label->text() : "";
    }
    static std::string labelText(const std::shared_ptr<ui::View>& view) {
        auto label = std::dynamic_pointer_cast<ui::Label>(view);
        return label && label->text() ? *label->text() : "";
    }
    // Whether a custom view of the screen's left bar items (the two-line title) shows the text.
    static bool titleShows(ui::ViewController& screen, const std::string& text) {
        // Items without a custom view are passed over; the first view showing the text ends the
        // search.
        for (const auto& item : screen.navigationItem().leftBarButtonItems)
            if (item->customView && UIDriver(item->customView).findByText(text)) return true;
        return false;
    }
    // Takes channels from 0 to 255 and scales them to 0 to 1: 51 becomes 0.2.
    static ui::Color rgb(double r, double g, double b) { return ui::Color(r / 255, g / 255, b / 255); }
};

} // namespace drovo::test
