// The ad server with its interstitials and banners, and the two bidders,
// driven as the advertising manager and the banner slot use them.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "Platform/Services/BannerView.hpp"
#include "Platform/Services/LogFileAdServer.hpp"
#include "Platform/Services/LogFileEnrichingBidder.hpp"
#include "Platform/Services/LogFileSlotBidder.hpp"
#include "Platform/Services/PlaceholderScreenController.hpp"
#include "Platform/Services/RecordingAdServer.hpp"
#include "Platform/Services/RecordingEnrichingBidder.hpp"
#include "Platform/Services/RecordingSlotBidder.hpp"
#include "Platform/Services/ServiceError.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"
#include "ServiceTestSupport.hpp"
#include "support/ui/UIDriver.hpp"

namespace {

using drovo::test::ServiceTest;
using services::RecordingAdServer;

// Scripts are looked up by ad unit. A load for a unit without a script is held until the test
// releases it, so the script and the load must use the same identifier.
constexpr const char* interstitialUnit = "/1234/drovo/interstitial";
constexpr const char* bannerUnit = "/1234/drovo/banner";

// A screen that notes when it leaves and comes back on screen.
class AdHostScreen : public ui::ViewController {
public:
    // Tests clear this list just before the step they check, so that calls caused by the setup or
    // by an earlier step do not show up in the comparison.
    std::vector<std::string> seen;
    void viewWillAppear(bool) override { seen.push_back("willAppear"); }
    void viewDidAppear(bool) override { seen.push_back("didAppear"); }
    void viewWillDisappear(bool) override { seen.push_back("willDisappear"); }
    void viewDidDisappear(bool) override { seen.push_back("didDisappear"); }
};

// Writes the callbacks of a full screen ad into one list, so a test can check their order as well
// as their presence. The code of a failure becomes part of the text.
struct FullScreenProbe : services::FullScreenContentDelegate {
    std::vector<std::string> heard;
    bool onMain = true;
    void adWillPresentFullScreenContent(services::InterstitialAd&) override { note("willPresent"); }
    void adDidDismissFullScreenContent(services::InterstitialAd&) override { note("didDismiss"); }
    void adDidFailToPresentFullScreenContent(services::InterstitialAd&, const fnd::Error& e) override {
        note("failedToPresent " + std::to_string(e.code()));
    }
    void note(std::string what) {
        // Once a callback has come on another queue the flag stays false, so one check at the end
        // covers the callbacks heard so far.
        onMain = onMain && dispatch::Queue::main()->isCurrent();
        heard.push_back(std::move(what));
    }
};

// Does the same for a banner: the answer to a load and the opening and closing of the ad's screen
// land in one list, in the order they are heard.
struct BannerProbe : services::BannerViewDelegate {
    std::vector<std::string> heard;
    void bannerViewDidReceiveAd(services::BannerView&) override { heard.push_back("received"); }
    void bannerViewDidFailToReceiveAd(services::BannerView&, const fnd::Error& e) override {
        heard.push_back("failed " + std::to_string(e.code()));
    }
    void bannerViewWillPresentScreen(services::BannerView&) override { heard.push_back("willPresentScreen"); }
    void bannerViewWillDismissScreen(services::BannerView&) override { heard.push_back("willDismissScreen"); }
    void bannerViewDidDismissScreen(services::BannerView&) override { heard.push_back("didDismissScreen"); }
};

// Puts a root screen inside a navigation controller inside a visible window, so that ads have a
// real screen to cover, and installs a recording server as the shared one. Tests script or release
// its answers and then run the queues with drain or advance.
class Advertising : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        ui::Application::shared().reset();
        services::AdServer::setShared(server);
        root = std::make_shared<AdHostScreen>();
        nav = std::make_shared<ui::NavigationController>(root);
        window = std::make_shared<ui::Window>();
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // Undoes the setup from the outside in: first the shared server, then the window, then the
        // application state, and the base fixture last because it was set up first.
        services::AdServer::setShared(nullptr);
        window.reset();
        ui::Application::shared().reset();
        ServiceTest::TearDown();
    }
    // Loads and waits in one step. The unit must be scripted beforehand, otherwise the load stays
    // held and the result is null. The callback writes to a local variable, so drain has to run it
    // before the method returns.
    std::shared_ptr<services::InterstitialAd> loadInterstitial(const services::AdRequest& request) {
        std::shared_ptr<services::InterstitialAd> loaded;
        server->loadInterstitial(interstitialUnit, request,
                                 [&](const std::shared_ptr<services::InterstitialAd>& ad, const std::optional<fnd::Error>& e) {
                                     EXPECT_TRUE(dispatch::Queue::main()->isCurrent());
                                     EXPECT_FALSE(e);
                                     loaded = ad;
                                 });
        drain();
        return loaded;
    }

    // The test framework builds a new fixture object for each test, so scripts, held loads and
    // recorded loads do not carry over from one test to the next.
    std::shared_ptr<RecordingAdServer> server = std::make_shared<RecordingAdServer>();
    std::shared_ptr<AdHostScreen> root;
    std::shared_ptr<ui::NavigationController> nav;
    std::shared_ptr<ui::Window> window;
};

