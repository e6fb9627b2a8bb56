/*
 * Gives the tests two matching sides of a league, records in the database and replies from the
 * server, built from the same CompetitionEntry and AdminSpec lists. A test stores a league,
 * selects it with makeCurrent, scripts the routes and only then runs refreshAndWait; afterwards it
 * reads the login record, the request log and the crash log. The context and the session are
 * process-wide singletons, so the fixture resets both before and after each test.
 */
#pragma once
// Fixture of the current-league tests: the network fixture (loopback server,
// real database file in a temporary folder, deterministic dispatch mode) with
// a logged-in user, builders of stored leagues, and the league endpoints'
// replies as JSON texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Admins.hpp"

namespace drovo::test {

// Tests fill this by position, so the field order is part of its use: {101, "Campionato", false,
// 3} sets tipo to 3, and a field inserted in the middle would shift the values.
struct CompetitionEntry {
    std::int64_t id = 0;
    std::string name;
    bool eliminated = false;
    std::int64_t tipo = 1;
    // The version of the competition's detail. At 0 a missing detail is not asked for; at 5 it is,
    // until one is stored with state 5.
    double state = 0;
    std::int64_t league = 0; // 0: the league it is listed in
};

struct AdminSpec {
    std::int64_t userId = 0;
    // Kind 0 makes the user super administrator in the context.
    std::int64_t kind = 1;
    std::string name;
};

// Returns the bare league object, which the caller wraps under "lega". Names go in unescaped, so
// they must not contain quotes or backslashes.
inline std::string leagueProfileJson(std::int64_t id, std::int64_t tipo, const std::vector<CompetitionEntry>& competitions,
                                     const std::vector<AdminSpec>& admins = {}) {
    std::string out = R"({"id":)" + std::to_string(id) + R"(,"nome":"Lega )" + std::to_string(id) +
                      R"(","anno_fondazione":"2010","alias":"L","presidente":"P","logo":"l.png","parola_ordine":false,)"
                      R"("parola":"","tipo":)" +
                      std::to_string(tipo) +
                      R"(,"completamento":{"info_principali":true,"tre_confermati":false,"regolamento":true,)"
                      R"("mercato_creato":false},"admins":[)";
    for (std::size_t i = 0; i < admins.size(); ++i) {
        if (i) out += ",";
        out += R"({"id":)" + std::to_string(admins[i].userId) + R"(,"tipo":)" + std::to_string(admins[i].kind) + R"(,"nome":")" +
               admins[i].name + R"("})";
    }
    out += R"(],"competizioni":[)";
    for (std::size_t i = 0; i < competitions.size(); ++i) {
        const auto& c = competitions[i];
        if (i) out += ",";
        out += R"({"id":)" + std::to_string(c.id) + R"(,"id_lega":)" + std::to_string(c.league ? c.league : id) +
               R"(,"giornata_fine":38,"vincitore":"","tipo":)" + std::to_string(c.tipo) + R"(,"eliminata":)" +
               (c.eliminated ? "true" : "false") + R"(,"nome":")" + c.name + R"(","giornata_inizio":1,"state":)" +
               std::to_string(c.state) + R"(,"squadre":[]})";
    }
    return out + "]}";
}

// The state is the version the client stores once the download succeeds. Empty data leaves the
// "data" key out altogether, as in an unchanged answer. std::to_string writes a double with six
// decimals, so 21 is sent as 21.000000.
inline std::string envelopeJson(bool update, double state, const std::string& data) {
    std::string out =
        std::string(R"({"success":true,"update":)") + (update ? "true" : "false") + R"(,"state":)" + std::to_string(state);
    if (!data.empty()) out += R"(,"data":)" + data;
    return out + "}";
}

inline std::string stampsJson(std::int64_t league, double profilo, double rose, double opzioni) {
    return R"({"id_lega":)" + std::to_string(league) + R"(,"profilo":)" + std::to_string(profilo) + R"(,"rose":)" +
           std::to_string(rose) + R"(,"opzioni":)" + std::to_string(opzioni) + R"(,"mercato":0})";
}

// A list of one team in which only the id and name vary. Its idu is 3, the same number as the
// fixture's userId.
inline std::string teamsJson(std::int64_t teamId, const std::string& name) {
    return R"([{"id":)" + std::to_string(teamId) + R"(,"idu":3,"n":")" + name +
           R"(","nu":"mario","l":"x.png","m":"m.png","ms":"","cal":"1;2","cs":"5;7","c":true,)"
           R"("st":"ok","cr":120,"d":"A","all":[{"id":345,"t":0,"nl":true,"n":"Anna"}]}])";
}

class LeagueTest : public NetworkTest {
protected:
    static constexpr std::int64_t userId = 3;

    void SetUp() override {
        NetworkTest::SetUp();
        LeagueInfo::setHooks({});
        // The login record must be written before restoreSession, which takes the session's user
        // from it.
        ASSERT_TRUE(RLM_Login::replace(userId, "mario", "user-tok", "sb"));
        UserSessionManager::shared().restoreSession();
        LeagueInfo::shared().reset(false);
        dispatch::TestMode::runUntilIdle();
    }
    void TearDown() override {
        // The context is reset and its queued work drained while the server and database still
        // exist. The blank login then replaces the user, and the session is restored from it so
        // that the next test does not inherit them.
        LeagueInfo::shared().reset(false);
        dispatch::TestMode::runUntilIdle();
        LeagueInfo::setHooks({});
        RLM_Login::replace(0, "", "", "");
        UserSessionManager::shared().restoreSession();
        NetworkTest::TearDown();
    }

