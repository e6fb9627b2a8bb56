// Ad requests and header bidding: the targeting every request carries, the
// two bidders' answers merged whatever thread they come on, and a bidder that
// cannot bid never holding the request back.
#include <gtest/gtest.h>

#include <cctype>
#include <mutex>
#include <thread>

#include "AdvertisingTestSupport.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"

namespace drovo::test {

namespace {

// Bidders that answer on threads of their own, as the vendors' do.
class ThreadedSlotBidder : public services::RecordingSlotBidder {
public:
    // Answers from a new thread, so the completion reaches the manager off the main thread. The
    // completion and the slots are captured by value because the thread may outlive this call. The
    // slot's own identifier is sent back as the bid, and the list must hold at least one slot.
    void loadBids(const std::vector<services::SlotSize>& slots, LoadCompletion completion) override {
        std::lock_guard lock(mutex);
        threads.emplace_back([completion, slots] {
            completion(services::SlotBidResult::success(services::SlotBidResponse{{{"amznslots", slots[0].slotId}}}));
        });
    }
    std::mutex mutex;
    // Every thread has to be joined before the bidder is destroyed, since destroying a joinable
    // std::thread ends the program. The mutex guards this list while calls add to it.
    std::vector<std::thread> threads;
};

class ThreadedDemandBidder : public services::RecordingEnrichingBidder {
public:
    // Works like the slot bidder above, but answers with two keys, so a merge that kept a single
    // entry per bidder would show.
    void fetchDemand(const services::DemandAdUnit& unit, DemandCompletion completion) override {
        std::lock_guard lock(mutex);
        threads.emplace_back([completion, unit] {
            completion(services::DemandBid{unit.adUnitId, {{"hb_pb", "2.40"}, {"hb_bidder", "demand"}}});
        });
    }
    std::mutex mutex;
    std::vector<std::thread> threads;
};

} // namespace

class AdvertisingRequestTest : public AdvertisingTest {
protected:
    // The session is shared by the whole process. The login rows are removed and the session
    // restored from the emptied table, so the next test starts with nobody logged in. This runs
    // before the base tear-down, while the test's database is still in place.
    void TearDown() override {
        if (loggedIn) {
            auto realm = database();
            ASSERT_TRUE(realm.write([&] { (void)realm.removeAll<RLM_Login>(); }).isSuccess());
            UserSessionManager::shared().restoreSession();
        }
        AdvertisingTest::TearDown();
    }
    // The login row must be stored before the session is restored, because restoring is what makes
    // the user current. A profile row is added when a club is given; without one the user is
    // logged in but has no profile.
    void logIn(std::int64_t id, std::optional<std::string> favouriteClub) {
        ASSERT_TRUE(RLM_Login::replace(id, "mario", "user-tok", "sb"));
        UserSessionManager::shared().restoreSession();
        loggedIn = true;
        if (favouriteClub) {
            auto user = std::make_shared<RLM_Utenti>();
            user->id = id;
            user->squadra = *favouriteClub;
            store(user);
        }
    }
    static std::shared_ptr<RLM_Squadre> club(std::int64_t id, const std::string& name) {
        auto c = std::make_shared<RLM_Squadre>();
        c->id_s = id;
        c->s = name;
        return c;
    }
    bool loggedIn = false;
};

TEST_F(AdvertisingRequestTest, EveryRequestDrawsANewUpperCaseSuffixAfterTheUserIdentifier) {
    logIn(4711, std::nullopt);
    auto manager = AdvertisingManager::shared();
    auto first = manager->makeAdRequest().customTargeting.at("user_id");
    auto second = manager->makeAdRequest().customTargeting.at("user_id");
    // Fourteen characters are the four digits of 4711 and ten drawn ones. Two draws could in
    // theory be equal, but with ten characters the chance is negligible.
    ASSERT_EQ(first.size(), 14u);
    ASSERT_EQ(second.size(), 14u);
    EXPECT_EQ(first.substr(0, 4), "4711");
    EXPECT_EQ(second.substr(0, 4), "4711");
    EXPECT_NE(first, second);
    for (const auto& id : {first, second})
        for (char c : id.substr(4))
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) << id;
}

TEST_F(AdvertisingRequestTest, TheSuffixTakesTheDrawnCharactersUpperCased) {
    auto manager = AdvertisingManager::shared();
    // The index runs over lower-case letters, then capitals, then digits: 0 and 26 both give A, 25
    // and 51 both Z, 52 gives 0, 61 gives 9 and 35 gives J. The leading 0 in the expected text is
    // the identifier used when nobody is logged in.
    std::vector<std::size_t> draws = {0, 25, 26, 51, 52, 61, 1, 27, 60, 35};
    std::size_t next = 0;
    manager->setRandomIndex([&](std::size_t bound) {
        EXPECT_EQ(bound, 62u);
        return draws[next++ % draws.size()];
    });
    EXPECT_EQ(manager->makeAdRequest().customTargeting.at("user_id"), "0AZAZ09BB8J");
}