TEST_F(Advertising, AnInterstitialFromAPushedScreenHidesItUntilItIsClosed) {
    server->scriptInterstitial(interstitialUnit);
    auto ad = loadInterstitial({{{"user_id", "42ABCDEFGHIJ"}, {"favourite_team", "Inter"}}});
    ASSERT_TRUE(ad);
    ASSERT_EQ(server->interstitialLoads().size(), 1u);
    EXPECT_EQ(server->interstitialLoads()[0].request.customTargeting.at("favourite_team"), "Inter");

    auto pushed = std::make_shared<AdHostScreen>();
    nav->pushViewController(pushed, false);
    // Drops the calls caused by the push, leaving only what the ad does to the screen.
    pushed->seen.clear();
    auto probe = std::make_shared<FullScreenProbe>();
    ad->setFullScreenContentDelegate(probe);
    ad->present(pushed);
    EXPECT_TRUE(probe->heard.empty()) << "never inline";
    // Moves the clock by a whole second, which leaves time for the screen change to finish and for
    // both appearance calls to arrive.
    dispatch::TestMode::advance(1);
    EXPECT_EQ(pushed->seen, (std::vector<std::string>{"willDisappear", "didDisappear"}));
    EXPECT_EQ(probe->heard, std::vector<std::string>{"willPresent"});
    // The server keeps the ads it has handed out, and through them the test reaches the screen the
    // ad put up. It has to be the topmost one in the window.
    auto screen = std::static_pointer_cast<RecordingAdServer>(server)->interstitials()[0]->screen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(window->topPresentedController(), screen);

    pushed->seen.clear();
    // The driver works on the ad's own screen, so the button is looked up there and not in the
    // screen underneath.
    drovo::test::UIDriver driver(screen);
    EXPECT_TRUE(driver.tap(services::PlaceholderScreenController::closeButtonIdentifier));
    dispatch::TestMode::advance(1);
    EXPECT_EQ(pushed->seen, (std::vector<std::string>{"willAppear", "didAppear"}));
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"willPresent", "didDismiss"}));
    EXPECT_TRUE(probe->onMain);
    // The ad was presented from the pushed screen, yet the navigation controller around it must
    // not be left with a presented screen either.
    EXPECT_EQ(nav->presentedViewController(), nullptr);

    // The same ad object is used a second time. The refusal does not come back from present itself
    // but reaches the delegate later, as one more entry after "didDismiss".
    ad->present(pushed);
    drain();
    EXPECT_EQ(probe->heard.back(), "failedToPresent " + std::to_string(services::ServiceError::cannotPresentCode))
        << "an interstitial shows once";
}

TEST_F(Advertising, AnInterstitialScriptedToFailToPresentLeavesTheScreen) {
    server->scriptInterstitial(interstitialUnit);
    // This script concerns presenting only: the load still answers with an ad, and the error with
    // code 19 comes up when present is called.
    server->scriptPresentationFailure(interstitialUnit, fnd::Error("ads", 19));
    auto ad = loadInterstitial({});
    auto probe = std::make_shared<FullScreenProbe>();
    ad->setFullScreenContentDelegate(probe);
    // Emptied after the window came up, so that the empty list below proves the failed ad did not
    // make the root screen leave even for a moment.
    root->seen.clear();
    ad->present(root);
    dispatch::TestMode::advance(1);
    EXPECT_EQ(probe->heard, std::vector<std::string>{"failedToPresent 19"});
    EXPECT_TRUE(root->seen.empty());
    EXPECT_EQ(nav->presentedViewController(), nullptr);
}

