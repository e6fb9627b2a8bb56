// The start-up synchronisation against the loopback server with scripted
// replies: the update stamps, the start-up check with its three data sets and
// the server timer, over a real database in a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "../Network/NetworkTestSupport.hpp"
#include "../Network/ReferenceRecords.hpp"
#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Network/Services/Startup/CheckService.hpp"
#include "Core/Network/Services/Startup/MiniCheckService.hpp"
#include "Core/Network/Services/Startup/TimerService.hpp"
#include "Core/Persistence/Objects/SectionsSponsorObject.hpp"
#include "Core/Persistence/Objects/VideoCategoryObject.hpp"
#include "Core/Persistence/Schemas/App/RLM_Province.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheVelandra.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/ObjectStore/ObjectSchema.hpp"
#include "support/VideoCategoryJson.hpp"

namespace drovo::test {
namespace {

// A record from JSON text.
template <typename C>
fnd::Result<std::shared_ptr<C>> decodeText(const std::string& text) {
    return decodeRecord<C>(std::string_view(text));
}

// The replies of the three data sets. Their keys (1, RM and 4) are the ones storeReferenceData()
// writes too, and the ones the first-start tests expect to find stored.
const char* campionati = R"([{"id_camp":1,"camp":"Serie A","nazione":"IT","sigla":"SA","logo":"a.png"}])";
const char* province = R"([{"Key":"RM","Value":"Roma"}])";
const char* sponsor = R"([{"id":4,"nome":"Acme","descrizione":"","img":"s.png","colore_barra":"ff0000",)"
                      R"("colore_barra_back":"00ff00","colore_back":"0000ff","versione":1,"msgVersione":"","risorse":[]}])";

// The last argument is in milliseconds, while the clock and RLM_Timer work in seconds. Two other
// fields are fixed and checked in TimerReplySetsTheClock: termine_inserimento, 3600000 ms or one
// hour, and data_fine_turno, which is read as UTC.
std::string timerReply(std::int64_t season, std::int64_t day, std::int64_t milliseconds) {
    return R"({"success":true,"update":true,"state":1,"data":{"id_stagione":)" + std::to_string(season) + R"(,"giornata":)" +
           std::to_string(day) +
           R"(,"disponibile":true,"zolvermandina":false,"borsk":false,"italia":false,"comunicato":false,)"
           R"("rinviate":"0","mercato":false,"data_inizio_turno":"","data_fine_turno":"2024-10-03T22:00:00",)"
           R"("termine_inserimento":3600000,"t_data_turno_fine_live":0,"t_data_turno":0,"t_data":)" +
           std::to_string(milliseconds) + "}}";
}

// The server's stamps; the ones a test does not name stay as they are.
struct ServerStamps {
    // One stamp for three lists: a change to "p2" brings down the players and both statistics
    // lists.
    std::string calciatori = "p1";
    // Compared with the stored stamp to decide whether /check.json is needed at all; equal stamps
    // with complete local data skip it.
    std::string check = "chk1";
    std::string timer = "tim1";
    std::string videoCategories = "vc1";
};

class StartupSyncTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        // The updater takes its addresses from the main bundle, so pointing them at the loopback
        // server sends the whole synchronisation there.
        fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"API_KEY", fnd::Value(testAppKey)},
                                                            {"BASE_HOST", fnd::Value(server.url("/"))},
                                                            {"CHECK_URL", fnd::Value(server.url("/check.json"))},
                                                            {"MINI_CHECK_URL", fnd::Value(server.url("/mini.json"))}}));
        // TimerManager is one object for the whole process. A fresh-date flag or a day left by an
        // earlier test would change whether the timer is asked for and what the assertions read,
        // so its state is reset by hand.
        auto& clock = TimerManager::shared();
        clock.setRetrievedFreshDate(false);
        clock.setServerDate(std::nullopt);
        clock.setServerDateRelativeUptime(std::nullopt);
        clock.setCurrentDay(0);
        clock.setSeasonId(0);
        // Starting point of each test: first stamps and version 1 of all three data sets. Tests
        // change the server later by routing the same path again, which replaces the reply.
        stamps("chk1");
        check(1, 1, 1);
        server.route("/data/campionati.json", Route(200, {}, campionati, "application/json"));
        server.route("/data/province.json", Route(200, {}, province, "application/json"));
        server.route("/data/sponsor.json", Route(200, {}, sponsor, "application/json"));
        // The 999 milliseconds are there to show that the conversion to seconds cuts off and does
        // not round up.
        server.route("/v1_lega/timer", Route(200, {}, timerReply(2024, 7, 1727780400999), "application/json"));
    }

    using Stamps = ServerStamps;
    // The reply is a bare array read by position, so the order here is the contract: players,
    // images, check, timer, season, "38", video categories and a last entry on which the video
    // popup depends. Images, season and the last entry are the same in each reply built here;
    // StampDecisions varies them with texts of its own.
    void stamps(const Stamps& s) {
        server.route("/mini.json", Route(200, {},
                                         R"([")" + s.calciatori + R"(","img1",")" + s.check + R"(",")" + s.timer +
                                             R"(","2024","38",")" + s.videoCategories + R"(",""])",
                                         "application/json"));
    }
    // Shorthand for the check and timer stamps. The others go back to their defaults, so after a
    // test has sent "p2" this overload would send "p1" again.
    void stamps(const std::string& checkStamp, const std::string& timerStamp = "tim1") {
        Stamps s;
        s.check = checkStamp;
        s.timer = timerStamp;
        stamps(s);
    }
    // Routes a check reply with the given version for each data set. A test raises one number to
    // make one set stale: check(1, 1, 2) after check(1, 1, 1) touches the sponsors alone.
    void check(int campionatiVersion, int provinceVersion, int sponsorVersion) {
        // The cod doubles as file name, so the address built here has to match the /data/ routes
        // registered in SetUp().
        auto resource = [&](const char* cod, int version) {
            return R"({"cod":")" + std::string(cod) + R"(","value":")" + server.url(std::string("/data/") + cod + ".json") +
                   R"(","version":)" + std::to_string(version) + R"(,"platform":"ALL"})";
        };
        // Configuration entries carry addresses instead of versions. The clubs entry holds a
        // {seasonId} placeholder, which has become 2024 by the time the list is requested as
        // /clubs/2024.json.
        auto entry = [&](const char* cod, const std::string& path) {
            return R"({"cod":")" + std::string(cod) + R"(","value":")" + server.url(path) + R"(","version":0,"platform":"IOS"})";
        };
        // The addresses of the lists the synchronisation downloads besides the check's own.
        const std::string configuration =
            entry("host", "/") + "," + entry("statistiche_classic", "/data/classic") + "," +
            entry("statistiche_velandra", "/data/velandra") + "," + entry("categorie_video", "/video/categories") + "," +
            entry("ps_squadre", "/clubs/{seasonId}.json") + "," + entry("section_sponsors_url", "/sections");
        server.route("/check.json",
                     Route(200, {},
                           R"({"update_version":[],"configuration":[)" + configuration + R"(],"resources":[)" +
                               resource("campionati", campionatiVersion) + "," + resource("province", provinceVersion) + "," +
                               resource("sponsor", sponsorVersion) + "]}",
                           "application/json"));
    }

    // Runs one synchronisation to its end.
    fnd::Result<bool> synchronise(CheckUpdater& updater) {
        // Stays empty until the callback runs, which tells "no answer yet" apart from an answer
        // that is a failure.
        std::optional<fnd::Result<bool>> outcome;
        updater.check([&](fnd::Result<bool> result) { outcome = std::move(result); });
        EXPECT_TRUE(pumpUntil([&] { return outcome.has_value(); }));
        // The callback may come before the last work has settled. A short real wait and one more
        // drain of the queue let it finish before a test counts requests or reads the database.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        dispatch::TestMode::runUntilIdle();
        // Without an outcome the expectation above has already failed; returning an error keeps
        // the empty optional from being dereferenced and lets the caller go on to its own
        // assertion.
        if (!outcome) return fnd::Error("test", 1);
        return *outcome;
    }

    // Counts from the start of the test, not from the last synchronisation, so the expected
    // numbers in the tests add up: 2u after a second download, 3u after a third.
    std::size_t requestsTo(const std::string& path) const {
        auto all = server.requests();
        return static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [&](const RecordedRequest& r) { return r.path == path; }));
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (auto& r : server.requests()) out.push_back(r.path);
        // Downloads may reach the server in varying order. Sorting makes the comparison stable,
        // and it is why the expected lists are written in alphabetical order.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Every data set stored as the synchronisation's other steps would leave it.
    static void storeReferenceData() {
        // A CheckUpdater made without steps does not download players, statistics or clubs. Unless
        // they are put in place here, the local data count as incomplete and the check is
        // downloaded even when its stamp is unchanged.
        auto save = [](const odb::ObjectPtr& o) { RealmManager::shared().saveObject(o); };
        auto player = std::make_shared<RLM_Calciatori>();
        player->id = 1;
        player->e = 2;
        save(player);
        auto stats = std::make_shared<RLM_CalciatoriStatisticheClassic>();
        // Statistics are judged by the record with this id: StampDecisions saves 2610 without
        // values and expects the list to be asked for again.
        stats->id = 2610;
        stats->v.set(std::vector<double>{1.0});
        save(stats);
        auto club = std::make_shared<RLM_Squadre>();
        club->id_s = 1;
        save(club);
        auto sponsorRecord = std::make_shared<RLM_Sponsor>();
        sponsorRecord->id = 4;
        save(sponsorRecord);
        auto championship = std::make_shared<RLM_Campionati>();
        championship->id_camp = 1;
        save(championship);
        auto city = std::make_shared<RLM_Province>();
        city->key = "RM";
        save(city);
    }
};

