/*
 * Prepares the process-wide state the line-up and medical screens read (matchday, season, time
 * zone, feed addresses), and puts it back after the test. Tests store players and clubs in the
 * database, compose a feed body as text from nested pieces, and hand it to the server before the
 * screen asks for it. The value 12 ties the parts together: it is the current matchday, the g of
 * each built match and the name of the served feed, so it has to change in all three places at
 * once.
 */
#pragma once
// Fixture of the probable line-ups and medical tests: the league screens'
// fixture (loopback server, real database file, a key window with a
// navigation stack, toast and overlay readers) with the shell's resources,
// the two feeds' addresses on the server, zone Europe/Rome, builders of
// stored players and clubs, and of feed matches as JSON.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace drovo::test {

class ProbableLineupsTest : public LeagueScreenTest {
protected:
    // The base goes first because the addresses below are taken from its running server. The names
    // in braces are left for the app to fill in: with matchday 12, {g} leads to /probable/12.json,
    // the route that answerFeed sets.
    void SetUp() override {
        LeagueScreenTest::SetUp();
        registerShellResources();
        fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
        TimerManager::shared().setCurrentDay(12);
        TimerManager::shared().setSeasonId(24);
        applyServerConfiguration({{"host", server.url("/")},
                                  {"ps_probabili_formazioni", server.url("/probable/{g}.json")},
                                  {"ps_indisponibili", server.url("/medical/{seasonId}/{matchDay}.json")}});
    }
    // Screens are popped and pending work is settled while matchday, season and zone still hold
    // the test's values. Those are shared by the whole process, so they are reset before the next
    // test, and the base comes last because it owns what the screens ran on.
    void TearDown() override {
        if (navigation) navigation->popToRootViewController(false); // a test may have let the stack go
        settle();
        TimerManager::shared().setCurrentDay(0);
        TimerManager::shared().setSeasonId(0);
        fnd::TimeZone::setCurrent(std::nullopt);
        LeagueScreenTest::TearDown();
    }

    // An empty fullName is replaced by one derived from the short name, so "Rossi" is stored with
    // "Rossi Full" and a test can tell which of the two a screen shows. Each player belongs to
    // club 1, so a test that needs the club stores one with that id.
    static void storePlayer(std::int64_t id, const std::string& name, const std::string& roles = "C",
                            const std::string& fullName = "") {
        auto player = std::make_shared<RLM_Calciatori>();
        player->id = id;
        player->n = name;
        player->n_c = fullName.empty() ? name + " Full" : fullName;
        player->r_f = roles;
        player->r_ma = "M";
        player->id_s = 1;
        player->id_camp = 1;
        RealmManager::shared().saveObject(player);
    }
    static void storeClub(std::int64_t id, const std::string& name) {
        auto club = std::make_shared<RLM_Squadre>();
        club->id_s = id;
        club->s = name;
        // Takes the first three bytes, so "Roma" gives "Rom"; a shorter name is used whole, and an
        // empty one gives an empty text.
        club->sigla = name.substr(0, 3);
        club->camp = "ITA";
        club->img = "https://img.example/clubs/" + std::to_string(id) + ".png";
        club->darkImg = "https://img.example/clubs/" + std::to_string(id) + "-dark.png";
        RealmManager::shared().saveObject(club);
    }

    // A JSON list of {"id":..,"p":..} entries.
    static std::string players(const std::vector<std::pair<std::int64_t, std::int64_t>>& entries) {
        // The opening bracket makes the length 1, so a length above 1 means an entry is already
        // there and a comma is due. {7,80} and {9,20} give [{"id":7,"p":80},{"id":9,"p":20}], and
        // no entries give [].
        std::string out = "[";
        for (const auto& [id, p] : entries)
            out +=
                (out.size() > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) + ",\"p\":" + std::to_string(p) + "}";
        return out + "]";
    }
    // Same joining as players, with a text in place of the number. The text goes in unescaped, so
    // it must not contain quotes or backslashes.
    static std::string details(const std::vector<std::pair<std::int64_t, std::string>>& entries) {
        std::string out = "[";
        for (const auto& [id, m] : entries)
            out += (out.size() > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) + ",\"m\":\"" + m + "\"}";
        return out + "]";
    }
    // One side of a match. The list members hold finished JSON arrays, normally from players or
    // details, and are pasted without quotes. Check json() for the key of each member, since the
    // letters don't follow the names: warned goes out as "d" and inDoubt as "n".
    struct TeamJson {
        std::int64_t id = 1;
        std::string comment = "Commento";
        std::string formation = "343";
        std::string starters = "[]", bench = "[]", doubts = "[]";
        std::string banned = "[]", warned = "[]", inDoubt = "[]", unavailable = "[]";
        std::string json() const {
            return "{\"id\":" + std::to_string(id) + ",\"c\":\"" + comment + "\",\"m\":\"" + formation + "\",\"t\":" + starters +
                   ",\"p\":" + bench + ",\"b\":" + doubts + ",\"s\":" + banned + ",\"d\":" + warned + ",\"n\":" + inDoubt +
                   ",\"i\":" + unavailable + "}";
        }
    };
    // The news argument is raw JSON; when it is empty the "u" key is left out altogether instead
    // of being sent empty.
    static std::string match(std::int64_t id, std::int64_t kickOff, const TeamJson& home, const TeamJson& away,
                             const std::string& news = "", std::int64_t lastUpdated = 1700000000000) {
        return "{\"id\":" + std::to_string(id) + ",\"g\":12,\"s\":" + std::to_string(kickOff) +
               ",\"l\":" + std::to_string(lastUpdated) + ",\"r\":\"Arbitro\",\"h\":" + home.json() + ",\"a\":" + away.json() +
               (news.empty() ? "" : ",\"u\":" + news) + "}";
    }
    // Serves matchday 12 alone, so a test that moves the current day has to set its own route. A
    // status other than 200 lets the same helper play a failing feed.
    void answerFeed(const std::string& body, int status = 200) {
        server.route("/probable/12.json", Route(status, {}, body, "application/json"));
    }
};

} // namespace drovo::test