TEST_F(Advertising, HeldLoadsAnswerInAnyOrderWithAnAdOrAnError) {
    std::vector<std::string> answers;
    // Neither unit has a script, so both loads are held in the order they were made: "a" at index
    // 0 and "b" at index 1.
    for (const char* unit : {"a", "b"})
        server->loadInterstitial(
            unit, {}, [&, unit](const std::shared_ptr<services::InterstitialAd>& ad, const std::optional<fnd::Error>& e) {
                // Names the unit and whichever of the two arguments was filled, so an answer
                // carrying both or neither would also show in the comparison.
                answers.push_back(std::string(unit) + (ad ? " ad" : "") + (e ? " error" : ""));
            });
    drain();
    EXPECT_TRUE(answers.empty());
    // Releasing the later load first leaves the earlier one at index 0, so the second call still
    // means "a". An error fails the load, while nullopt lets it succeed with an ad.
    EXPECT_TRUE(server->heldInterstitials().release(1, fnd::Error("ads", 1)));
    EXPECT_TRUE(server->heldInterstitials().release(0, std::nullopt));
    drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"b error", "a ad"}));
    // Only the successful load makes an interstitial; the one released with an error leaves no
    // entry.
    ASSERT_EQ(server->interstitials().size(), 1u);
    EXPECT_EQ(server->interstitials()[0]->adUnitID(), "a");
}

TEST_F(Advertising, ABannerLoadsItsRequestAndHearsTheAnswer) {
    auto banner = std::make_shared<services::BannerView>(ui::Rect{0, 0, 320, 50});
    auto probe = std::make_shared<BannerProbe>();
    // The unit, size, delegate and root screen are set before load, which takes the request alone;
    // the server record below shows that the size went along with it.
    banner->adUnitID = bannerUnit;
    banner->adSize = {320, 50};
    banner->delegate = probe;
    banner->rootViewController = root;
    banner->load({{{"user_id", "7XYZ"}}});
    drain();
    ASSERT_EQ(server->bannerLoads().size(), 1u);
    EXPECT_EQ(server->bannerLoads()[0].size, (services::AdSize{320, 50}));
    EXPECT_EQ(server->bannerLoads()[0].request.customTargeting.at("user_id"), "7XYZ");
    EXPECT_TRUE(probe->heard.empty());
    // The unit has no script, so the load waited here; nullopt means that it succeeds.
    server->heldBanners().releaseNext(std::nullopt);
    drain();
    EXPECT_EQ(probe->heard, std::vector<std::string>{"received"});
    EXPECT_TRUE(banner->hasAd());

    root->seen.clear();
    EXPECT_TRUE(banner->tapAd());
    // The clock has not moved since the first tap, so the banner counts its screen as open from
    // the tap itself and not from the end of the transition.
    EXPECT_FALSE(banner->tapAd()) << "its screen is open already";
    dispatch::TestMode::advance(1);
    EXPECT_EQ(root->seen, (std::vector<std::string>{"willDisappear", "didDisappear"}));
    EXPECT_TRUE(banner->closeAdScreen());
    dispatch::TestMode::advance(1);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"received", "willPresentScreen", "willDismissScreen", "didDismissScreen"}));
    // Only the last entry is compared, because the list still holds the calls from when the ad's
    // screen opened.
    EXPECT_EQ(root->seen.back(), "didAppear");
}

TEST_F(Advertising, ABannerWithoutAnAdOrGoneBeforeTheAnswer) {
    // A scripted error answers the load as soon as the queues run, with nothing to release.
    server->scriptBanner(bannerUnit, fnd::Error("ads", 1));
    auto banner = std::make_shared<services::BannerView>();
    auto probe = std::make_shared<BannerProbe>();
    banner->adUnitID = bannerUnit;
    banner->delegate = probe;
    banner->rootViewController = root;
    banner->load({});
    drain();
    EXPECT_EQ(probe->heard, std::vector<std::string>{"failed 1"});
    EXPECT_FALSE(banner->hasAd());
    EXPECT_FALSE(banner->tapAd()) << "nothing to tap";

    // Without the script the second load is held, which is what allows the banner to go away while
    // its answer is still open.
    server->clearScripts();
    banner->load({});
    std::weak_ptr<services::BannerView> weak = banner;
    banner.reset();
    EXPECT_TRUE(weak.expired()) << "a pending load does not keep the banner";
    // Answers the load of a banner that no longer exists. The delegate must hear nothing more, so
    // its list stays at the one earlier failure.
    server->heldBanners().releaseAll(std::nullopt);
    drain();
    EXPECT_EQ(probe->heard.size(), 1u);
}