TEST_F(StartupSyncTest, FirstStartDownloadsEverythingAndStoresCheckAndStamps) {
    CheckUpdater updater;
    auto result = synchronise(updater);
    ASSERT_TRUE(result.isSuccess()) << result.error().localizedDescription();
    // Six requests: the stamps, the check, its three data sets and the timer. The lists added by
    // defaultSteps() are not part of this updater and are covered by StartupDataSetsTest.
    EXPECT_EQ(paths(), (std::vector<std::string>{"/check.json", "/data/campionati.json", "/data/province.json",
                                                 "/data/sponsor.json", "/mini.json", "/v1_lega/timer"}));
    // No authentication on the stamps and the check.
    for (auto& r : server.requests())
        if (r.path == "/mini.json" || r.path == "/check.json") {
            EXPECT_FALSE(r.hasHeader("app_key")) << r.path;
        }

    // This local hides the fixture's check() for the rest of the test.
    auto check = RLM_Check::stored();
    ASSERT_TRUE(check);
    EXPECT_EQ(check->resources.size(), 3u);
    EXPECT_EQ(check->resource("sponsor")->version(), 1);
    auto stored = RLM_Update::stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->check(), "chk1");
    // The season arrives as the text "2024" in the stamps and is read back as a number.
    EXPECT_EQ(stored->seasonIdValue(), 2024);
    // The timer: applied as fresh and stored.
    EXPECT_TRUE(TimerManager::shared().retrievedFreshDate());
    EXPECT_EQ(TimerManager::shared().currentDay(), 7);
    ASSERT_TRUE(RLM_Timer::latest());
    // 1727780400999 ms is stored as 1727780400 s; rounding would have given 1727780401.
    EXPECT_EQ(RLM_Timer::latest()->t_data(), 1727780400);
    // No stamps before: the video popup hides exactly when the new stamp is empty.
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue(CheckUpdater::hideVideoNotificationPopupKey), true);
}

TEST_F(StartupSyncTest, AskingAgainWithinFifteenSecondsMakesNoRequest) {
    CheckUpdater updater;
    ASSERT_TRUE(synchronise(updater).isSuccess());
    // Taken after a full synchronisation, so any request made by the second call shows up as a
    // difference.
    const auto first = server.requestCount();
    // Emptied so that the log line searched for below can only come from the second call.
    crash->clear();
    // Moves the test clock, not real time: 10 seconds lie inside the window of 15.
    dispatch::TestMode::advance(10);
    ASSERT_TRUE(synchronise(updater).isSuccess());
    EXPECT_EQ(server.requestCount(), first);
    auto lines = crash->lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[CheckUpdater] Asked For Check less than 15 seconds ago"), lines.end());

    // 10 + 6 = 16 seconds since the first synchronisation. The call in between was answered
    // without a request and did not start the window anew, otherwise only 6 seconds would have
    // passed and nothing would be asked.
    dispatch::TestMode::advance(6);
    ASSERT_TRUE(synchronise(updater).isSuccess());
    EXPECT_EQ(requestsTo("/mini.json"), 2u);
}