TEST_F(AdvertisingRequestTest, TheFavouriteTeamIsTheStoredClubOfTheProfileEmptyWithoutAMatchAbsentWithoutAProfile) {
    auto manager = AdvertisingManager::shared();
    EXPECT_FALSE(manager->makeAdRequest().customTargeting.count("favourite_team")) << "nobody logged in";

    logIn(7, "Genoa");
    // The profile names Genoa, but the stored clubs are two others. The key is then present with
    // an empty value, which differs from the missing key above where there is no profile.
    store(club(1, "Inter"), club(2, "Milan"));
    EXPECT_EQ(manager->makeAdRequest().customTargeting.at("favourite_team"), "");

    store(club(3, "Genoa"));
    auto targeting = manager->makeAdRequest({{{"favourite_team", "override"}, {"section", "news"}}}).customTargeting;
    EXPECT_EQ(targeting.at("favourite_team"), "override") << "extra entries replace equal keys";
    EXPECT_EQ(targeting.at("section"), "news");
    // The override belonged to that one request. The next one is built afresh and carries the
    // stored club again.
    EXPECT_EQ(manager->makeAdRequest().customTargeting.at("favourite_team"), "Genoa");
}

TEST_F(AdvertisingRequestTest, AFirstBidderWithoutASlotSizeLetsTheRequestGoWhenTheSecondAnswers) {
    // Without a slot size the first bidder is not asked at all, and its part counts as finished at
    // once. The request then depends on the second bidder alone, whose answer is held until the
    // test releases it.
    slotBidder->scriptSlotUnavailable(adsTestInterstitialSlot);
    adServer->scriptInterstitial(adsTestInterstitialUnit);
    std::vector<fnd::VoidResult> results;
    AdvertisingManager::shared()->loadInterstitial([&](const fnd::VoidResult& r) { results.push_back(r); });
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(slotBidder->loads().empty());
    EXPECT_TRUE(adServer->interstitialLoads().empty()) << "the second bidder has not answered";

    ASSERT_TRUE(demandBidder->heldDemand().releaseNext(std::map<std::string, std::string>{{"hb_pb", "0.50"}}));
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(adServer->interstitialLoads().size(), 1u);
    EXPECT_EQ(adServer->interstitialLoads()[0].request.customTargeting.at("hb_pb"), "0.50");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isSuccess());
    EXPECT_TRUE(AdvertisingManager::shared()->adServerInterstitial());
}

TEST_F(AdvertisingRequestTest, BidsAnsweredOnBackgroundThreadsBothReachTheAdServer) {
    auto slots = std::make_shared<ThreadedSlotBidder>();
    auto demand = std::make_shared<ThreadedDemandBidder>();
    // Both bidders are replaced before the load starts, so the manager reaches the threaded ones.
    services::SlotBidder::setShared(slots);
    services::EnrichingBidder::setShared(demand);
    adServer->scriptInterstitial(adsTestInterstitialUnit);

    bool done = false;
    AdvertisingManager::shared()->loadInterstitial([&](const fnd::VoidResult&) { done = true; });
    // The queue is pumped until the completion has run, since the answers arrive at an unknown
    // moment and in either order. Joining the threads afterwards ensures that none is still
    // running when the bidders go away.
    EXPECT_TRUE(pumpUntil([&] { return done; }));
    for (auto* threads : {&slots->threads, &demand->threads})
        for (auto& t : *threads) t.join();

    ASSERT_EQ(adServer->interstitialLoads().size(), 1u);
    const auto targeting = adServer->interstitialLoads()[0].request.customTargeting;
    EXPECT_EQ(targeting.at("amznslots"), adsTestInterstitialSlot);
    EXPECT_EQ(targeting.at("hb_pb"), "2.40");
    EXPECT_EQ(targeting.at("hb_bidder"), "demand");
    EXPECT_TRUE(targeting.count("user_id"));
}

TEST_F(AdvertisingRequestTest, ABidderSuccessWithoutAResponseIsLoggedAndTheRequestStillGoes) {
    // A success that carries no response has nothing to merge. It is logged as invalid but still
    // counts as an answer, so the request is not held back. The load also accepts an empty
    // completion.
    slotBidder->scriptBids(adsTestInterstitialSlot, services::SlotBidResult::success(std::nullopt));
    demandBidder->scriptDemand(adsTestInterstitialUnit, std::nullopt);
    adServer->scriptInterstitial(adsTestInterstitialUnit);
    AdvertisingManager::shared()->loadInterstitial({});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(adServer->interstitialLoads().size(), 1u);
    EXPECT_TRUE(loggedContaining("Slot Bidder Invalid Bid Response"));
    EXPECT_TRUE(logged("[AdvertisingManager] Demand Bidder Done"));
}

TEST_F(AdvertisingRequestTest, AManagerGoneBeforeTheBiddersAnswerMakesNoRequest) {
    adServer->scriptInterstitial(adsTestInterstitialUnit);
    AdvertisingManager::shared()->loadInterstitial({});
    // The test keeps no reference of its own, so this lets the manager go while both bidders still
    // hold their completions. Releasing them afterwards must neither reach the destroyed manager
    // nor send a request.
    AdvertisingManager::setShared(nullptr);
    slotBidder->heldLoads().releaseAll(services::SlotBidResult::failure(1));
    demandBidder->heldDemand().releaseAll(std::nullopt);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(adServer->interstitialLoads().empty());
}

TEST_F(AdvertisingRequestTest, TargetingIsWrittenAsADictionary) {
    // An empty dictionary is written with a colon, which sets it apart from an empty list.
    EXPECT_EQ(AdvertisingManager::describeTargeting({}), "[:]");
    EXPECT_EQ(AdvertisingManager::describeTargeting({{"a", "1"}, {"b", "2"}}), "[\"a\": \"1\", \"b\": \"2\"]");
}

} // namespace drovo::test
