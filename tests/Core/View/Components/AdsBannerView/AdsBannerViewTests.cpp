// The banner slot on a screen: the room it takes (scroll view insets or the
// delegate's height) shown and after a failed load, its bidding before the
// request, its log lines, and a banner gone before the bidders answered.
#include <gtest/gtest.h>

#include "Core/Manager/Adv/AdvertisingTestSupport.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerView.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Platform/Services/PlaceholderScreenController.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace drovo::test {

namespace {

class MatchDetailListController : public ui::ViewController {};

struct HeightListener : AdsBannerViewDelegate {
    void adsBannerViewWithHeightDidChangeTo(double height) override { heights.push_back(height); }
    std::vector<double> heights;
};

} // namespace

class AdsBannerViewTest : public AdvertisingTest {
protected:
    void SetUp() override {
        AdvertisingTest::SetUp();
        screen = showRoot<MatchDetailListController>();
        banner = AdsBannerView::make({0, 794, 390, 50});
        screen->view()->addSubview(banner);
    }
    // What setupAdsBanner of the screen's base class does.
    void attach() {
        banner->currentController = screen;
        banner->bannerView.lock()->rootViewController = screen;
    }
    void scriptBids() {
        slotBidder->scriptBids(adsTestBannerSlot,
                               services::SlotBidResult::success(services::SlotBidResponse{{{"amznslots", "b320x50"}}}));
        demandBidder->scriptDemand(adsTestBannerUnit, std::map<std::string, std::string>{{"hb_pb", "0.80"}});
    }
    // The screen's bottom safe area reaches the banner at the next layout pass.
    void setBottomSafeArea(double bottom) {
        banner->setSafeAreaInsets({0, 0, bottom, 0});
        banner->layoutIfNeeded();
    }

    std::shared_ptr<MatchDetailListController> screen;
    std::shared_ptr<AdsBannerView> banner;
};

TEST_F(AdsBannerViewTest, TheAdViewIsSetUpForTheBannerUnitAtTheFixedSize) {
    auto adView = banner->bannerView.lock();
    ASSERT_TRUE(adView);
    EXPECT_TRUE(banner->blurView.lock());
    EXPECT_EQ(adView->adUnitID, adsTestBannerUnit);
    EXPECT_EQ(adView->adSize, (services::AdSize{320, 50}));
    EXPECT_EQ(adView->delegate.lock().get(), static_cast<services::BannerViewDelegate*>(banner.get()));
}

TEST_F(AdsBannerViewTest, AScrollViewsBottomInsetsFollowTheBannerAndDropToTheSafeAreaAfterAFailure) {
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 390, 844});
    scroll->contentInset = {10, 0, 0, 0};
    screen->view()->addSubview(scroll);
    banner->scrollView = scroll;
    attach();
    setBottomSafeArea(34);
    EXPECT_EQ(scroll->contentInset, (ui::EdgeInsets{10, 0, 84, 0}));
    EXPECT_EQ(scroll->verticalScrollIndicatorInsets.bottom, 84);

    scriptBids();
    adServer->scriptBanner(adsTestBannerUnit, fnd::Error("Ad Server", 3, {{"NSLocalizedDescription", "No fill"}}));
    banner->loadBanner();
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(banner->isHidden());
    EXPECT_EQ(scroll->contentInset, (ui::EdgeInsets{10, 0, 34, 0}));
    EXPECT_EQ(scroll->verticalScrollIndicatorInsets.bottom, 34);
    EXPECT_TRUE(
        loggedContaining("[AdsBannerView] Did fail to receive ad on MatchDetailListController(Error Domain=Ad Server Code=3"));
}

TEST_F(AdsBannerViewTest, WithoutAScrollViewTheDelegateHearsFiftyThenNoRoomAtAll) {
    auto listener = std::make_shared<HeightListener>();
    banner->delegate = listener;
    attach();
    setBottomSafeArea(34);
    ASSERT_FALSE(listener->heights.empty());
    EXPECT_EQ(listener->heights.back(), 50);

    adServer->scriptBanner(adsTestBannerUnit, fnd::Error("Ad Server", 3));
    scriptBids();
    banner->loadBanner();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(listener->heights.back(), 0) << "never a negative inset, whatever the safe area";
}