TEST_F(StartupSyncTest, ChangedVersionDownloadsOnlyItsDataSet) {
    CheckUpdater updater;
    ASSERT_TRUE(synchronise(updater).isSuccess());
    // Makes the local data complete; without this the next synchronisation would fetch the check
    // despite the equal stamp.
    storeReferenceData();
    // Same check stamp with complete data: the stored check is applied, nothing fetched.
    dispatch::TestMode::advance(20);
    ASSERT_TRUE(synchronise(updater).isSuccess());
    EXPECT_EQ(requestsTo("/check.json"), 1u);

    // Two changes are needed: the new stamp makes the updater fetch the check, and the raised
    // sponsor version inside it makes one data set stale.
    stamps("chk2");
    check(1, 1, 2);
    dispatch::TestMode::advance(20);
    ASSERT_TRUE(synchronise(updater).isSuccess());
    EXPECT_EQ(requestsTo("/check.json"), 2u);
    EXPECT_EQ(requestsTo("/data/sponsor.json"), 2u);
    EXPECT_EQ(requestsTo("/data/campionati.json"), 1u);
    EXPECT_EQ(requestsTo("/data/province.json"), 1u);
    // The stored version moves with the download, so the same check would not bring the sponsors
    // down again.
    EXPECT_EQ(RLM_Check::stored()->resource("sponsor")->version(), 2);
    // The timer stamp did not change and a fresh timer came at the first start.
    EXPECT_EQ(requestsTo("/v1_lega/timer"), 1u);
}

TEST_F(StartupSyncTest, FailedDataSetIsAskedForAtTheNextCheck) {
    CheckUpdater updater;
    ASSERT_TRUE(synchronise(updater).isSuccess());
    storeReferenceData();

    stamps("chk2");
    // All three sets are stale now, but only the provinces will fail, which separates what is
    // stored per set from what is stored per check.
    check(2, 2, 2);
    server.route("/data/province.json", Route(500, {}, "", "text/plain"));
    dispatch::TestMode::advance(20);
    ASSERT_TRUE(synchronise(updater).isSuccess()) << "a failed data set does not fail the check";
    // Sets that loaded take the new version at once; the failed one stays at 1 and is therefore
    // still seen as stale by the next check.
    EXPECT_EQ(RLM_Check::stored()->resource("campionati")->version(), 2);
    EXPECT_EQ(RLM_Check::stored()->resource("province")->version(), 1);
    EXPECT_TRUE(updater.lastCheckFailed()) << "the provinces did not load";

    // The retry, 2 seconds on, names the same versions; only the failed set is asked for again.
    server.route("/data/province.json", Route(200, {}, province, "application/json"));
    // A new stamp makes the retry fetch the check in any case. FailedDataSetTest covers the harder
    // case, where the server's stamp stays the same.
    stamps("chk3");
    // Just past the first retry delay of 2 seconds.
    dispatch::TestMode::advance(2.1);
    // The queue is drained on each round because the retry's progress and its result are delivered
    // through it; waiting on the flag alone is not enough.
    ASSERT_TRUE(pumpUntil([&] {
        dispatch::TestMode::runUntilIdle();
        return !updater.lastCheckFailed();
    }));
    // Provinces: first start, failure, retry, which makes 3. The other two: first start and
    // version 2, which makes 2, since the retry finds their stored versions up to date.
    EXPECT_EQ(requestsTo("/data/province.json"), 3u);
    EXPECT_EQ(requestsTo("/data/campionati.json"), 2u);
    EXPECT_EQ(requestsTo("/data/sponsor.json"), 2u);
    EXPECT_EQ(RLM_Check::stored()->resource("province")->version(), 2);
    // 60 seconds is far beyond the longest retry delay of 8. The pump with a condition that is
    // never true then gives an unwanted request 0.3 seconds of real time to appear.
    dispatch::TestMode::advance(60);
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(requestsTo("/data/province.json"), 3u) << "no retry once whole";
}

