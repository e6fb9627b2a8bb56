/*
 * Builds the JSON replies and the stored league options that match-detail tests feed to the code,
 * and a fixture that sets up the state around them. The JSON builders nest by joining strings:
 * players go into a team, teams into a match and matches into the reply. The fixture changes
 * process-wide state (main bundle, session manager, server configuration and the stored login), so
 * its set-up and tear-down keep a fixed order around the base class. A test can call configure()
 * again for further entries, and storeOptions() for the league settings it needs.
 */
#pragma once
// Fixture of the match-detail data tests: the live Serie A fixture (real
// database file, virtual time, loopback live host) with the main host on the
// same loopback server, an application key, a user and league token, and
// builders of line-up answers, league options and live files.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniFormazioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieATestSupport.hpp"
#include "Platform/Foundation/Bundle.hpp"

namespace drovo::test {

// SetUp() stores this under API_KEY in the main bundle; a test that looks at the key a request
// carries can compare with the same constant.
inline constexpr const char* matchDetailAppKey = "md-app-key";

// One player of a line-up answer, every key present ("extra" goes in as written).
struct LineupPlayerJson {
    std::int64_t id = 1;
    std::int64_t club = 5;
    std::string roles = "C";
    double vote = 6;
    double fantaVote = 6;
    std::string status = "";
    // Appended as it is after the last key, so it must be empty or begin with a comma, such as
    // ,"x":1, to keep the object valid JSON.
    std::string extra = "";
    // The name follows from the id, so player 101 is called "P101". Nothing is escaped: roles and
    // status must not contain quotes or backslashes.
    std::string json() const {
        auto number = [](double v) {
            // std::to_string writes a double with six decimals, so 6 becomes 6.000000, which is
            // still a JSON number. The value has to be finite, since nan and inf are not JSON.
            std::string t = std::to_string(v);
            return t;
        };
        return "{\"id\":" + std::to_string(id) + ",\"n\":\"P" + std::to_string(id) + "\",\"id_s\":" + std::to_string(club) +
               ",\"r\":\"" + roles + "\",\"vt\":" + number(vote) + ",\"fv\":" + number(fantaVote) + ",\"s\":\"" + status +
               "\",\"b\":[]" + extra + "}";
    }
};

// One team of a line-up answer.
struct LineupTeamJson {
    std::int64_t id = 1;
    std::string modules = "343";
    int visible = 1;
    int switchState = 0;
    std::int64_t switchField = 0;
    std::int64_t switchBench = 0;
    std::vector<LineupPlayerJson> players;
    std::string json() const {
        std::string pl;
        // A comma goes before each player except the first, which is recognised by pl still being
        // empty. A team without players gives "pl":[].
        for (const auto& p : players) pl += (pl.empty() ? "" : ",") + p.json();
        return "{\"id\":" + std::to_string(id) + ",\"m\":\"" + modules + "\",\"t\":70,\"az\":1,\"ap\":[],\"pl\":[" + pl +
               "],\"dt\":\"2024-01-01T10:00:00\",\"v\":" + std::to_string(visible) + ",\"sw\":" + std::to_string(switchState) +
               ",\"sa\":" + std::to_string(switchField) + ",\"sb\":" + std::to_string(switchBench) + "}";
    }
};

// The match id is written as a quoted string, unlike the numeric ids of teams and players. The
// teams keep the order of the vector, which matters to code that tells the sides apart by
// position.
inline std::string lineupMatchJson(const std::string& id, const std::vector<LineupTeamJson>& teams) {
    std::string sq;
    for (const auto& t : teams) sq += (sq.empty() ? "" : ",") + t.json();
    return "{\"id\":\"" + id + "\",\"op\":0,\"r\":\"1-0\",\"rsr\":\"\",\"sq\":[" + sq + "],\"c\":false}";
}

// The answer with these matches.
inline std::string lineupsReply(const std::vector<std::string>& matches, std::int64_t leagueDay = 12,
                                std::int64_t competition = 7) {
    // The matches are finished JSON objects, such as lineupMatchJson() returns, and are joined
    // without quotes. An empty vector gives "formazioni":[] in a reply that still reports success.
    std::string list;
    for (const auto& m : matches) list += (list.empty() ? "" : ",") + m;
    return "{\"data\":{\"giornataLega\":" + std::to_string(leagueDay) + ",\"id_competizione\":" + std::to_string(competition) +
           ",\"timestamp\":0,\"formazioni\":[" + list + "]},\"success\":true,\"update\":true}";
}

// The league options a test stores for league 12 (the login's).
struct MatchDetailLeagueOptions {
    std::int64_t switchTypeRaw = 0;
    // Left empty, no roster options object is stored at all, which is a different case from a
    // stored source of 0.
    std::optional<std::int64_t> roleSource;
    double cleanSheet = 0;
    std::vector<double> goalScored;
    std::vector<double> goalConceded;
    std::vector<double> drawClinching;
    std::vector<double> victoryClinching;
    std::vector<double> involuntaryAssist;
    // When false, the calculation options are left out altogether and the bonus values above are
    // not used.
    bool withCalculation = true;
};

class MatchDetailTest : public LiveSerieATest {
protected:
    void SetUp() override {
        // The base class goes first, because configure() needs the server it provides and the
        // login changed below has to be stored already.
        LiveSerieATest::SetUp();
        // A copy of the whole bundle is taken before it is replaced, as the new one holds nothing
        // but API_KEY. TearDown() puts this copy back.
        previousBundle = *fnd::Bundle::main();
        fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"API_KEY", fnd::Value(matchDetailAppKey)}}));
        configure({});
        UserSessionManager::shared().setToken("user-token");
        auto realm = RealmManager::shared().realm();
        // The current login is dereferenced at once, so one must exist by now. It is read from the
        // same realm that is being updated.
        RealmManager::updateFields(*realm, [&] { RLM_Login::current(realm)->legatoken = "league-token"; });
    }
    void TearDown() override {
        // Session manager and bundle outlive the fixture; without these two resets the token and
        // the key would reach the next test.
        UserSessionManager::shared().setToken("");
        fnd::Bundle::setMain(previousBundle);
        LiveSerieATest::TearDown();
    }

    // Both hosts on the loopback server, plus these entries.
    void configure(const ServerConfigurationEntries& entries) {
        // The list is built anew on each call, with the caller's entries after the two hosts.
        // Entries given to an earlier call are not carried over into it, and an empty argument
        // leaves just the hosts.
        ServerConfigurationEntries all{{"host", server.url("/")}, {"host_live", server.url("/live/")}};
        all.insert(all.end(), entries.begin(), entries.end());
        applyServerConfiguration(all);
    }

    // Builds the options as a tree and saves it once, through its root. A part therefore reaches
    // the store only if it is hung on options before saveObject(), and each part carries the
    // league id 12 as well.
    static void storeOptions(const MatchDetailLeagueOptions& o) {
        auto options = std::make_shared<RLM_DrovoOpzioni>();
        options->id_lega = 12;
        auto lineup = std::make_shared<RLM_DrovoOpzioni_OpzioniFormazioni>();
        lineup->id_lega = 12;
        lineup->switchTypeRaw = o.switchTypeRaw;
        options->opzioni_formazioni = lineup;
        if (o.roleSource) {
            auto roster = std::make_shared<RLM_DrovoOpzioni_OpzioniRose>();
            roster->id_lega = 12;
            roster->fonte_ruoli = *o.roleSource;
            options->opzioni_rose = roster;
        }
        if (o.withCalculation) {
            auto calculation = std::make_shared<RLM_DrovoOpzioni_OpzioniCalcolo>();
            calculation->id_lega = 12;
            auto bonus = std::make_shared<RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus>();
            bonus->id_lega = 12;
            bonus->portiere_imbattuto = o.cleanSheet;
            bonus->gol_segnato.set(o.goalScored);
            bonus->gol_subito.set(o.goalConceded);
            bonus->gol_decisivo_pareggio.set(o.drawClinching);
            bonus->gol_decisivo_vittoria.set(o.victoryClinching);
            bonus->assistInvoluntary.set(o.involuntaryAssist);
            calculation->bonus_malus = bonus;
            options->opzioni_calcolo = calculation;
        }
        RealmManager::shared().saveObject(options);
    }

    fnd::Bundle previousBundle;
};

} // namespace drovo::test