TEST_F(Advertising, TheFirstBidderAnswersFromABackgroundQueue) {
    services::RecordingSlotBidder bidder;
    bidder.setApplicationKey("app-key");
    bidder.setMraidPolicy(services::MraidPolicy::custom);
    // Pins the numeric value of the enumerator as well as the fact that the policy was stored.
    EXPECT_EQ(static_cast<int>(*bidder.mraidPolicy()), 1);
    bidder.scriptSlotUnavailable("broken-slot");
    EXPECT_FALSE(bidder.makeBannerSlot(320, 50, "broken-slot"));
    auto slot = bidder.makeBannerSlot(320, 50, "banner-slot");
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->width, 320);

    struct Answer {
        std::string text;
        bool offMain;
    };
    std::vector<Answer> answers;
    // Turns a result into text, looking at the failure first, then at the response. For a response
    // it takes the first key in the targeting, which must therefore not be empty.
    auto record = [&](const services::SlotBidResult& r) {
        std::string text = r.failureCode ? "failure " + std::to_string(*r.failureCode)
                           : r.response  ? "targeting " + r.response->customTargeting.begin()->first
                                         : "no response";
        // Being off main is not enough: the answer must also come on the bidder's own queue.
        answers.push_back({text, !dispatch::Queue::main()->isCurrent() && bidder.queue()->isCurrent()});
    };
    // Only this slot gets a script. The two loads for the interstitial slot stay held at index 0
    // and 1.
    bidder.scriptBids("banner-slot", services::SlotBidResult::success(services::SlotBidResponse{{{"bid_slot", "x"}}}));
    bidder.loadBids({*slot}, record);
    auto interstitial = bidder.makeInterstitialSlot("interstitial-slot");
    bidder.loadBids({*interstitial}, record);
    bidder.loadBids({*interstitial}, record);
    EXPECT_TRUE(answers.empty());
    drain();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(bidder.heldLoads().pendingCount(), 2u);
    // Released in reverse, so the answers follow the order of release: "no response" from the
    // second load comes before "failure 204" from the first. A success without a response is an
    // answer of its own, not a failure.
    EXPECT_TRUE(bidder.heldLoads().release(1, services::SlotBidResult::success(std::nullopt)));
    EXPECT_TRUE(bidder.heldLoads().release(0, services::SlotBidResult::failure(204)));
    drain();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].text, "targeting bid_slot");
    EXPECT_EQ(answers[1].text, "no response");
    EXPECT_EQ(answers[2].text, "failure 204");
    for (const auto& a : answers) EXPECT_TRUE(a.offMain) << a.text;
}

TEST_F(Advertising, TheSecondBidderEnrichesARequestWithTheScriptedKeys) {
    services::RecordingEnrichingBidder bidder;
    bidder.setVerboseLogging(true);
    services::DemandAdUnit banner{services::DemandAdUnit::Kind::banner, bannerUnit, services::AdSize{320, 50}};
    services::DemandAdUnit interstitial{services::DemandAdUnit::Kind::interstitial, interstitialUnit, std::nullopt};
    bidder.registerPublisher("publisher-1", "", {interstitial, banner});
    ASSERT_EQ(bidder.registrations().size(), 1u);
    // The units keep the order in which they were registered, so the banner, passed second, is at
    // index 1.
    EXPECT_EQ(bidder.registrations()[0].adUnits[1], banner);

    bidder.scriptDemand(bannerUnit, std::map<std::string, std::string>{{"bid_price", "0.50"}, {"user_id", "bidder"}});
    // Scripted without keys, so this unit answers that there is no bid.
    bidder.scriptDemand(interstitialUnit, std::nullopt);
    services::AdRequest request{{{"user_id", "42"}, {"favourite_team", ""}}};
    std::vector<std::string> seen;
    // The answer comes off main, so the callback only notes where it ran and leaves changing the
    // request to a block on main.
    auto enrichOnMain = [&](const std::optional<services::DemandBid>& bid) {
        seen.push_back(std::string(bid ? "bid" : "no bid") + (dispatch::Queue::main()->isCurrent() ? " on main" : ""));
        if (!bid) return;
        // The bid is copied because the reference is only good during the callback, while the
        // block runs later. The request is captured by reference and outlives the block, since
        // drain runs it within the test.
        dispatch::Queue::main()->async([&, b = *bid] { bidder.enrich(request, b); });
    };
    bidder.fetchDemand(banner, enrichOnMain);
    bidder.fetchDemand(interstitial, enrichOnMain);
    drain();
    // Neither text ends in " on main", which shows that both answers came on another queue.
    EXPECT_EQ(seen, (std::vector<std::string>{"bid", "no bid"}));
    // A key in the bid replaces the one in the request, so "42" becomes "bidder". Keys the bid
    // does not have stay as they are, even with an empty value, and new ones are added.
    EXPECT_EQ(request.customTargeting,
              (std::map<std::string, std::string>{{"user_id", "bidder"}, {"favourite_team", ""}, {"bid_price", "0.50"}}));
    EXPECT_EQ(bidder.enrichmentCount(), 1u);
}