// A data set that fails with a new check keeps the previous check stamp, so
// the next start with the same server stamps downloads the check again and,
// with it, the failed set (complete local data would otherwise skip the check).
struct FailedSetCase {
    // Used in three places: as file name in the route, as key for resource() and as the test's
    // name suffix, so it has to be valid in all of them.
    std::string code;
    std::string className;
    // Carries a different key from the first reply, so that a replaced set can be told from one
    // that was kept.
    std::string secondReply;
    // Written the way storedKeys() returns them: numbers bare, text keys with their quotes, as in
    // "\"MI\"".
    std::vector<std::string> secondKeys;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailedSetCase; failures then show the code instead of the raw bytes.
void PrintTo(const FailedSetCase& c, std::ostream* os) { *os << c.code; }

class FailedDataSetTest : public StartupSyncTest, public ::testing::WithParamInterface<FailedSetCase> {};

TEST_P(FailedDataSetTest, IsAskedForAgainAtTheNextStartWithTheSameStamps) {
    const auto& c = GetParam();
    const std::string route = "/data/" + c.code + ".json";
    CheckUpdater updater;
    ASSERT_TRUE(synchronise(updater).isSuccess());
    storeReferenceData();
    // A precondition, not the subject: with incomplete data the check would be downloaded anyway
    // and the requests counted below would prove nothing about the kept stamp.
    ASSERT_TRUE(RLM_Check::storedDataIsComplete());
    const auto keysBefore = storedKeys(c.className);

    stamps("chk2");
    check(2, 2, 2);
    server.route(route, Route(500, {}, "", "text/plain"));
    dispatch::TestMode::advance(20);
    ASSERT_TRUE(synchronise(updater).isSuccess()) << "a failed data set does not fail the synchronisation";
    // A failed download must not empty or change the list already stored.
    EXPECT_EQ(storedKeys(c.className), keysBefore);
    EXPECT_EQ(RLM_Check::stored()->resource(c.code)->version(), 1);
    EXPECT_EQ(RLM_Update::stored()->check(), "chk1") << "the previous check stamp is kept";

    // The same server stamps, by the retry that comes on its own 2 seconds
    // on: the check again, and the failed set with it.
    EXPECT_TRUE(updater.lastCheckFailed());
    // Only the reply is repaired; the stamps stay at "chk2", so the retry has nothing but the kept
    // "chk1" to tell it that the check is still owed.
    server.route(route, Route(200, {}, c.secondReply, "application/json"));
    dispatch::TestMode::advance(2.1);
    ASSERT_TRUE(pumpUntil([&] {
        dispatch::TestMode::runUntilIdle();
        return !updater.lastCheckFailed();
    }));
    // First start, "chk2" and the retry. Had "chk2" been stored together with the failure, the
    // retry would have skipped the check and the count would be 2.
    EXPECT_EQ(requestsTo("/check.json"), 3u);
    // The two sets that loaded already hold version 2 and are left alone by the retry, hence 2 for
    // them and 3 for the failed one.
    for (const char* code : {"campionati", "province", "sponsor"})
        EXPECT_EQ(requestsTo(std::string("/data/") + code + ".json"), code == c.code ? 3u : 2u) << code;
    EXPECT_EQ(storedKeys(c.className), c.secondKeys);
    EXPECT_EQ(RLM_Check::stored()->resource(c.code)->version(), 2);
    // With every set loaded the new stamp is stored at last, and this is what ends the repetition.
    EXPECT_EQ(RLM_Update::stored()->check(), "chk2");

    // Settled: the next start applies the stored check.
    dispatch::TestMode::advance(20);
    ASSERT_TRUE(synchronise(updater).isSuccess());
    EXPECT_EQ(requestsTo("/check.json"), 3u);
}

// Each second reply swaps the key of the first (2 for 1, MI for RM, 5 for 4), so the expected keys
// also prove that the new list replaces the old one and is not added to it.
INSTANTIATE_TEST_SUITE_P(
    DataSets, FailedDataSetTest,
    ::testing::Values(FailedSetCase{"campionati",
                                    RLM_Campionati::className,
                                    R"([{"id_camp":2,"camp":"Serie B","nazione":"IT","sigla":"SB","logo":"b.png"}])",
                                    {"2"}},
                      FailedSetCase{"province", RLM_Province::className, R"([{"Key":"MI","Value":"Milano"}])", {"\"MI\""}},
                      FailedSetCase{
                          "sponsor",
                          RLM_Sponsor::className,
                          R"([{"id":5,"nome":"Beta","descrizione":"","img":"b.png","colore_barra":"ff0000",)"
                          R"("colore_barra_back":"00ff00","colore_back":"0000ff","versione":1,"msgVersione":"","risorse":[]}])",
                          {"5"}}),
    [](const ::testing::TestParamInfo<FailedSetCase>& info) { return info.param.code; });

TEST_F(StartupSyncTest, FailedCheckFailsAndKeepsTheStoredState) {
    // Answered with status 200 but without "resources": the reply is refused for its content, not
    // for its status.
    server.route("/check.json", Route(200, {}, R"({"update_version":[],"configuration":[]})", "application/json"));
    CheckUpdater updater;
    EXPECT_TRUE(synchronise(updater).isFailure());
    EXPECT_EQ(RLM_Check::stored(), nullptr);
    // The stamps are not stored either, so the next start does not take the check for done.
    EXPECT_EQ(RLM_Update::stored(), nullptr);
    // SetUp() still serves the sponsors; they are not requested because their address and version
    // come with the check that failed.
    EXPECT_EQ(requestsTo("/data/sponsor.json"), 0u);
}

TEST_F(StartupSyncTest, AFailedCheckIsTriedAgainOnTheClockUntilItAnswers) {
    server.route("/check.json", Route(500, {}, "<html>down</html>", "text/html"));
    CheckUpdater updater;
    EXPECT_TRUE(synchronise(updater).isFailure());
    EXPECT_TRUE(updater.lastCheckFailed());
    EXPECT_EQ(RLM_Check::stored(), nullptr);
    EXPECT_EQ(requestsTo("/check.json"), 1u);

    // Nothing is tried while the clock stands; the first retry comes after 2 seconds and fails again.
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(requestsTo("/check.json"), 1u);
    // 1.9 and then 0.2 seconds put the clock on either side of the 2-second delay: no request at
    // 1.9, one at 2.1.
    dispatch::TestMode::advance(1.9);
    pumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(requestsTo("/check.json"), 1u) << "not before 2 s";
    dispatch::TestMode::advance(0.2);
    // The request count is the signal here, because lastCheckFailed() is true before and after
    // this retry and would not show that it ran.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("/check.json") == 2; }));
    // The request has reached the server, but its failure still has to be handled: that step plans
    // the next retry, which the following advance relies on.
    pumpUntil([] { return false; }, 0.3);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(updater.lastCheckFailed());

    // The server answers again: the next retry, 4 seconds on, stores the check and its addresses.
    check(1, 1, 1);
    // The second delay is twice the first, so 4.1 seconds reach it.
    dispatch::TestMode::advance(4.1);
    ASSERT_TRUE(pumpUntil([&] {
        dispatch::TestMode::runUntilIdle();
        return !updater.lastCheckFailed();
    }));
    EXPECT_EQ(requestsTo("/check.json"), 3u);
    EXPECT_NE(RLM_Check::stored(), nullptr);
    // The value comes from the "host" entry of the check's configuration, which shows that the
    // addresses were taken over and not just the record stored.
    EXPECT_EQ(ConfigurationValues::shared().value(ConfigurationKey::hostBaseURL), server.url("/"));
    dispatch::TestMode::advance(60);
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(requestsTo("/check.json"), 3u) << "no retry after a success";
}

TEST(CheckRetryDelay, DoublesFromTwoSecondsUpToEight) {
    // Attempts count from 0: 2, then 4, then 8. Attempt 3 would reach 16 and is held at 8.
    const double expected[] = {2, 4, 8, 8, 8};
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_EQ(CheckUpdater::retryDelay(attempt), expected[attempt]) << attempt;
}

TEST_F(StartupSyncTest, MissingStampsAddressFailsWithoutRequest) {
    // Replaces the bundle from SetUp() with one that has the key but no addresses.
    fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"API_KEY", fnd::Value(testAppKey)}}));
    CheckUpdater updater;
    auto result = synchronise(updater);
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().domain(), "URL not valid: ");
    // The 404 is made by the client itself, as the request count of 0 on the next line shows.
    EXPECT_EQ(result.error().code(), 404);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(StartupSyncTest, TimerReplySetsTheClock) {
    // Runs the service by itself, without an updater, so what changes in TimerManager comes from
    // the reply alone.
    auto result = run(TimerService());
    // The first half asks whether there was a result at all, the second whether it was a success;
    // the order guards the dereference.
    ASSERT_TRUE(result && result->isSuccess());
    auto& clock = TimerManager::shared();
    EXPECT_TRUE(clock.retrievedFreshDate());
    EXPECT_EQ(clock.currentDay(), 7);
    EXPECT_EQ(clock.seasonId(), 2024);
    ASSERT_TRUE(clock.serverDate());
    EXPECT_EQ(*clock.serverDate(), fnd::Date::fromTimeIntervalSince1970(1727780400));
    // serverNow() adds the time elapsed since the reply to the server's date: 1727780400 + 30 =
    // 1727780430.
    dispatch::TestMode::advance(30);
    ASSERT_TRUE(clock.serverNow());
    EXPECT_EQ(*clock.serverNow(), fnd::Date::fromTimeIntervalSince1970(1727780430));
    auto dates = clock.serverDates();
    ASSERT_TRUE(dates);
    // The 3600000 ms of the reply are 3600 s, counted from the reply's date. The 30 seconds that
    // have passed since do not move the deadline.
    EXPECT_EQ(dates->deployEndDate, fnd::Date::fromTimeIntervalSince1970(1727780400 + 3600));
    EXPECT_EQ(dates->deployEndDateWithClosing, dates->deployEndDate);
    ASSERT_TRUE(dates->liveEndDate);
    // 22:00 on 3 October 2024 in UTC; read as local time the result would depend on the machine's
    // zone.
    EXPECT_EQ(*dates->liveEndDate, fnd::Date::fromTimeIntervalSince1970(1727992800));

    // A reply that says nothing changed leaves the clock as it is.
    clock.setCurrentDay(0);
    server.route("/v1_lega/timer", Route(200, {}, R"({"success":true,"update":false})", "application/json"));
    auto unchanged = run(TimerService());
    ASSERT_TRUE(unchanged && unchanged->isSuccess());
    EXPECT_EQ(clock.currentDay(), 0);
}

