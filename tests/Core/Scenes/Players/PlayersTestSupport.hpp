/*
 * Fills the shared Realm store with the rows the players screens read and keeps the league context
 * in step with them. Tests derive from the fixture, whose SetUp has to run before any helper,
 * because the helpers write through RealmManager::shared(). They hand nothing back: data reaches
 * the code under test through the database alone. The helpers that change the league or the user's
 * team also reload LeagueInfo and settle, so a model or screen built afterwards sees the new
 * state.
 */
#pragma once
// Fixture of the players list tests: the calendar screens' fixture (a real
// database file in a private folder, virtual time, a login of league 12, a
// key window), the shell's resources, and builders of stored players, teams,
// clubs, league options and league 12's profile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/Calendar/CalendarScreenTestSupport.hpp"
#include "Core/Shell/ShellResources.hpp"

namespace drovo::test {

// The defaults describe a player whom a fresh filter model keeps: a role in both systems and
// quotations of 10 and 20, inside the 1 to 60 range. Tests therefore name just the fields they are
// about. They do so with designated initialisers, which C++ requires in declaration order, so
// moving a field here breaks callers.
struct StoredPlayer {
    std::int64_t id = 0;
    std::string name;
    std::string classicRoles = "C";
    std::string velandraRoles = "M";
    std::int64_t quotation = 10;         // ca_f
    std::int64_t velandraQuotation = 20; // ca_ma
    std::int64_t xev = 100;              // xev_f and xev_ma
    std::int64_t age = 25;
    std::string club = "Roma";
    std::string abbreviation = "ROM";
    std::int64_t clubId = 1;
    std::int64_t ced = 0;
    double fantasyMark = 6;
};

class PlayersTest : public CalendarScreenTest {
protected:
    void SetUp() override {
        CalendarScreenTest::SetUp();
        registerShellResources();
    }

    // Copies the plain record into a new Realm object and saves it. A single xev feeds both the
    // classic and the Velandra column, and the championship is fixed at 1.
    static void store(const StoredPlayer& p) {
        auto player = std::make_shared<RLM_Calciatori>();
        player->id = p.id;
        player->n = p.name;
        // The full name is derived: "Uno" is stored with "Uno Full", which lets a test tell the
        // two apart.
        player->n_c = p.name + " Full";
        player->r_f = p.classicRoles;
        player->r_ma = p.velandraRoles;
        player->ca_f = p.quotation;
        player->ca_ma = p.velandraQuotation;
        player->xev_f = p.xev;
        player->xev_ma = p.xev;
        player->e = p.age;
        player->s = p.club;
        player->sigla = p.abbreviation;
        player->id_s = p.clubId;
        player->id_camp = 1;
        player->ced = p.ced;
        player->mfv = p.fantasyMark;
        RealmManager::shared().saveObject(player);
    }
    static void storePlayers(const std::vector<StoredPlayer>& players) {
        for (const auto& p : players) store(p);
    }

    // A team of league 12 with a ";"-joined roster.
    static void storeTeam(std::int64_t id, const std::string& name, const std::string& division,
                          const std::vector<std::int64_t>& roster, std::int64_t leagueId = 12) {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = id;
        team->id_lega = leagueId;
        team->nome = name;
        team->divisione = division;
        std::string text;
        // The separator goes in front of an id once the text has content, so {1, 2} becomes "1;2"
        // with no trailing ";" and a roster without players leaves the text empty.
        for (auto playerId : roster) text += (text.empty() ? "" : ";") + std::to_string(playerId);
        team->calciatori = text;
        RealmManager::shared().saveObject(team);
    }

    // League 12's profile (its divisions are its teams') and the context loaded from it.
    static void storeLeague(bool velandra = false, const std::string& name = "Lega 12") {
        auto league = std::make_shared<RLM_Lega>();
        league->id = 12;
        league->nome = name;
        // The type number is what makes the stored league a Velandra one (2) or a classic one (1).
        league->tipo = velandra ? 2 : 1;
        RealmManager::shared().saveObject(league);
        // The load has to follow the save, otherwise the context would be read without this
        // league.
        LeagueInfo::shared().load();
        settle();
    }

    // The user's league-list entry of league 12 (the export's list name).
    static void storeLeagueEntry(const std::string& name) {
        auto entry = std::make_shared<RLM_Drovo>();
        entry->id = 12;
        entry->nome = name;
        RealmManager::shared().saveObject(entry);
    }

    // Builds the league options with the roster options nested inside; both carry the league id
    // and the parent alone is passed to saveObject. An underAge of 0 means no age limit.
    static void storeOptions(bool samePlayers, bool hidden, std::int64_t credits = 1000, std::int64_t underAge = 0) {
        auto options = std::make_shared<RLM_DrovoOpzioni>();
        options->id_lega = 12;
        auto rosters = std::make_shared<RLM_DrovoOpzioni_OpzioniRose>();
        rosters->id_lega = 12;
        rosters->calciatori_uguali = samePlayers;
        rosters->rose_invisibili = hidden;
        rosters->crediti = credits;
        rosters->under_a = underAge;
        options->opzioni_rose = rosters;
        RealmManager::shared().saveObject(options);
    }

    static void storeClub(std::int64_t id, const std::string& name, const std::string& abbreviation,
                          const std::string& championship = "ITA") {
        auto club = std::make_shared<RLM_Squadre>();
        club->id_s = id;
        club->s = name;
        club->sigla = abbreviation;
        club->camp = championship;
        club->img = "https://img.example/clubs/" + abbreviation + ".png";
        RealmManager::shared().saveObject(club);
    }

    // Points the current login at the given team, inside a write on the same realm the login was
    // read from. It needs a login to exist, and the reload afterwards is what makes the league
    // context follow.
    static void setOwnTeam(std::int64_t teamId) {
        auto realm = RealmManager::shared().realm();
        RealmManager::updateFields(*realm, [&] { RLM_Login::current(realm)->id_squadra = teamId; });
        LeagueInfo::shared().load();
        settle();
    }
};

} // namespace drovo::test