TEST_F(AdsBannerViewTest, TheRequestCarriesBothBiddersTargetingAndAnAdShowsInTheSlot) {
    attach();
    scriptBids();
    adServer->scriptBanner(adsTestBannerUnit);
    banner->loadBanner();
    dispatch::TestMode::runUntilIdle();

    ASSERT_EQ(adServer->bannerLoads().size(), 1u);
    const auto load = adServer->bannerLoads()[0];
    EXPECT_EQ(load.adUnitID, adsTestBannerUnit);
    EXPECT_EQ(load.size, (services::AdSize{320, 50}));
    EXPECT_EQ(load.request.customTargeting.at("amznslots"), "b320x50");
    EXPECT_EQ(load.request.customTargeting.at("hb_pb"), "0.80");
    EXPECT_TRUE(load.request.customTargeting.count("user_id"));
    EXPECT_EQ(slotBidder->loads().at(0).at(0),
              (services::SlotSize{services::SlotSize::Kind::banner, 320, 50, adsTestBannerSlot}));
    EXPECT_EQ(demandBidder->demandRequests().at(0),
              (services::DemandAdUnit{services::DemandAdUnit::Kind::banner, adsTestBannerUnit, services::AdSize{320, 50}}));
    EXPECT_TRUE(banner->bannerView.lock()->hasAd());
    EXPECT_FALSE(banner->isHidden());
    EXPECT_FALSE(banner->hasPendingBidResponse());
    EXPECT_TRUE(logged("[AdsBannerView] Starting to Prepare Banner Custom Targeting"));
    EXPECT_TRUE(logged("[AdsBannerView] Banner Slot Bidder Done"));
    EXPECT_TRUE(logged("[AdsBannerView] Banner Demand Bidder Done"));
}

TEST_F(AdsBannerViewTest, AFirstBidderWithoutASlotSizeLetsTheRequestGoWhenTheSecondAnswers) {
    attach();
    slotBidder->scriptSlotUnavailable(adsTestBannerSlot);
    banner->loadBanner();
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(adServer->bannerLoads().empty());
    ASSERT_TRUE(demandBidder->heldDemand().releaseNext(std::nullopt));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(adServer->bannerLoads().size(), 1u);
}

TEST_F(AdsBannerViewTest, ABidderFailureIsRecordedAndNeverBlocksTheRequest) {
    attach();
    slotBidder->scriptBids(adsTestBannerSlot, services::SlotBidResult::failure(7));
    demandBidder->scriptDemand(adsTestBannerUnit, std::nullopt);
    banner->loadBanner();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(adServer->bannerLoads().size(), 1u);
    ASSERT_FALSE(crash->errors().empty());
    EXPECT_EQ(crash->errors().back().domain(), "Banner Slot Bidder Error Code: 7");
}

TEST_F(AdsBannerViewTest, ABannerDestroyedBeforeTheBiddersAnswerMakesNoRequest) {
    attach();
    banner->loadBanner();
    banner->removeFromSuperview();
    std::weak_ptr<AdsBannerView> gone = banner;
    banner.reset();
    EXPECT_TRUE(gone.expired());
    slotBidder->heldLoads().releaseAll(services::SlotBidResult::success(services::SlotBidResponse{}));
    demandBidder->heldDemand().releaseAll(std::nullopt);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(adServer->bannerLoads().empty());
}

TEST_F(AdsBannerViewTest, LogLinesNameTheScreenOrSayItIsUnavailable) {
    EXPECT_EQ(banner->controllerName(), "'Unavailable Class Name'");
    adServer->scriptBanner(adsTestBannerUnit, fnd::Error("Ad Server", 3));
    scriptBids();
    banner->loadBanner();
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(loggedContaining("[AdsBannerView] Did fail to receive ad on 'Unavailable Class Name'(Error Domain=Ad Server"));
}

TEST_F(AdsBannerViewTest, TheAdsOwnScreenIsReportedAsItOpensAndCloses) {
    attach();
    scriptBids();
    adServer->scriptBanner(adsTestBannerUnit);
    banner->loadBanner();
    dispatch::TestMode::runUntilIdle();
    auto adView = banner->bannerView.lock();
    ASSERT_TRUE(adView->tapAd());
    EXPECT_TRUE(logged("[AdsBannerView] Ad will present screen on MatchDetailListController"));
    dispatch::TestMode::advance(1);
    ASSERT_TRUE(adView->closeAdScreen());
    dispatch::TestMode::advance(1);
    EXPECT_TRUE(logged("[AdsBannerView] Ad will dismiss screen on MatchDetailListController"));
    EXPECT_TRUE(logged("[AdsBannerView] Ad did dismiss screen on MatchDetailListController"));
}

TEST_F(AdsBannerViewTest, ABannerFromALayoutFileWakesSetUp) {
    ui::LayoutBuilderRegistry::shared().registerNib("AdsBannerHost", [](ui::NibOwner) {
        auto host = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 390, 100});
        auto slot = std::make_shared<AdsBannerView>(ui::fromNib, ui::Rect{0, 50, 390, 50});
        slot->accessibilityIdentifier = "host.banner";
        host->addSubview(slot);
        return host;
    });
    auto host = ui::LayoutBuilderRegistry::shared().instantiateNib("AdsBannerHost");
    ASSERT_TRUE(host);
    auto slot = std::dynamic_pointer_cast<AdsBannerView>(host->subviews().at(0));
    ASSERT_TRUE(slot);
    auto adView = slot->bannerView.lock();
    ASSERT_TRUE(adView);
    EXPECT_EQ(adView->adUnitID, adsTestBannerUnit);
    EXPECT_EQ(adView->delegate.lock().get(), static_cast<services::BannerViewDelegate*>(slot.get()));
}

} // namespace drovo::test
