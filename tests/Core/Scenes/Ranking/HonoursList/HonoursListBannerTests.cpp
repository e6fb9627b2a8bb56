// The hall of fame's banner slot: each tab shows the banner at its bottom
// and keeps its table's last rows above it, and gives the room back when no
// ad comes.
#include <gtest/gtest.h>

#include "Core/Manager/Adv/AdvertisingSettings.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListController.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListPalmaresController.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListSeasonsController.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerView.hpp"
#include "HonoursListTestSupport.hpp"
#include "Platform/Services/BannerView.hpp"
#include "Platform/Services/RecordingAdServer.hpp"
#include "Platform/Services/RecordingEnrichingBidder.hpp"
#include "Platform/Services/RecordingSlotBidder.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// Puts recording doubles in place of the ad server and the two bidders, so a test decides whether
// an ad arrives and can count the loads.
class HonoursListBanner : public HonoursListTest {
protected:
    // Everything is scripted before a screen opens. The slot bidder succeeds with an empty
    // response and the other bidder brings no demand, which leaves the outcome to what each test
    // scripts on the ad server.
    void SetUp() override {
        HonoursListTest::SetUp();
        services::AdServer::setShared(adServer);
        services::SlotBidder::setShared(slotBidder);
        services::EnrichingBidder::setShared(demandBidder);
        slotBidder->scriptBids(AdvertisingSettings::bannerSlotId(),
                               services::SlotBidResult::success(services::SlotBidResponse{}));
        demandBidder->scriptDemand(AdvertisingSettings::bannerAdUnitPath(), std::nullopt);
        answer(honoursSeasonsPath, envelope("[" + seasonJson(2021, "2021/22", seasonCompetitionJson(34, "Campionato")) + "]"));
        answer(honoursCompetitionPath, envelope(competitionJson(34, "Campionato", teamsJson({1, 2, 3, 4, 5}))));
        // Two entries here are the two rows that the second tab still has to show when its banner
        // fails.
        answer(honoursPalmaresPath, envelope(palmaresJson({3, 1})));
    }
    // The base is torn down first, so whatever it still does to the screens finds the doubles in
    // place. Clearing the shared services afterwards keeps them out of the next test.
    void TearDown() override {
        HonoursListTest::TearDown();
        services::AdServer::setShared(nullptr);
        services::SlotBidder::setShared(nullptr);
        services::EnrichingBidder::setShared(nullptr);
    }
    // The hall of fame opened with both tabs loaded.
    std::shared_ptr<HonoursListController> openBoth() {
        // The second tab is selected only after the wait for the first has ended, so the two come
        // up one after the other. A failed expectation doesn't stop this helper; the screen is
        // returned in any case.
        auto screen = std::make_shared<HonoursListController>();
        show(screen);
        EXPECT_TRUE(waitUntilIdle(2));
        EXPECT_TRUE(screen->tabs->selectTab(1));
        EXPECT_TRUE(waitUntilIdle(3));
        return screen;
    }
    // Index 0 is the seasons tab and 1 the palmares tab. An index past the end throws instead of
    // reading beyond the list.
    static std::shared_ptr<BaseXIBController> tab(const HonoursListController& screen, std::size_t index) {
        return screen.controllers.at(index);
    }
    // The table is reached through the concrete controller class, so both are tried in turn. The
    // result is null for another kind of controller, or when the table itself is gone.
    static std::shared_ptr<ui::TableView> tableOf(const std::shared_ptr<BaseXIBController>& controller) {
        if (auto seasons = std::dynamic_pointer_cast<HonoursListSeasonsController>(controller)) return seasons->tableView.lock();
        if (auto palmares = std::dynamic_pointer_cast<HonoursListPalmaresController>(controller))
            return palmares->tableView.lock();
        return nullptr;
    }

    // The fixture shares ownership of the doubles with the services, so a test can still script
    // them and read their records after SetUp has installed them.
    std::shared_ptr<services::RecordingAdServer> adServer = std::make_shared<services::RecordingAdServer>();
    std::shared_ptr<services::RecordingSlotBidder> slotBidder = std::make_shared<services::RecordingSlotBidder>();
    std::shared_ptr<services::RecordingEnrichingBidder> demandBidder = std::make_shared<services::RecordingEnrichingBidder>();
};

// With an ad scripted, each tab has to load a banner of its own, since a view can't sit in two
// tabs at once.
TEST_F(HonoursListBanner, EachTabShowsTheBannerAtItsBottomAndInsetsItsTableByItsHeight) {
    adServer->scriptBanner(AdvertisingSettings::bannerAdUnitPath());
    auto screen = openBoth();
    ASSERT_EQ(adServer->bannerLoads().size(), 2u) << "one banner per tab";
    const char* names[] = {"HonoursListSeasonsController", "HonoursListPalmaresController"};
    for (std::size_t index = 0; index < 2; ++index) {
        auto controller = tab(*screen, index);
        auto banner = controller->adsBannerView.lock();
        ASSERT_TRUE(banner) << index;
        // Finds the banner by its identifier, the controller's name followed by the outlet's, and
        // checks that it is the very view the outlet points to.
        EXPECT_EQ(UIDriver(controller).find(std::string(names[index]) + ".adsBannerView"), banner);
        EXPECT_FALSE(banner->isHidden()) << index;
        EXPECT_TRUE(banner->bannerView.lock()->hasAd()) << index;
        EXPECT_EQ(banner->currentController.lock(), controller) << "the banner knows its tab";
        auto table = tableOf(controller);
        ASSERT_TRUE(table);
        // Over the table's last 50 points, which the inset keeps reachable.
        EXPECT_DOUBLE_EQ(banner->frame().maxY(), table->frame().maxY()) << index;
        EXPECT_DOUBLE_EQ(banner->frame().height(), AdsBannerView::bannerHeight) << index;
        // The banner covers the table instead of shrinking it, so the bottom inset has to match
        // the banner's height. With a smaller one the last rows could not be scrolled clear of it.
        EXPECT_DOUBLE_EQ(table->contentInset.bottom, AdsBannerView::bannerHeight) << index;
    }
}

TEST_F(HonoursListBanner, ABannerWithoutAnAdHidesAndGivesItsRoomBack) {
    // The same script call with an error makes the loads fail for both tabs, since they use the
    // same ad unit.
    adServer->scriptBanner(AdvertisingSettings::bannerAdUnitPath(), fnd::Error("Ad Server", 3));
    auto screen = openBoth();
    for (std::size_t index = 0; index < 2; ++index) {
        auto controller = tab(*screen, index);
        auto banner = controller->adsBannerView.lock();
        ASSERT_TRUE(banner) << index;
        // The banner is hidden but still exists, so the inset has to be taken back separately;
        // otherwise an empty strip would remain under the last row.
        EXPECT_TRUE(banner->isHidden()) << index;
        EXPECT_DOUBLE_EQ(tableOf(controller)->contentInset.bottom, 0) << index;
    }
    // The tabs still show their lists.
    EXPECT_EQ(tableOf(tab(*screen, 1))->numberOfRows(0), 2);
}

} // namespace
} // namespace drovo::test
