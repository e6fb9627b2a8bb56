// The scene's container over a real database file and the loopback hosts:
// which tabs a scene gets (Live Serie A on the scene's own poller, the selfie
// camera for a past day, two tabs otherwise), which tab opens first, and the
// one shared view model of a match's tabs.
#include <gtest/gtest.h>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieAController.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTabBarController.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailDIContainer.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieHeaderViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveDataSource.hpp"
#include "Screens/MatchDetailTabScreenTestSupport.hpp"

namespace drovo::test {
namespace {

// Opens scenes through one container per test and checks the tab bars that come back. Matches are
// told apart by the Serie A day set in TimerManager, which each test that depends on it sets
// before opening, against day 20 of the stored matches.
class MatchDetailContainerTest : public MatchDetailTabScreenTest {
protected:
    void TearDown() override {
        // The order matters: the tab bars go first, then the container that made them, and the
        // idle run lets work they left queued finish while the base fixture is still up. With the
        // base teardown first, that work could run against a fixture that is gone.
        tabs.clear();
        container.reset();
        dispatch::TestMode::runUntilIdle();
        MatchDetailTabScreenTest::TearDown();
    }
    // Keeps a second reference to every tab bar in tabs, so a scene outlives the test's own
    // variable. The container holds shared view models weakly, so without this a later open could
    // not find the earlier one.
    std::shared_ptr<MatchDetailTabBarController> open(const std::string& matchPK, bool live) {
        auto tabBar = container->makeMatchDetailTabBarController(matchPK, std::nullopt, live, strongRouter());
        tabs.push_back(tabBar);
        return tabBar;
    }
    // Reaches the shared view model through the first tab, the pitch, and gives null if that tab
    // is of another class. Two nulls compare equal, so a test should check one result for null
    // before it compares two.
    static std::shared_ptr<MatchDetailSharedViewModel> sharedOf(const std::shared_ptr<MatchDetailTabBarController>& tabBar) {
        auto field = std::dynamic_pointer_cast<MatchDetailFieldController>(tabBar->viewControllers().at(0));
        return field ? field->viewModel->sharedViewModel() : nullptr;
    }
    std::vector<std::string> requestedPaths() const {
        std::vector<std::string> out;
        for (const auto& request : server.requests()) out.push_back(request.path);
        return out;
    }

    std::shared_ptr<MatchDetailDIContainer> container = std::make_shared<MatchDetailDIContainer>();
    std::vector<std::shared_ptr<MatchDetailTabBarController>> tabs;
};

TEST_F(MatchDetailContainerTest, ALiveSceneShowsLiveSerieAOnTheScenesOnePoller) {
    // Day 20 is before 25, so the day alone would give the selfie camera; only the live flag can
    // explain the third tab.
    TimerManager::shared().setCurrentDay(25);
    auto tabBar = open("m1", true);
    ASSERT_EQ(tabBar->viewControllers().size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<MatchDetailFieldController>(tabBar->viewControllers()[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<MatchDetailListController>(tabBar->viewControllers()[1]));
    EXPECT_TRUE(std::dynamic_pointer_cast<LiveSerieAController>(tabBar->viewControllers()[2])) << "live beats a past day";
    EXPECT_EQ(tabBar->viewControllers()[2]->tabBarItem().accessibilityIdentifier, MatchDetailTabBarController::liveSerieAIcon);
    auto poller = container->liveDataSource();
    ASSERT_TRUE(poller);
    EXPECT_EQ(container->makeLiveDataSource(), poller) << "made once";
    // The poll goes out asynchronously, so the count further down means something only after this
    // first request has arrived.
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& path : requestedPaths())
            if (path == "/live/19/live_0.json") return true;
        return false;
    })) << "no stored timer: day 0 of season 19";
    int polls = 0;
    // Only paths that begin with "/live/" are counted, since find must return 0; requests for
    // line-ups or other data do not disturb the result.
    for (const auto& path : requestedPaths()) polls += path.find("/live/") == 0 ? 1 : 0;
    EXPECT_EQ(polls, 1) << "the tab and the scene share one poller";
}

TEST_F(MatchDetailContainerTest, APastDayNotLiveGetsTheSelfieCamera) {
    // 21 is the smallest current day for which day 20 is already past, so this pins the edge of
    // the rule together with the 20 in the next test.
    TimerManager::shared().setCurrentDay(21);
    auto tabBar = open("m1", false);
    ASSERT_EQ(tabBar->viewControllers().size(), 3u);
    auto selfie = std::dynamic_pointer_cast<MatchDetailSelfieController>(tabBar->viewControllers()[2]);
    ASSERT_TRUE(selfie);
    EXPECT_EQ(selfie->tabBarItem().accessibilityIdentifier, MatchDetailTabBarController::selfieIcon);
    EXPECT_NE(selfie->viewModel->headerViewModel.result.find('\n'), std::string::npos)
        << "a calendar match: the score line, then its extra line";
    // Reading the poller does not create one, whereas makeLiveDataSource() would, so this check
    // has to use the reader.
    EXPECT_FALSE(container->liveDataSource()) << "a scene not live polls nothing";
}

