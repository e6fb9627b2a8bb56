// What every base screen does for advertising: each appearance counts toward
// the interstitial frequency, a screen that allows it gets the interstitial
// once the counter is there, and a screen whose layout has a banner slot hands
// it the screen and loads it when its view loads.
#include <gtest/gtest.h>

#include "AdvertisingTestSupport.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Services/BannerView.hpp"
#include "Platform/Services/PlaceholderScreenController.hpp"
#include "Platform/UI/View.hpp"

namespace drovo::test {

namespace {
// Overrides nothing, so it answers with the base class's own canPresentInterstitial and has no
// banner slot; the tests use it as the case where an appearance counts but loads no ad.
class AdsPlainScreen : public BaseViewController {
public:
    AdsPlainScreen() : BaseViewController(ClassName("AdsPlainScreen")) {}
};

class AdsInterstitialScreen : public BaseViewController {
public:
    AdsInterstitialScreen() : BaseViewController(ClassName("AdsInterstitialScreen")) {}
    bool canPresentInterstitial() const override { return true; }
};

class AdsBannerScreen : public BaseViewController {
public:
    AdsBannerScreen() : BaseViewController(ClassName("AdsBannerScreen")) {}
    // The screen's adsBannerView is read back through lock(), so it does not keep the banner
    // alive. The root's subview list does that once this method returns, which is why the banner
    // must be added to the root.
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        // Sits flush with the bottom edge: 794 + 50 = 844, the height of the root.
        auto banner = AdsBannerView::make({0, 794, 390, 50});
        root->addSubview(banner);
        adsBannerView = banner;
        setView(root);
    }
};
} // namespace

class AdvertisingScreensTest : public AdvertisingTest {};

TEST_F(AdvertisingScreensTest, AppearancesCountAndOnlyAnAllowingScreenGetsTheInterstitial) {
    slotBidder->scriptBids(adsTestInterstitialSlot,
                           services::SlotBidResult::success(services::SlotBidResponse{{{"amznslots", "m320x50"}}}));
    demandBidder->scriptDemand(adsTestInterstitialUnit, std::map<std::string, std::string>{{"hb_pb", "1.20"}});
    adServer->scriptInterstitial(adsTestInterstitialUnit);
    // One short of the fixture's frequency of 10. The plain screen's appearance brings the counter
    // to 10, so the threshold is already reached when the second screen appears.
    setCounter(9);

    showRoot(std::make_shared<AdsPlainScreen>());
    dispatch::TestMode::advance(1);
    EXPECT_EQ(counter(), 10) << "the appearance counted";
    EXPECT_TRUE(adServer->interstitialLoads().empty()) << "this screen does not allow interstitials";

    auto eligible = showRoot(std::make_shared<AdsInterstitialScreen>());
    dispatch::TestMode::advance(1);
    ASSERT_EQ(adServer->interstitialLoads().size(), 1u);
    // The cast gives null both when nothing is presented and when another kind of controller is,
    // so this one check covers both.
    EXPECT_TRUE(std::dynamic_pointer_cast<services::PlaceholderScreenController>(eligible->presentedViewController()));
    EXPECT_EQ(counter(), 0) << "a shown interstitial starts the count again";
}

TEST_F(AdvertisingScreensTest, ABannerSlotGetsItsScreenAndLoadsWhenTheViewLoads) {
    slotBidder->scriptBids(adsTestBannerSlot,
                           services::SlotBidResult::success(services::SlotBidResponse{{{"amznslots", "b320x50"}}}));
    demandBidder->scriptDemand(adsTestBannerUnit, std::map<std::string, std::string>{{"hb_pb", "0.80"}});
    adServer->scriptBanner(adsTestBannerUnit);
    auto screen = showRoot(std::make_shared<AdsBannerScreen>());
    dispatch::TestMode::advance(1);
    auto banner = screen->adsBannerView.lock();
    // Stops the test here if the banner was released, because the lines below dereference it.
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->currentController.lock(), screen);
    EXPECT_EQ(banner->bannerView.lock()->rootViewController.lock(), screen);
    EXPECT_EQ(adServer->bannerLoads().size(), 1u);

    showRoot(std::make_shared<AdsPlainScreen>());
    dispatch::TestMode::advance(1);
    // The recorder keeps the first screen's load, so a total that stays at 1 means the plain
    // screen added none.
    EXPECT_EQ(adServer->bannerLoads().size(), 1u) << "a screen without a slot loads no banner";
}

TEST_F(AdvertisingScreensTest, UnsetOverlayTagsAreLeftOutOfTheRequest) {
    fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{}));
    // The old manager is dropped after the bundle is emptied, so the shared() call below works
    // with one that has only known the bundle without tags.
    AdvertisingManager::setShared(nullptr);
    // SetUp removed the counter, so with a frequency of 1 the single appearance below is enough.
    setFrequency("1");
    AdvertisingManager::shared()->screenWillAppear();
    ASSERT_EQ(overlay->requests.size(), 1u);
    // One request is still made, and its list has no elements at all; two empty strings in place
    // of the two tags would fail here.
    EXPECT_TRUE(overlay->requests[0].empty()) << "the player answers no ad without asking an ad server";
}

} // namespace drovo::test