TEST_F(StartupSyncTest, StampDecisions) {
    // EXPECT is used because the lambda returns a value, and the ASSERT macros can only return
    // void.
    auto stampsOf = [](const char* text) {
        auto r = decodeText<RLM_Update>(text);
        EXPECT_TRUE(r.isSuccess());
        return r.value();
    };
    auto now = stampsOf(R"(["p","img","chk","tim","2024","38","vc",""])");

    // A null previous record means a first start: every download is due, while nothing is cleared
    // because no earlier season or image stamp exists to differ from.
    auto first = StampDecisions::make(*now, nullptr);
    EXPECT_FALSE(first.clearLeagueContext);
    EXPECT_FALSE(first.clearPlayerImages);
    EXPECT_TRUE(first.downloadPlayers && first.downloadClassicStatistics && first.downloadVelandraStatistics);
    EXPECT_TRUE(first.downloadTimer && first.downloadVideoCategories);
    EXPECT_TRUE(first.hideVideoNotificationPopup);

    storeReferenceData();
    // storeReferenceData() does not write these statistics; without them the comparison with equal
    // stamps would still ask for a download.
    auto velandra = std::make_shared<RLM_CalciatoriStatisticheVelandra>();
    velandra->id = 2610;
    velandra->v.set(std::vector<double>{2.0});
    RealmManager::shared().saveObject(velandra);
    // SetUp() cleared this flag. It is set here so that equal stamps are judged as they are after
    // a timer has already answered.
    TimerManager::shared().setRetrievedFreshDate(true);
    auto same = StampDecisions::make(*now, now.get());
    EXPECT_FALSE(same.downloadPlayers || same.downloadClassicStatistics || same.downloadVelandraStatistics);
    // No video category has been saved in this test, yet the decision is false: it follows the
    // stamp. The download for an emptied category list, tested in
    // NoStoredCategoryAsksForThemWithAnUnchangedStamp, is therefore not decided here.
    EXPECT_FALSE(same.downloadTimer || same.downloadVideoCategories || same.clearLeagueContext || same.clearPlayerImages);

    // Three positions differ, each tied to one result: the season 2025 clears the league context,
    // "img2" clears the player images and the last entry "v9" keeps the popup from being hidden.
    auto changed = stampsOf(R"(["p","img2","chk","tim","2025","38","vc","v9"])");
    auto moved = StampDecisions::make(*changed, now.get());
    EXPECT_TRUE(moved.clearLeagueContext);
    EXPECT_TRUE(moved.clearPlayerImages);
    EXPECT_FALSE(moved.hideVideoNotificationPopup);

    // Classic statistics of 2610 emptied: only they are downloaded again.
    auto classic = std::make_shared<RLM_CalciatoriStatisticheClassic>();
    // Same id as the stored record, so saving replaces its values with none and the record itself
    // remains.
    classic->id = 2610;
    RealmManager::shared().saveObject(classic);
    auto stats = StampDecisions::make(*now, now.get());
    EXPECT_TRUE(stats.downloadClassicStatistics);
    EXPECT_FALSE(stats.downloadVelandraStatistics);
    EXPECT_FALSE(stats.downloadPlayers);

    // Every stored player delisted: the players list is empty, so it is downloaded again.
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    // The key is wrapped as a 64-bit integer, the type of the player's id.
    auto player = realm->object<RLM_Calciatori>(odb::PropertyValue(std::int64_t{1}));
    ASSERT_TRUE(player);
    // The stored object is changed in place, through updateFields() and on the realm it was read
    // from. The record still exists afterwards, so the decision has to look at its content and not
    // just count records.
    RealmManager::updateFields(*realm, [&] { player->ced = 1; });
    EXPECT_TRUE(StampDecisions::make(*now, now.get()).downloadPlayers);
}

// ---- the application's own steps: every list through its service into the database

std::string playerRecord(std::int64_t id) {
    auto p = std::make_shared<RLM_Calciatori>();
    p->id = id;
    p->n = "Player " + std::to_string(id);
    p->e = 1; // filled in: the stored list passes its own test
    auto text = encodeRecord(*p);
    // An encoding failure is not reported here; it puts a null into the list, and the test then
    // sees it as a key that is missing.
    return text.isSuccess() ? text.value() : std::string("null");
}

// One list of the synchronisation: where it is served, the class it is stored
// as, a first and a second reply with the keys each leaves stored.
struct ListCase {
    // Looked up by list(), so the names used in the tests and in the FailureCase entries have to
    // match exactly.
    std::string name;
    std::string route;
    std::string className;
    std::string firstBody;
    // Compared as a sequence, in the order of the records in the reply: 2610 before 7, and club 7
    // before club 3.
    std::vector<std::string> firstKeys;
    std::string secondBody;
    std::vector<std::string> secondKeys;
};

