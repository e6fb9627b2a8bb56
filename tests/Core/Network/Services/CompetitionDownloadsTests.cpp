// The competition downloads against the loopback server: the stored stamp
// goes out as "state", and a new reply is stored with the envelope's stamp
// (the detail) or as a new battle-royale record that replaces the old one.
#include <gtest/gtest.h>

#include "../NetworkTestSupport.hpp"
#include "Core/Network/Services/League/CompetitionBattleRoyaleService.hpp"
#include "Core/Network/Services/League/CompetitionDetailService.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata_Squadra.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Each test seeds the local database, serves one canned reply, runs a download service and reads
// the database back through the fixture. Seeded and served values differ on purpose, so a check
// can tell which side a stored value came from. Seeding has to come before the run, since the
// request takes its "state" header from the stored record. The stamp is written here with
// std::to_string on a double, so 9 goes out as 9.000000 and is expected back as 9.
std::string competitionDetailBody(double envelopeState, const std::string& name) {
    return R"({"success":true,"update":true,"state":)" + std::to_string(envelopeState) + R"(,"data":{
      "id":31,"idl":12,"n":")" +
           name + R"(","el":false,"t":10,"g":0,"ngr":0,"gi":1,"gf":38,"v":"","oc":"","opt":"",
      "vnp":[],"p":4,"po":0,"fca":false,"pt":0,"tp":0,"fc":0,"fcf":0,"fcd":false,"ir":false,"cale":{"id":31,"cinc":[]},"ng":38,"tc":1,
      "gh":false,"mingh":0,"maxgh":0}})";
}

// "ga" runs two ahead of "g", so swapped day numbers would show: day 2 is written with "ga" 4. The
// single team has the same results on each day and differs only in its points.
std::string battleRoyaleDay(int day, int points) {
    return R"({"g":)" + std::to_string(day) + R"(,"ga":)" + std::to_string(day + 2) + R"(,"t":[{"id":7,"v":2,"n":1,"p":0,"pc":)" +
           std::to_string(points) + "}]}";
}

// The helpers go through the shared RealmManager and open the realm on each read, so a check sees
// what was saved and not an object a test still holds.
class CompetitionDownloadsTest : public NetworkTest {
protected:
    // Null means either that no realm could be opened or that no record has this id, so callers
    // assert the pointer before reading from it.
    static std::shared_ptr<RLM_CompetizioniDettaglio> storedDetail(std::int64_t id) {
        auto realm = RealmManager::shared().realm();
        return realm ? realm->object<RLM_CompetizioniDettaglio>(odb::PropertyValue(id)) : nullptr;
    }
    static std::shared_ptr<RLM_Competizioni_BattleRoyale> storedRoyale(std::int64_t id) {
        auto realm = RealmManager::shared().realm();
        return realm ? realm->object<RLM_Competizioni_BattleRoyale>(odb::PropertyValue(id)) : nullptr;
    }
    // Both day numbers get the same value here, unlike in battleRoyaleDay, where they are two
    // apart. The days keep the order of the argument.
    static void storeRoyale(std::int64_t id, double state, std::vector<int> days) {
        auto record = std::make_shared<RLM_Competizioni_BattleRoyale>();
        record->competitionId = id;
        record->state = state;
        for (int day : days) {
            auto stored = std::make_shared<RLM_Competizioni_BattleRoyale_Giornata>();
            stored->leagueDay = day;
            stored->serieADay = day;
            record->days.append(stored);
        }
        RealmManager::shared().saveObject(record);
    }
    // A missing record and a record without days both give an empty list, so the tests assert
    // storedRoyale separately.
    static std::vector<std::int64_t> storedDays(std::int64_t id) {
        std::vector<std::int64_t> days;
        if (auto record = storedRoyale(id))
            for (const auto& day : record->days()) days.push_back(day->leagueDay());
        return days;
    }
};