// Runs on real threads instead of the test clock, so tests here wait for answers and cannot use
// drain.
class BidderThreads : public drovo::test::DispatchRealThreads {};

TEST_F(BidderThreads, BothBiddersAnswerFromAnotherThread) {
    services::RecordingSlotBidder first;
    services::RecordingEnrichingBidder second;
    first.scriptBids("slot", services::SlotBidResult::success(std::nullopt));
    second.scriptDemand(bannerUnit, std::map<std::string, std::string>{{"k", "v"}});
    // The callbacks hold these by reference and hand the thread's identity over to the test, which
    // reads it only once the future is ready.
    std::promise<std::thread::id> firstThread, secondThread;
    first.loadBids({*first.makeInterstitialSlot("slot")},
                   [&](const services::SlotBidResult&) { firstThread.set_value(std::this_thread::get_id()); });
    second.fetchDemand({services::DemandAdUnit::Kind::banner, bannerUnit, std::nullopt},
                       [&](const std::optional<services::DemandBid>&) { secondThread.set_value(std::this_thread::get_id()); });
    auto a = firstThread.get_future(), b = secondThread.get_future();
    // The limit turns an answer that does not come into a failed test instead of a wait without
    // end.
    ASSERT_EQ(a.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    ASSERT_EQ(b.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_NE(a.get(), std::this_thread::get_id());
    EXPECT_NE(b.get(), std::this_thread::get_id());
}

TEST_F(Advertising, TheProgramBindingsFillNothing) {
    // All three write to the log file of the fixture, which is read back at the end of the test.
    services::LogFileAdServer adServer(logFile());
    services::LogFileSlotBidder slotBidder(logFile());
    services::LogFileEnrichingBidder enrichingBidder(logFile());
    std::vector<std::string> answers;
    adServer.start([&] { answers.push_back("started"); });
    adServer.loadInterstitial(interstitialUnit, {{{"user_id", "42X"}}},
                              [&](const std::shared_ptr<services::InterstitialAd>& ad, const std::optional<fnd::Error>& e) {
                                  answers.push_back(std::string(ad ? "ad" : "no ad") +
                                                    (e && e->code() == services::ServiceError::noFillCode ? " no fill" : ""));
                              });
    adServer.loadBanner(bannerUnit, {320, 50}, {},
                        [&](const std::optional<fnd::Error>& e) { answers.push_back(e ? "banner no fill" : "banner"); });
    slotBidder.setApplicationKey("secret-application-key");
    slotBidder.loadBids({*slotBidder.makeBannerSlot(320, 50, "s")}, [&](const services::SlotBidResult& r) {
        answers.push_back(r.response || r.failureCode ? "bid" : "no bid");
    });
    enrichingBidder.fetchDemand(
        {services::DemandAdUnit::Kind::banner, bannerUnit, std::nullopt},
        [&](const std::optional<services::DemandBid>& bid) { answers.push_back(bid ? "demand" : "no demand"); });
    drain();
    // The answers arrive in the order of the calls, and each call is answered, if only to say that
    // there is nothing.
    EXPECT_EQ(answers, (std::vector<std::string>{"started", "no ad no fill", "banner no fill", "no bid", "no demand"}));
    auto text = logText();
    // The log names the unit and writes the targeting as JSON. The application key, however, must
    // not appear anywhere in it.
    EXPECT_NE(text.find(R"(interstitial /1234/drovo/interstitial targeting {"user_id":"42X"})"), std::string::npos) << text;
    EXPECT_EQ(text.find("secret-application-key"), std::string::npos) << text;
}

} // namespace