class StartupDataSetsTest : public StartupSyncTest {
protected:
    void SetUp() override {
        StartupSyncTest::SetUp();
        // Runs after the base has routed the check, whose configuration entries name the addresses
        // served here; the two sets of paths have to stay in step.
        for (const auto& c : lists()) serve(c, c.firstBody);
    }

    // Both statistics lists keep record 2610 in the first and the second reply. Without it they
    // would count as missing and be downloaded whatever the stamp says, which would spoil the
    // tests that count requests.
    static std::vector<ListCase> lists() {
        return {
            {"players",
             "/v1_calciatori/lista",
             RLM_Calciatori::className,
             inEnvelope(listOf({playerRecord(1), playerRecord(2)})),
             {"1", "2"},
             inEnvelope(listOf({playerRecord(9)})),
             {"9"}},
            {"classic statistics",
             "/data/classic",
             RLM_CalciatoriStatisticheClassic::className,
             listOf({statisticsRecord(2610), statisticsRecord(7)}),
             {"2610", "7"},
             listOf({statisticsRecord(2610)}),
             {"2610"}},
            {"velandra statistics",
             "/data/velandra",
             RLM_CalciatoriStatisticheVelandra::className,
             listOf({statisticsRecord(2610), statisticsRecord(8)}),
             {"2610", "8"},
             listOf({statisticsRecord(2610), statisticsRecord(11)}),
             {"2610", "11"}},
            {"video categories",
             "/video/categories",
             VideoCategoryObject::className,
             inEnvelope("[" + videoCategoryJson(4) + "," + videoCategoryJson(5) + "]"),
             {"4", "5"},
             inEnvelope("[" + videoCategoryJson(6) + "]"),
             {"6"}},
            {"section sponsors",
             "/sections",
             SectionsSponsorObject::className,
             R"([{"sectionId":"home","desc":"Home"},{"sectionId":"live"}])",
             {"\"home\"", "\"live\""},
             R"([{"sectionId":"rank"}])",
             {"\"rank\""}},
            {"clubs",
             "/clubs/2024.json",
             RLM_Squadre::className,
             listOf({clubRecord(7, "JUV"), clubRecord(3, "INT")}),
             {"7", "3"},
             listOf({clubRecord(5, "MIL")}),
             {"5"}},
        };
    }
    static ListCase list(const std::string& name) {
        for (auto& c : lists())
            if (c.name == name) return c;
        // Records the failure but does not leave the function, so an empty case is returned after
        // it.
        ADD_FAILURE() << "no list " << name;
        return {};
    }

    void serve(const ListCase& c, const std::string& body) { server.route(c.route, Route(200, {}, body, "application/json")); }

    // The next synchronisation, past the 15 seconds; the requests counted from
    // here on are its own.
    fnd::Result<bool> synchroniseLater(CheckUpdater& updater) {
        // 20 seconds clear the 15-second window. The baseline is taken before the synchronisation
        // starts, so all of its requests fall after it.
        dispatch::TestMode::advance(20);
        baseline = server.requestCount();
        return synchronise(updater);
    }
    // A synchronisation that left a list undone is tried again on its own, 2
    // seconds on: true once that retry made it whole.
    bool retried(CheckUpdater& updater) {
        // A retry is planned only when something was left undone; checked first, so that a true
        // result cannot come from a synchronisation that was whole from the beginning.
        EXPECT_TRUE(updater.lastCheckFailed()) << "the list did not load";
        // From here requestsTo() and paths() see the retry alone, without the failed attempt
        // before it.
        baseline = server.requestCount();
        dispatch::TestMode::advance(2.1);
        return pumpUntil([&] {
            dispatch::TestMode::runUntilIdle();
            return !updater.lastCheckFailed();
        });
    }
    // Hides the base version, which counts from the start of the test; this one skips the requests
    // before baseline. Until synchroniseLater() or retried() is called the baseline is 0 and both
    // give the same number.
    std::size_t requestsTo(const std::string& path) const {
        auto all = server.requests();
        return static_cast<std::size_t>(std::count_if(all.begin() + static_cast<long>(baseline), all.end(),
                                                      [&](const RecordedRequest& r) { return r.path == path; }));
    }
    std::vector<std::string> paths() const {
        auto all = server.requests();
        std::vector<std::string> out;
        for (auto r = all.begin() + static_cast<long>(baseline); r != all.end(); ++r) out.push_back(r->path);
        std::sort(out.begin(), out.end());
        return out;
    }

    // An index into the server's list of recorded requests. It must not exceed the list's length,
    // so it is always set from requestCount().
    std::size_t baseline = 0;

    // Built with the fixture, before SetUp() has set the bundle. This works because the addresses
    // are read when a check runs and not when the updater is constructed.
    CheckUpdater updater{CheckUpdater::defaultSteps()};
};

TEST_F(StartupDataSetsTest, FirstStartDownloadsAndStoresEveryList) {
    auto result = synchronise(updater);
    ASSERT_TRUE(result.isSuccess()) << result.error().localizedDescription();
    // Twelve requests: the six of an updater without steps and the six lists of lists().
    EXPECT_EQ(paths(), (std::vector<std::string>{"/check.json", "/clubs/2024.json", "/data/campionati.json", "/data/classic",
                                                 "/data/province.json", "/data/sponsor.json", "/data/velandra", "/mini.json",
                                                 "/sections", "/v1_calciatori/lista", "/v1_lega/timer", "/video/categories"}));
    for (const auto& c : lists()) EXPECT_EQ(storedKeys(c.className), c.firstKeys) << c.name;
    EXPECT_EQ(storedKeys(RLM_Campionati::className), (std::vector<std::string>{"1"}));
    EXPECT_EQ(storedKeys(RLM_Province::className), (std::vector<std::string>{"\"RM\""}));
    EXPECT_EQ(storedKeys(RLM_Sponsor::className), (std::vector<std::string>{"4"}));
    ASSERT_TRUE(RLM_Update::stored());
    EXPECT_EQ(RLM_Update::stored()->calciatori(), "p1");
    EXPECT_EQ(RLM_Update::stored()->videoCategories(), "vc1");

    // Within 15 seconds: the stored stamps answer, nothing is asked for.
    const auto asked = server.requestCount();
    // The window also covers the two lists that are otherwise asked for every time.
    dispatch::TestMode::advance(10);
    ASSERT_TRUE(synchronise(updater).isSuccess());
    EXPECT_EQ(server.requestCount(), asked);

    // Later with the same stamps: the stored data are complete, so only the
    // stamps and the two lists asked for every time.
    ASSERT_TRUE(synchroniseLater(updater).isSuccess());
    EXPECT_EQ(paths(), (std::vector<std::string>{"/clubs/2024.json", "/mini.json", "/sections"}));
}