TEST_F(MatchDetailContainerTest, TheCurrentOrALaterDayOrAnUnstoredMatchGetsTwoTabs) {
    // With 20 the match is on the current day, with 19 it is still to come; neither counts as
    // past, so no third tab is added.
    for (std::int64_t current : {20, 19}) {
        TimerManager::shared().setCurrentDay(current);
        auto tabBar = open("m1", false);
        EXPECT_EQ(tabBar->viewControllers().size(), 2u) << "current day " << current;
        EXPECT_EQ(tabBar->viewControllers()[0]->tabBarItem().accessibilityIdentifier, MatchDetailTabBarController::fieldIcon);
        EXPECT_EQ(tabBar->viewControllers()[1]->tabBarItem().accessibilityIdentifier, MatchDetailTabBarController::listIcon);
    }
    // Day 30 would make each stored match a past one, so here it is the lack of a stored match
    // that leaves out the camera.
    TimerManager::shared().setCurrentDay(30);
    EXPECT_EQ(open("unstored", false)->viewControllers().size(), 2u);
}

TEST_F(MatchDetailContainerTest, TheTabSeenLastOpensFirst) {
    // The defaults are shared between tests, so a value written earlier would otherwise decide the
    // first check.
    fnd::UserDefaults::standard().removeObject("is_match_field_last_seen");
    EXPECT_EQ(open("m1", false)->selectedIndex(), 0u) << "never written: the pitch";
    // A stored false selects index 1 while a missing value selects 0, so the two must not be
    // treated alike. One container serves all three opens, which shows the flag is read again for
    // each scene.
    fnd::UserDefaults::standard().set("is_match_field_last_seen", fnd::Value(false));
    EXPECT_EQ(open("m2", false)->selectedIndex(), 1u);
    fnd::UserDefaults::standard().set("is_match_field_last_seen", fnd::Value(true));
    EXPECT_EQ(open("m3", false)->selectedIndex(), 0u);
}

TEST_F(MatchDetailContainerTest, OneMatchTwiceSharesAViewModelAndLiveAfterNotLiveMakesASecond) {
    auto first = open("m1", false);
    auto second = open("m1", false);
    // Guards the comparison below, which two null results would also satisfy.
    ASSERT_TRUE(sharedOf(first));
    EXPECT_EQ(sharedOf(first), sharedOf(second));
    auto list = std::dynamic_pointer_cast<MatchDetailListController>(first->viewControllers()[1]);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->viewModel->sharedViewModel(), sharedOf(first)) << "pitch and list of one scene";
    auto live = open("m1", true);
    // The not-live scenes of "m1" are still held in tabs at this point, so the live flag has to
    // take part in the lookup along with the match key.
    EXPECT_NE(sharedOf(live), sharedOf(first));
    EXPECT_TRUE(sharedOf(live)->isLive());
    EXPECT_NE(sharedOf(open("m2", false)), sharedOf(first)) << "another match";

    // Once the last tab bar holding it goes, the next call builds a new one.
    std::weak_ptr<MatchDetailSharedViewModel> gone = sharedOf(first);
    // Every owner has to go: the three local pointers and the first two entries of tabs, which are
    // the two not-live scenes of "m1". The live scene and the one for "m2" stay and must not keep
    // the old view model alive.
    first.reset();
    second.reset();
    list.reset();
    tabs.erase(tabs.begin(), tabs.begin() + 2);
    EXPECT_TRUE(pumpUntil([&] { return gone.expired(); })) << "held weakly by the container";
    EXPECT_TRUE(sharedOf(open("m1", false)));
}

TEST_F(MatchDetailContainerTest, TheTwoTeamStoreIsMadeOnceForTheWholeScene) {
    // The store is made before any scene is opened, so opening one has to pick up this instance
    // and not replace it.
    auto store = container->makeTeamsRepository();
    EXPECT_EQ(container->makeTeamsRepository(), store);
    auto tabBar = open("m1", false);
    EXPECT_EQ(container->teamsRepository(), store);
    // Waits on the container's own store, so line-ups written to a separate store by a tab would
    // let this time out.
    ASSERT_TRUE(pumpUntil([&] { return container->teamsRepository()->firstTeam().players.size() == 14; }))
        << "the scene's line-ups land in the one store";
}

} // namespace
} // namespace drovo::test