TEST_F(CompetitionDownloadsTest, DetailSendsItsStampAndIsStoredWithTheEnvelopes) {
    auto old = std::make_shared<RLM_CompetizioniDettaglio>();
    old->id = 31;
    old->nome = "Old";
    // Stamp 7 must go out in the header, while the reply's envelope carries 9. Finding 9
    // afterwards proves that the envelope's stamp was saved along with the new name.
    old->state = 7;
    RealmManager::shared().saveObject(old);
    server.route("/v2_legaCompetizioni/completa", Route(200, {}, competitionDetailBody(9, "New"), "application/json"));

    auto result = run(CompetitionDetailService(31, ""));
    ASSERT_TRUE(result && result->isSuccess()) << (result ? result->error().domain() : "no answer");
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header("state"), "7");
    auto stored = storedDetail(31);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->nome(), "New");
    EXPECT_EQ(stored->state(), 9);
}

TEST_F(CompetitionDownloadsTest, DetailWithoutUpdateLeavesTheStoredOne) {
    auto old = std::make_shared<RLM_CompetizioniDettaglio>();
    old->id = 31;
    old->nome = "Old";
    old->state = 7;
    RealmManager::shared().saveObject(old);
    server.route("/v2_legaCompetizioni/completa",
                 Route(200, {}, R"({"success":true,"update":false,"state":7})", "application/json"));
    // The reply has no "data" at all. The test only requires that some result arrives, without
    // fixing success or failure; what counts is that name and stamp stay as seeded.
    auto result = run(CompetitionDetailService(31, ""));
    ASSERT_TRUE(result);
    auto stored = storedDetail(31);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->nome(), "Old");
    EXPECT_EQ(stored->state(), 7);
}

TEST_F(CompetitionDownloadsTest, BattleRoyaleReplyReplacesTheRecordWithItsDaysInOrder) {
    // Three days are stored and the reply brings two. If the new days were merged into the old
    // record, day 3 would survive and the list below would not be {1, 2}.
    storeRoyale(31, 4, {1, 2, 3});
    server.route("/v2_LegaCompetizioni/VNP", Route(200, {},
                                                   R"({"success":true,"update":true,"state":12,"data":[)" +
                                                       battleRoyaleDay(1, 3) + "," + battleRoyaleDay(2, 6) + "]}",
                                                   "application/json"));
    auto result = run(CompetitionBattleRoyaleService(31, ""));
    ASSERT_TRUE(result && result->isSuccess()) << (result ? result->error().domain() : "no answer");
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header("state"), "4");
    EXPECT_EQ(sent[0].path, "/v2_LegaCompetizioni/VNP");

    auto stored = storedRoyale(31);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->state(), 12);
    EXPECT_EQ(storedDays(31), (std::vector<std::int64_t>{1, 2}));
    auto days = stored->days();
    ASSERT_EQ(days.size(), 2u);
    // Index 1 is the reply's second day: "g" 2 gives "ga" 2 + 2 = 4, "pc" is 6, and "v" 2 is read
    // as the wins.
    EXPECT_EQ(days[1]->serieADay(), 4);
    ASSERT_EQ(days[1]->teams().size(), 1u);
    EXPECT_EQ(days[1]->teams()[0]->points(), 6);
    EXPECT_EQ(days[1]->teams()[0]->wins(), 2);
}

TEST_F(CompetitionDownloadsTest, BadBattleRoyaleRepliesStoreNothing) {
    // One body lacks a required key deep inside a day, one can't be parsed, and one has text where
    // a number belongs. The two JSON bodies claim success and an update with state 12, so only the
    // decoding can turn them down.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"team entry without pc",
         R"({"success":true,"update":true,"state":12,"data":[{"g":1,"ga":3,"t":[{"id":7,"v":2,"n":1,"p":0}]}]})"},
        {"not JSON", "<html>oops</html>"},
        {"day of another type", R"({"success":true,"update":true,"state":12,"data":[{"g":"one","ga":3,"t":[]}]})"},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        // Seeded anew for each case, so that a case that damaged the record can't affect the next.
        // State 4 against the reply's 12 shows whether anything was written.
        storeRoyale(31, 4, {1, 2, 3});
        server.route("/v2_LegaCompetizioni/VNP", Route(200, {}, body, "application/json"));
        auto result = run(CompetitionBattleRoyaleService(31, ""));
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->isFailure());
        auto stored = storedRoyale(31);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->state(), 4);
        EXPECT_EQ(storedDays(31), (std::vector<std::int64_t>{1, 2, 3}));
    }
}

} // namespace