TEST_F(StartupDataSetsTest, AChangedStampDownloadsOnlyItsLists) {
    ASSERT_TRUE(synchronise(updater).isSuccess());
    // All lists are changed on the server, but only those actually downloaded can show it: the
    // video categories keep their first keys until their own stamp changes.
    for (const auto& c : lists()) serve(c, c.secondBody);

    Stamps players;
    players.calciatori = "p2";
    stamps(players);
    ASSERT_TRUE(synchroniseLater(updater).isSuccess());
    EXPECT_EQ(paths(), (std::vector<std::string>{"/clubs/2024.json", "/data/classic", "/data/velandra", "/mini.json", "/sections",
                                                 "/v1_calciatori/lista"}));
    for (const auto& name : {"players", "classic statistics", "velandra statistics", "section sponsors", "clubs"})
        EXPECT_EQ(storedKeys(list(name).className), list(name).secondKeys) << name;
    EXPECT_EQ(storedKeys(VideoCategoryObject::className), list("video categories").firstKeys);

    // Copied from players so that "p2" stays as stored. A fresh Stamps would send "p1", which
    // differs from the stored stamp and would bring the players and statistics down again.
    Stamps videos = players;
    videos.videoCategories = "vc2";
    stamps(videos);
    ASSERT_TRUE(synchroniseLater(updater).isSuccess());
    EXPECT_EQ(paths(), (std::vector<std::string>{"/clubs/2024.json", "/mini.json", "/sections", "/video/categories"}));
    EXPECT_EQ(storedKeys(VideoCategoryObject::className), list("video categories").secondKeys);
}

TEST_F(StartupDataSetsTest, NoStoredCategoryAsksForThemWithAnUnchangedStamp) {
    ASSERT_TRUE(synchronise(updater).isSuccess());
    // Empties the list after its stamp "vc1" was stored, so the stamp alone would say there is
    // nothing to do.
    RealmManager::shared().deleteAll<VideoCategoryObject>();
    ASSERT_TRUE(storedKeys(VideoCategoryObject::className).empty());
    ASSERT_TRUE(synchroniseLater(updater).isSuccess());
    EXPECT_EQ(requestsTo("/video/categories"), 1u);
    EXPECT_EQ(storedKeys(VideoCategoryObject::className), list("video categories").firstKeys);
}

// A list whose stamp changed but whose download failed: the stored list stays,
// the stamp stored is the previous one, and the retry asks again.
struct FailureCase {
    std::string list;
    // Alters the one stamp that covers the list; the others keep their defaults, equal to what is
    // stored.
    std::function<void(ServerStamps&)> change;
    // Reads the same stamp back from the stored record, so it has to name the field that change()
    // sets.
    std::function<std::string(const RLM_Update&)> stamp;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.list; }

class FailedListTest : public StartupDataSetsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedListTest, KeepsTheListAndIsAskedForAgain) {
    const auto& f = GetParam();
    auto c = list(f.list);
    ASSERT_TRUE(synchronise(updater).isSuccess());
    // Copied as text now, because the stored record is expected to change later in the test.
    const std::string before = f.stamp(*RLM_Update::stored());

    Stamps changed;
    f.change(changed);
    stamps(changed);
    server.route(c.route, Route(500, {}, "boom"));
    ASSERT_TRUE(synchroniseLater(updater).isSuccess()) << "a failed list does not fail the synchronisation";
    EXPECT_EQ(requestsTo(c.route), 1u);
    EXPECT_EQ(storedKeys(c.className), c.firstKeys);
    ASSERT_TRUE(RLM_Update::stored());
    // The stamp is held back by a single failure. For the players and statistics cases the other
    // two lists under the same stamp are still served with 200, and "p1" remains all the same.
    EXPECT_EQ(f.stamp(*RLM_Update::stored()), before);

    // The same stamps again, by the retry that comes on its own: the failed
    // list is asked for and stored now, with its new stamp.
    serve(c, c.secondBody);
    // The server's stamps are not touched: the retry finds the changed stamp still unequal to the
    // stored one and so asks for the list again.
    ASSERT_TRUE(retried(updater));
    EXPECT_EQ(requestsTo(c.route), 1u);
    EXPECT_EQ(storedKeys(c.className), c.secondKeys);
    EXPECT_NE(f.stamp(*RLM_Update::stored()), before);

    // And once stored, not again.
    ASSERT_TRUE(synchroniseLater(updater).isSuccess());
    // The counterpart of the kept stamp: once it is stored, equal stamps stop the requests.
    EXPECT_EQ(requestsTo(c.route), 0u);
}

// Three cases change the same stamp, each with another of its lists failing, so none of the three
// can fail unnoticed behind the others.
INSTANTIATE_TEST_SUITE_P(StampedLists, FailedListTest,
                         ::testing::Values(FailureCase{"players", [](ServerStamps& s) { s.calciatori = "p2"; },
                                                       [](const RLM_Update& u) { return u.calciatori(); }},
                                           FailureCase{"classic statistics", [](ServerStamps& s) { s.calciatori = "p2"; },
                                                       [](const RLM_Update& u) { return u.calciatori(); }},
                                           FailureCase{"velandra statistics", [](ServerStamps& s) { s.calciatori = "p2"; },
                                                       [](const RLM_Update& u) { return u.calciatori(); }},
                                           FailureCase{"video categories", [](ServerStamps& s) { s.videoCategories = "vc2"; },
                                                       [](const RLM_Update& u) { return u.videoCategories(); }}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             std::string name;
                             // Test names may hold letters, digits and underscores, so blanks are
                             // dropped: "classic statistics" becomes "classicstatistics".
                             for (char ch : info.param.list)
                                 if (ch != ' ') name += ch;
                             return name;
                         });