    static odb::Database realm() {
        auto handle = RealmManager::shared().realm();
        // EXPECT and not ASSERT, because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(handle.has_value());
        return *handle;
    }

    static std::shared_ptr<RLM_Competizioni> competition(const CompetitionEntry& item, std::int64_t leagueId) {
        auto c = std::make_shared<RLM_Competizioni>();
        c->id = item.id;
        c->id_lega = item.league ? item.league : leagueId;
        c->nome = item.name;
        c->eliminata = item.eliminated;
        c->tipo = item.tipo;
        c->state = item.state;
        return c;
    }

    // A stored league profile with its competitions (listed in this order) and administrators.
    static void storeProfile(std::int64_t id, std::int64_t tipo, const std::vector<CompetitionEntry>& competitions,
                             const std::vector<AdminSpec>& admins = {}) {
        auto league = std::make_shared<RLM_Lega>();
        league->id = id;
        league->nome = "Lega " + std::to_string(id);
        league->tipo = tipo;
        for (const auto& item : competitions) league->competizioni.append(competition(item, id));
        for (const auto& item : admins) {
            auto admin = std::make_shared<RLM_Lega_Admins>();
            // League and user together form the key, for example 12_3, so one user can administer
            // several leagues without the records colliding.
            admin->pk = std::to_string(id) + "_" + std::to_string(item.userId);
            admin->id_lega = id;
            admin->id = item.userId;
            admin->tipo = item.kind;
            admin->nome = item.name;
            league->admins.append(admin);
        }
        RealmManager::shared().saveObject(league);
    }

    // A competition stored on its own (not listed in a profile).
    static void storeCompetition(const CompetitionEntry& item) {
        RealmManager::shared().saveObject(competition(item, item.league));
    }

    // The order lists competition ids separated by semicolons, the preferred one first. Left out,
    // the token becomes token-12 for league 12 and the team 120, the id times ten that
    // routeDownloads also uses.
    static std::shared_ptr<RLM_Drovo> entry(std::int64_t id, const std::string& order = "", const std::string& token = "",
                                            std::int64_t team = 0) {
        auto e = std::make_shared<RLM_Drovo>();
        e->id = id;
        e->nome = "Lega " + std::to_string(id);
        e->ordine_comp = order;
        e->visibile = true;
        e->token = token.empty() ? "token-" + std::to_string(id) : token;
        e->jwt = "jwt-" + std::to_string(id);
        e->id_squadra = team ? team : id * 10;
        return e;
    }
    static std::shared_ptr<RLM_Drovo> storeEntry(std::int64_t id, const std::string& order = "", const std::string& token = "",
                                                 std::int64_t team = 0) {
        auto e = entry(id, order, token, team);
        // A detached copy is saved, so the returned entry stays a plain object that tests can pass
        // on whatever happens to the stored record.
        RealmManager::shared().saveObject(e->detachedCopy());
        return e;
    }

    static void storeStamps(std::int64_t league, double profilo, double rose, double opzioni) {
        auto stamps = std::make_shared<RLM_DrovoUpdateCheck>();
        stamps->id_lega = league;
        stamps->profilo = profilo;
        stamps->rose = rose;
        stamps->opzioni = opzioni;
        RealmManager::shared().saveObject(stamps);
    }

    // The current league in the login record, and the context rebuilt.
    static void makeCurrent(const RLM_Drovo& league, std::int64_t competitionId = -1) {
        // The login record comes first because load builds the context from it. With -1 the
        // competition is chosen by the entry's order, so "102;101" gives 102. Without a stored
        // profile the context stays unbuilt.
        ASSERT_TRUE(LeagueInfo::loadCurrentLeague(league, competitionId));
        LeagueInfo::shared().load();
        dispatch::TestMode::runUntilIdle();
    }

    static std::shared_ptr<RLM_Login> login() { return RLM_Login::current(); }

    // Whether a log line reached crash reporting with this text in it.
    bool logged(const std::string& text) const {
        for (const auto& line : crash->lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // The paths the server received, in order, without the leading "/".
    std::vector<std::string> sentPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.requests()) paths.push_back(request.path.substr(1));
        return paths;
    }

    // Runs a refresh and waits for its completion; true when it came once.
    bool refreshAndWait(const RLM_Drovo* league, bool reload) {
        int completions = 0;
        // A null league stands for the one in the login record. The queue is drained after the
        // first completion so that a second one would be counted and make the result false.
        LeagueInfo::shared().refresh(league, reload, [&] { ++completions; });
        bool done = pumpUntil([&] { return completions > 0; });
        dispatch::TestMode::runUntilIdle();
        return done && completions == 1;
    }

    // Scripts the three downloads for a league (profile with the given competitions).
    void routeDownloads(std::int64_t league, std::int64_t tipo, const std::vector<CompetitionEntry>& competitions,
                        const std::vector<AdminSpec>& admins = {}) {
        // Teams come with version 21 and the profile with 31, so a test can tell which download
        // set a version. The options always fail and keep theirs. The version check is not
        // scripted here, so it fails unless the test adds its route.
        server.route("/v1_lega/squadre",
                     Route(200, {}, envelopeJson(true, 21, teamsJson(league * 10, "Squadra")), "application/json"));
        server.route("/v1_lega/opzioni", Route(500, {}, "", "application/json"));
        server.route(
            "/v1_lega/profilo",
            Route(200, {}, envelopeJson(true, 31, R"({"lega":)" + leagueProfileJson(league, tipo, competitions, admins) + "}"),
                  "application/json"));
    }
};

} // namespace drovo::test
