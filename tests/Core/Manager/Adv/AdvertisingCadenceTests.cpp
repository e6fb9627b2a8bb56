// The interstitial cadence as screens come and go: the counter, the overlay
// request ahead of the threshold, the overlay played when ready, the ad
// server's interstitial after bidding otherwise, and the screens that never
// show one.
#include <gtest/gtest.h>

#include "AdvertisingTestSupport.hpp"
#include "Core/Shell/LoadingScreen/LoadingScreenController.hpp"
#include "Core/Shell/SideMenu/SideMenuController.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Platform/Services/PlaceholderScreenController.hpp"

namespace drovo::test {

namespace {
// A screen named as the application's team list, for the log line.
class TeamListController : public ui::ViewController {};
} // namespace

// Keeps the numbers that the tests below count with. With C the stored counter and F the
// frequency, an appearance asks for the overlay when C is above F - 3, and raises C while it is
// not above F. A screen may show an interstitial once C has reached F. The fresh install used here
// behaves as F = 10.
class AdvertisingCadenceTest : public AdvertisingTest {
protected:
    void SetUp() override {
        AdvertisingTest::SetUp();
        // The fixture holds its own reference, so a test that calls setShared(nullptr) makes the
        // next shared() build a new manager while this one stays alive.
        manager = AdvertisingManager::shared();
    }
    // Every bidder and the ad server answer at once.
    void scriptAllAnswers() {
        // The two bidders answer under different targeting keys, so a test can tell from the final
        // request whether both answers were merged into it.
        slotBidder->scriptBids(adsTestInterstitialSlot,
                               services::SlotBidResult::success(services::SlotBidResponse{{{"amznslots", "m320x50"}}}));
        demandBidder->scriptDemand(adsTestInterstitialUnit, std::map<std::string, std::string>{{"hb_pb", "1.20"}});
        adServer->scriptInterstitial(adsTestInterstitialUnit);
    }
    std::shared_ptr<AdvertisingManager> manager;
};

TEST_F(AdvertisingCadenceTest, TenAppearancesReachTheFrequencyAndTheCounterStopsAtElevenOnAFreshInstall) {
    // Before the eighth appearance C is 7, which is not above 10 - 3, so the overlay is still not
    // asked for. One appearance later C is 8 and the condition holds.
    for (int appearance = 1; appearance <= 8; ++appearance) manager->screenWillAppear();
    EXPECT_EQ(counter(), 8);
    EXPECT_TRUE(overlay->requests.empty()) << "no overlay before the ninth appearance";

    manager->screenWillAppear(); // the ninth, C = 8 before it
    ASSERT_EQ(overlay->requests.size(), 1u);
    EXPECT_EQ(overlay->requests[0], (std::vector<std::string>{"https://ads.example/vast1", "https://ads.example/vast2"}));
    EXPECT_TRUE(manager->attendingToPrepareInterstitial());
    EXPECT_TRUE(logged("[AdvertisingManager] Starting to Preparing Interstitial"));

    // C is 9 here and still above 7, yet no second request goes out: the attending flag set by the
    // ninth appearance marks the cycle as already under way.
    manager->screenWillAppear();
    EXPECT_EQ(counter(), 10);
    EXPECT_TRUE(logged("[AdvertisingManager] Current Interstitial Count: 10"));

    // The first of these fifteen takes the counter from 10 to 11. From then on C is above F and
    // the other fourteen leave it alone, so a long run without an ad cannot let it grow.
    for (int more = 0; more < 15; ++more) manager->screenWillAppear();
    EXPECT_EQ(counter(), 11);
    EXPECT_EQ(overlay->requests.size(), 1u) << "one overlay request per cycle";
}

TEST_F(AdvertisingCadenceTest, ALowFrequencyRequestsTheOverlayOnTheFirstAppearance) {
    // With F = 1 the limit F - 3 is -2 and with F = 2 it is -1, so a counter of 0 is already above
    // it. F = 3 would give 0 and make the first appearance wait.
    for (const char* frequency : {"1", "2"}) {
        SCOPED_TRACE(frequency);
        clearAdvertisingDefaults();
        setFrequency(frequency);
        // Both rounds share one player double and the shared manager remembers its cycle. The list
        // is emptied and the manager replaced, so the second frequency is measured from a fresh
        // start and not from what the first one left.
        overlay->requests.clear();
        AdvertisingManager::setShared(nullptr);
        AdvertisingManager::shared()->screenWillAppear();
        EXPECT_EQ(overlay->requests.size(), 1u);
        EXPECT_EQ(counter(), 1);
    }
}

TEST_F(AdvertisingCadenceTest, ExtremeFrequenciesNeitherOverflowNorRunTheCounterAway) {
    // This is the smallest 64-bit value, so computing F - 3 directly would overflow. The request
    // must still go out, as if the limit lay below every counter.
    setFrequency("-9223372036854775808");
    manager->screenWillAppear();
    EXPECT_EQ(overlay->requests.size(), 1u) << "every counter is above F - 3";
    EXPECT_EQ(counter(), 0) << "F below C: nothing stored";

    setFrequency("9223372036854775807");
    // Counter and frequency are both the largest 64-bit value. C is not above F, so the plain rule
    // would add one and overflow; the counter has to stay where it is.
    setCounter(9223372036854775807LL);
    // A new manager handles the second extreme, because the first one is already attending to an
    // interstitial after its overlay request.
    AdvertisingManager::setShared(nullptr);
    AdvertisingManager::shared()->screenWillAppear();
    EXPECT_EQ(counter(), 9223372036854775807LL);
}

TEST_F(AdvertisingCadenceTest, AnEligibleTenthScreenShowsTheAdServersInterstitialAfterBidding) {
    scriptAllAnswers();
    auto screen = showRoot<TeamListController>();
    for (int appearance = 0; appearance < 10; ++appearance) manager->screenWillAppear();

    // The overlay was requested on the way to ten but never reported ready, so the manager takes
    // the other route: bids first, then the ad server's request, then presentation on the screen
    // passed in.
    manager->showInterstitialIfNeeded(screen);
    dispatch::TestMode::advance(1);

    ASSERT_EQ(adServer->interstitialLoads().size(), 1u);
    const auto load = adServer->interstitialLoads()[0];
    EXPECT_EQ(load.adUnitID, adsTestInterstitialUnit);
    EXPECT_EQ(load.request.customTargeting.at("amznslots"), "m320x50");
    EXPECT_EQ(load.request.customTargeting.at("hb_pb"), "1.20");
    ASSERT_EQ(adServer->interstitials().size(), 1u);
    EXPECT_EQ(adServer->interstitials()[0]->presentCount(), 1u);
    // The double presents a placeholder screen for the ad, which shows that the interstitial was
    // really put on top of this screen and not merely loaded.
    EXPECT_TRUE(std::dynamic_pointer_cast<services::PlaceholderScreenController>(screen->presentedViewController()));
    EXPECT_EQ(counter(), 0);
    EXPECT_FALSE(manager->attendingToPrepareInterstitial());
    EXPECT_TRUE(logged("[AdvertisingManager] Attending to Present Ad Server Interstitial on TeamListController"));
    EXPECT_TRUE(logged("[AdvertisingManager] Ad will present full screen content."));
    EXPECT_EQ(slotBidder->loads().size(), 1u);
    EXPECT_EQ(slotBidder->loads()[0][0].kind, services::SlotSize::Kind::interstitial);
    // The bids belong to one request. Once merged into it they must be gone, or a later request
    // would carry the old prices.
    EXPECT_FALSE(manager->hasPendingBidResponse());

    // Closing the ad is what triggers the dismissal callback. The log line and the emptied
    // presentation slot are checked after the queue has had time to run.
    ASSERT_TRUE(adServer->interstitials()[0]->close());
    dispatch::TestMode::advance(1);
    EXPECT_TRUE(logged("[AdvertisingManager] Ad did dismiss full screen content."));
    EXPECT_FALSE(screen->presentedViewController());
}

TEST_F(AdvertisingCadenceTest, BelowTheFrequencyNothingIsShown) {
    scriptAllAnswers();
    auto screen = showRoot<TeamListController>();
    // Nine is the last value that shows nothing. The answers are all scripted, so the counter is
    // the one thing that holds the ad back.
    setCounter(9);
    manager->showInterstitialIfNeeded(screen);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(slotBidder->loads().empty());
    EXPECT_TRUE(adServer->interstitialLoads().empty());
}

TEST_F(AdvertisingCadenceTest, BottomSheetsTheirContentTheLoadingScreenAndTheSideMenuShowNothingAndKeepTheCounter) {
    scriptAllAnswers();
    auto content = std::make_shared<ui::ViewController>();
    auto sheet = std::make_shared<BottomSheetController>(std::make_shared<ui::ViewController>());
    // The content is an ordinary view controller whose parent is a sheet. It is excluded through
    // that parent, so a check of the screen's own type alone would let an ad through.
    sheet->addChild(content);
    const std::vector<std::pair<std::string, std::shared_ptr<ui::ViewController>>> screens = {
        {"bottom sheet", sheet},
        {"inside a bottom sheet", content},
        {"loading screen", std::make_shared<LoadingScreenController>()},
        {"side menu", SideMenuController::make({}, {})},
    };
    // A ready overlay and scripted bidders leave both routes open, and a counter of 12 is past the
    // frequency. If nothing is shown, the kind of screen is the reason.
    manager->prepareOverlayAd();
    overlay->becomeReady();
    for (const auto& [name, screen] : screens) {
        SCOPED_TRACE(name);
        setCounter(12);
        manager->showInterstitialIfNeeded(screen);
        dispatch::TestMode::runUntilIdle();
        EXPECT_EQ(counter(), 12);
    }
    EXPECT_EQ(overlay->playAttempts, 0);
    // The excluded screens must not use up the prepared overlay either. It stays ready, and with
    // the kept counter the next eligible screen can still play it.
    EXPECT_TRUE(manager->brumavelReady());
    EXPECT_TRUE(slotBidder->loads().empty());
    EXPECT_TRUE(adServer->interstitialLoads().empty());
}

TEST_F(AdvertisingCadenceTest, AReadyOverlayIsPlayedInsteadOfAnAdServerRequest) {
    scriptAllAnswers();
    auto screen = showRoot<TeamListController>();
    for (int appearance = 0; appearance < 10; ++appearance) manager->screenWillAppear();
    overlay->becomeReady();
    EXPECT_TRUE(manager->brumavelReady());
    EXPECT_TRUE(logged("[AdvertisingManager] Brumavel Ready"));

    manager->showInterstitialIfNeeded(screen);
    dispatch::TestMode::runUntilIdle();

    EXPECT_EQ(overlay->plays, 1);
    EXPECT_EQ(counter(), 0);
    EXPECT_FALSE(manager->brumavelReady());
    // Playing the overlay ends the cycle just as an ad server interstitial does: counter back to
    // 0, and both the ready and attending flags cleared, so a later cycle can request a new
    // overlay.
    EXPECT_FALSE(manager->attendingToPrepareInterstitial());
    EXPECT_TRUE(slotBidder->loads().empty());
    EXPECT_TRUE(demandBidder->demandRequests().empty());
    EXPECT_TRUE(adServer->interstitialLoads().empty());
    EXPECT_TRUE(logged("[AdvertisingManager] Attending to Present Sellovrin Interstitial on TeamListController"));
}

TEST_F(AdvertisingCadenceTest, AnotherEligibleScreenDuringALoadStartsNone) {
    adServer->scriptInterstitial(adsTestInterstitialUnit);
    auto first = showRoot<TeamListController>();
    auto second = std::make_shared<TeamListController>();
    // The counter is set directly, without appearances, so no overlay was requested. No bids are
    // scripted either, which leaves both bidders' calls held and the load open while the second
    // screen asks.
    setCounter(10);

    manager->showInterstitialIfNeeded(first);
    manager->showInterstitialIfNeeded(second);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(slotBidder->heldLoads().calls().size(), 1u);
    EXPECT_EQ(demandBidder->heldDemand().calls().size(), 1u);
    EXPECT_TRUE(manager->isLoadingInterstitial());

    // A failure with code 3 and an empty demand are both answers. The request waits for the two
    // bidders to finish, not for them to bid, so it goes out after the second release.
    slotBidder->heldLoads().releaseNext(services::SlotBidResult::failure(3));
    demandBidder->heldDemand().releaseNext(std::nullopt);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(adServer->interstitialLoads().size(), 1u);
    EXPECT_EQ(adServer->interstitials().at(0)->presentCount(), 1u);
    EXPECT_FALSE(manager->isLoadingInterstitial());
    EXPECT_TRUE(logged("[AdvertisingManager] Slot Bidder Done"));
    EXPECT_TRUE(loggedContaining("Slot Bidder Error Code: 3"));
}

TEST_F(AdvertisingCadenceTest, AFailedAdServerLoadEndsTheCycleKeepingTheCounterAndTheNextScreenTriesAgain) {
    scriptAllAnswers();
    // The bidders still answer; the failure comes from the ad server, after the bidding is done.
    // The error is logged by its description and also recorded with the crash reporter.
    adServer->scriptInterstitial(adsTestInterstitialUnit, fnd::Error("Ad Server", 3, {{"NSLocalizedDescription", "No fill"}}));
    auto screen = showRoot<TeamListController>();
    for (int appearance = 0; appearance < 10; ++appearance) manager->screenWillAppear();
    ASSERT_TRUE(manager->attendingToPrepareInterstitial());

    manager->showInterstitialIfNeeded(screen);
    dispatch::TestMode::runUntilIdle();
    // A failed load leaves the counter at 10 but clears the attending and loading flags. The
    // counter still meets the frequency, so the next call below starts a second load without
    // another appearance.
    EXPECT_EQ(counter(), 10);
    EXPECT_FALSE(manager->attendingToPrepareInterstitial());
    EXPECT_FALSE(manager->isLoadingInterstitial());
    EXPECT_TRUE(logged("[AdvertisingManager] Failed to load interstitial ad with error: No fill"));
    ASSERT_FALSE(crash->errors().empty());
    EXPECT_EQ(crash->errors().back().domain(), "Ad Server");

    manager->showInterstitialIfNeeded(screen);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(adServer->interstitialLoads().size(), 2u);
}

TEST_F(AdvertisingCadenceTest, AnOverlayErrorIsRecordedAndTheNextScreenFallsBackToTheAdServer) {
    scriptAllAnswers();
    auto screen = showRoot<TeamListController>();
    for (int appearance = 0; appearance < 10; ++appearance) manager->screenWillAppear();
    overlay->failRequest(fnd::Error("SellovrinErrorDomain", 801, {{"description", "No ad available"}}));

    ASSERT_FALSE(crash->errors().empty());
    EXPECT_EQ(crash->errors().back().code(), 801);
    EXPECT_TRUE(loggedContaining("[AdvertisingManager] Brumavel Error: Error Domain=SellovrinErrorDomain Code=801"));
    // An overlay error does not end the cycle. The manager goes on attending to an interstitial
    // with no overlay ready, and for that reason the next screen goes to the ad server without
    // attempting to play.
    EXPECT_TRUE(manager->attendingToPrepareInterstitial());
    EXPECT_FALSE(manager->brumavelReady());

    manager->showInterstitialIfNeeded(screen);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(overlay->playAttempts, 0);
    EXPECT_EQ(adServer->interstitialLoads().size(), 1u);
}

TEST_F(AdvertisingCadenceTest, AnInterstitialThatFailsToPresentIsLogged) {
    scriptAllAnswers();
    adServer->scriptPresentationFailure(adsTestInterstitialUnit,
                                        fnd::Error("Ad Server", 2, {{"NSLocalizedDescription", "Expired"}}));
    auto screen = showRoot<TeamListController>();
    setCounter(10);
    manager->showInterstitialIfNeeded(screen);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(logged("[AdvertisingManager] Ad failed to present full screen content with error Expired."));
    // A failed presentation uses up the turn, unlike a failed load: the ad was loaded and handed
    // over, so the counter is back at 0 and not kept at 10.
    EXPECT_EQ(counter(), 0);
}

} // namespace drovo::test