TEST_F(StartupDataSetsTest, AFailedTimerIsAskedForAgainAlthoughAFreshOneCameEarlier) {
    ASSERT_TRUE(synchronise(updater).isSuccess());
    ASSERT_TRUE(TimerManager::shared().retrievedFreshDate());
    // Only the timer stamp moves; the check stays at "chk1" and is not fetched.
    stamps("chk1", "tim2");
    server.route("/v1_lega/timer", Route(500, {}, "boom"));
    ASSERT_TRUE(synchroniseLater(updater).isSuccess());
    EXPECT_EQ(requestsTo("/v1_lega/timer"), 1u);
    // The earlier fresh date must not hide the failure: the old stamp is kept, so the timer is
    // still owed.
    EXPECT_EQ(RLM_Update::stored()->timer(), "tim1");

    // A day later than the first reply (86400000 ms) and with day 8 instead of 7, so the
    // assertions can tell which reply was applied.
    server.route("/v1_lega/timer", Route(200, {}, timerReply(2024, 8, 1727866800000), "application/json"));
    ASSERT_TRUE(retried(updater));
    EXPECT_EQ(requestsTo("/v1_lega/timer"), 1u);
    EXPECT_EQ(TimerManager::shared().currentDay(), 8);
    EXPECT_EQ(RLM_Update::stored()->timer(), "tim2");
}

// A screen that finds the players missing (a tab shown, a list opened, the
// return to the foreground) asks again at once: one synchronisation however
// many ask while it is on its way, and none once everything loaded.
TEST_F(StartupDataSetsTest, AListThatDidNotLoadIsAskedAgainAtOnceWhenAScreenAsks) {
    ASSERT_TRUE(synchronise(updater).isSuccess());
    auto c = list("players");
    Stamps changed;
    changed.calciatori = "p2";
    stamps(changed);
    server.route(c.route, Route(500, {}, "boom"));
    ASSERT_TRUE(synchroniseLater(updater).isSuccess());
    EXPECT_TRUE(updater.lastCheckFailed());

    // The list is repaired before the screens ask, since the request goes out without waiting for
    // the clock.
    serve(c, c.secondBody);
    baseline = server.requestCount();
    updater.retryIfFailed();
    // Called before the queue has run, so the first request is still on its way; the second call
    // has to join it.
    updater.retryIfFailed();
    // The clock is not advanced here, so neither the planned 2-second retry nor the end of the
    // 15-second window can explain the download.
    ASSERT_TRUE(pumpUntil([&] {
        dispatch::TestMode::runUntilIdle();
        return !updater.lastCheckFailed();
    }));
    EXPECT_EQ(requestsTo(c.route), 1u) << "one synchronisation for both";
    EXPECT_EQ(storedKeys(c.className), c.secondKeys);

    const auto before = server.requestCount();
    updater.retryIfFailed();
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(server.requestCount(), before) << "nothing to ask once whole";
}

// The players that did not load, the updater's own retries spent: the
// network answering again (any reply read) asks for them once more, at most
// once in 15 seconds; while a retry of its own is still to come, an answer
// changes nothing.
TEST_F(StartupDataSetsTest, OnceTheRetriesAreSpentTheNetworkAnsweringAsksAgain) {
    ASSERT_TRUE(synchronise(updater).isSuccess());
    auto c = list("players");
    Stamps changed;
    changed.calciatori = "p2";
    stamps(changed);
    server.route(c.route, Route(500, {}, "boom"));
    ASSERT_TRUE(synchroniseLater(updater).isSuccess());
    ASSERT_TRUE(updater.lastCheckFailed());
    // A retry of its own is on its way: an answer does not add one.
    updater.networkAnswered();
    pumpUntil([] { return false; }, 0.3);
    // The one request is the failed download; the baseline is not moved again in this test, so
    // later counts build on this 1.
    EXPECT_EQ(requestsTo(c.route), 1u);
    // Walks through the updater's own retries. Each round advances by that retry's delay and a
    // tenth: 2.1 seconds, then 4.1, then 8.1 for any later one.
    for (int retry = 0; retry < CheckUpdater::retryLimit; ++retry) {
        const auto asked = requestsTo(c.route);
        dispatch::TestMode::advance(CheckUpdater::retryDelay(retry) + 0.1);
        ASSERT_TRUE(pumpUntil([&] {
            dispatch::TestMode::runUntilIdle();
            return requestsTo(c.route) == asked + 1;
        })) << "retry "
            << retry;
        // The failure of this retry has to be handled before the clock moves on, because only then
        // is the next one planned.
        pumpUntil([] { return false; }, 0.2);
        dispatch::TestMode::runUntilIdle();
    }
    dispatch::TestMode::advance(60);
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(requestsTo(c.route), 1u + CheckUpdater::retryLimit) << "the retries are spent";
    EXPECT_TRUE(updater.lastCheckFailed());

    serve(c, c.secondBody);
    // The 60 seconds above have also used up the limit of one request in 15 seconds, so the first
    // answer may ask at once.
    updater.networkAnswered();
    updater.networkAnswered();
    ASSERT_TRUE(pumpUntil([&] {
        dispatch::TestMode::runUntilIdle();
        return !updater.lastCheckFailed();
    }));
    // The failed download, retryLimit failed retries and the one request set off by the network: 2
    // + retryLimit.
    EXPECT_EQ(requestsTo(c.route), 2u + CheckUpdater::retryLimit) << "one synchronisation for both answers";
    EXPECT_EQ(storedKeys(c.className), c.secondKeys);
    updater.networkAnswered();
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(requestsTo(c.route), 2u + CheckUpdater::retryLimit) << "nothing to ask once whole";
}

// Lists asked for every time: a failure keeps the stored list and the retry
// asks for it again.
TEST_F(StartupDataSetsTest, AFailedAlwaysAskedListKeepsTheStoredOne) {
    ASSERT_TRUE(synchronise(updater).isSuccess());
    for (const auto& name : {"section sponsors", "clubs"}) {
        SCOPED_TRACE(name);
        auto c = list(name);
        server.route(c.route, Route(500, {}, "boom"));
        // No stamp was changed: these two lists are requested on each synchronisation past the
        // window, so the failing reply is met without one.
        ASSERT_TRUE(synchroniseLater(updater).isSuccess());
        EXPECT_EQ(storedKeys(c.className), c.firstKeys);
        serve(c, c.secondBody);
        // With no stamp to hold back, the retry rests on the updater remembering that the list
        // failed.
        ASSERT_TRUE(retried(updater));
        EXPECT_EQ(requestsTo(c.route), 1u);
        EXPECT_EQ(storedKeys(c.className), c.secondKeys);
    }
}

} // namespace
} // namespace drovo::test