namespace drovo::test {

// The default player is the library's facade behind the three calls.
TEST_F(AdvertisingTest, TheDefaultOverlayPlayerIsTheLibrarysFacade) {
    // Removing the shared player makes getInstance build the default one, so this test runs
    // against the library's facade and not against a double.
    OverlayAdPlayer::setShared(nullptr);
    struct Listener : OverlayAdPlayerDelegate {
        void brumavelReadyToPlay() override { ++ready; }
        void brumavelDidFailToReceiveAdWithError(const fnd::Error& error) override { errors.push_back(error); }
        int ready = 0;
        std::vector<fnd::Error> errors;
    };
    auto listener = std::make_shared<Listener>();
    auto player = OverlayAdPlayer::getInstance();
    EXPECT_EQ(player, OverlayAdPlayer::getInstance());
    player->setDelegate(listener);
    // An empty tag list gives the library nothing to request. The error arrives through the
    // delegate once the queue has run, and playAd then returns false because no ad was prepared.
    player->requestAdWithTags({});
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(listener->errors.size(), 1u);
    EXPECT_EQ(listener->errors[0].domain(), "SellovrinErrorDomain");
    EXPECT_EQ(listener->errors[0].code(), 801);
    EXPECT_FALSE(player->playAd()) << "nothing prepared";
    EXPECT_EQ(listener->ready, 0);
}

} // namespace drovo::test
