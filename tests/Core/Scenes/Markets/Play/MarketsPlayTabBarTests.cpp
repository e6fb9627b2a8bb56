// A market's tab bar as a person sees it: the bar 16 points taller at the
// bottom, the sponsor banner resting on it and rotating at every tab tap on a
// phone (none on a tablet), the orientation answers, and the tablet
// container's toolbar selecting the tabs.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Scene.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "support/FixtureFiles.hpp"

namespace drovo::test {
namespace {

class MarketsPlayTabBarTest : public MarketsPlayScreenTest {
protected:
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        auto png = fixtureBytes("ui/sample-3x2.png");
        server.route("/banner.png", Route(200, {}, std::string(png.begin(), png.end()), "image/png"));
        server.route("/other.png", Route(200, {}, std::string(png.begin(), png.end()), "image/png"));
    }
    void TearDown() override {
        ui::setConnectedScenes({});
        MarketsPlayScreenTest::TearDown();
    }
    SectionSponsorItem banner(const std::string& path) const {
        SectionSponsorItem item(RemoteImage{fnd::URL::fromString(server.url(path)), std::nullopt});
        item.analyticsTag = "banner " + path;
        return item;
    }
    // A tab bar of `count` titled tabs (the second untitled) pushed on the stack.
    std::shared_ptr<MarketsPlayTabBarController> pushTabs(std::size_t count) {
        auto tabs = std::make_shared<MarketsPlayTabBarController>(sponsor, SectionSponsor::Section::standardMarket);
        std::vector<std::shared_ptr<ui::ViewController>> pages;
        for (std::size_t i = 0; i < count; ++i) {
            auto page = std::make_shared<ui::ViewController>();
            page->tabBarItem() =
                ui::TabBarItem(i == 1 ? std::nullopt : std::optional<std::string>("Tab " + std::to_string(i + 1)),
                               ui::Image::systemNamed("star"));
            pages.push_back(page);
        }
        tabs->setViewControllers(pages, true);
        navigation->pushViewController(tabs, false);
        settle();
        return tabs;
    }
};

TEST_F(MarketsPlayTabBarTest, TheBarIsSixteenPointsTallerAndTheBannerRestsOnItAtEveryPass) {
    enterLeague(std::nullopt);
    openStack();
    sponsor->items = {banner("/banner.png")};
    auto tabs = pushTabs(2);
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return tabs->bannerView->imageView->image != nullptr;
    }));
    for (int pass = 0; pass < 2; ++pass) {
        tabs->view()->setNeedsLayout();
        tabs->layoutViewIfNeeded();
        const double height = tabs->view()->bounds().height();
        EXPECT_DOUBLE_EQ(tabs->tabBar()->frame().height(), 99) << "83 natural + 16";
        EXPECT_DOUBLE_EQ(tabs->tabBar()->frame().maxY(), height);
        EXPECT_DOUBLE_EQ(tabs->bannerView->frame().maxY(), height - 99) << "pass " << pass;
        EXPECT_DOUBLE_EQ(tabs->bannerView->frame().height(), 2) << "the picture's height";
    }
    EXPECT_EQ(tabs->tabBar(), tabs->customTabBar);
    EXPECT_EQ(sponsor->asked.front().second, SectionSponsor::SubSection::secondary);
    EXPECT_EQ(sponsor->asked.front().first, SectionSponsor::Section::standardMarket);
    EXPECT_EQ(tabs->supportedInterfaceOrientations(), ui::orientationPortrait);
    EXPECT_FALSE(tabs->shouldAutorotate());
}

TEST_F(MarketsPlayTabBarTest, EveryTabTapAsksTheNextSponsorTheSelectedTabsToo) {
    enterLeague(std::nullopt);
    openStack();
    sponsor->items = {banner("/banner.png"), banner("/other.png"), std::nullopt};
    auto tabs = pushTabs(2);
    ASSERT_EQ(sponsor->asked.size(), 1u);
    // The pictures load on the network thread; a tap before the first one was
    // asked for would cancel it, so each is waited for before the next tap.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return requestsTo("/banner.png").size() >= 1;
    }));
    ASSERT_TRUE(tabs->selectTab(1));
    EXPECT_EQ(sponsor->asked.size(), 2u);
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return requestsTo("/other.png").size() >= 1;
    }));
    ASSERT_TRUE(tabs->selectTab(1)) << "the selected tab";
    EXPECT_EQ(sponsor->asked.size(), 3u);
    settle();
    EXPECT_EQ(requestsTo("/banner.png").size(), 1u);
    EXPECT_EQ(requestsTo("/other.png").size(), 1u);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
}

TEST_F(MarketsPlayTabBarTest, ATabletShowsNoBannerAndTheToolbarSelectsTheTabs) {
    enterLeague(std::nullopt);
    useTablet();
    openStack();
    sponsor->items = {banner("/banner.png")};
    auto tabs = std::make_shared<MarketsPlayTabBarController>(sponsor, SectionSponsor::Section::standardMarket);
    std::vector<std::shared_ptr<ui::ViewController>> pages;
    for (int i = 0; i < 3; ++i) {
        auto page = std::make_shared<ui::ViewController>();
        page->tabBarItem() =
            ui::TabBarItem(i == 1 ? std::nullopt : std::optional<std::string>("Tab " + std::to_string(i + 1)), nullptr);
        pages.push_back(page);
    }
    tabs->setViewControllers(pages, true);
    auto container = std::make_shared<MarketsPlayTabletContainerController>(tabs);
    navigation->pushViewController(container, false);
    settle();
    EXPECT_TRUE(sponsor->asked.empty()) << "no banner on a tablet";
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_EQ(tabs->supportedInterfaceOrientations(), ui::orientationAllButUpsideDown);

    auto bar = container->toolBar.lock();
    ASSERT_TRUE(bar);
    const auto& items = bar->items();
    ASSERT_EQ(items.size(), 5u);
    std::vector<std::string> shown;
    for (const auto& item : items)
        if (!item->isHidden()) shown.push_back(item->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"Tab 1", "-", "Tab 3"}));
    EXPECT_TRUE(items[0]->isSelected);

    // A tap beside every item (below them) changes nothing.
    window->layoutIfNeeded(); // the bar as it is drawn, placed by its constraints
    ASSERT_TRUE(driver().tapAt(bar->convert({10, 60}, window.get())));
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    const auto second = items[1]->bounds();
    ASSERT_TRUE(driver().tapAt(items[1]->convert({second.midX(), second.midY()}, window.get())));
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_TRUE(items[1]->isSelected);
    EXPECT_FALSE(items[0]->isSelected);
    EXPECT_EQ(bar->selectedItem(), 1);

    // The items lie inside the bar's margins, side by side; a tap on an
    // item's title selects that item, not the one in the bar's middle.
    const auto first = items[0]->convert(items[0]->bounds().origin, bar.get());
    EXPECT_DOUBLE_EQ(first.x, 8);
    // Each item its 48 points high, 8 from the bar's top and bottom.
    EXPECT_DOUBLE_EQ(first.y, 8);
    EXPECT_DOUBLE_EQ(items[0]->frame().height(), 48);
    EXPECT_DOUBLE_EQ(bar->bounds().height() - (first.y + items[0]->frame().height()), 8);
    EXPECT_DOUBLE_EQ(items[0]->frame().width(), items[2]->frame().width());
    EXPECT_GT(items[2]->frame().minX(), items[1]->frame().maxX());
    ASSERT_TRUE(driver().tap("Tab 3"));
    EXPECT_EQ(tabs->selectedIndex(), 2u);
    EXPECT_TRUE(items[2]->isSelected);
    ASSERT_TRUE(driver().tap("Tab 1"));
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    EXPECT_EQ(bar->selectedItem(), 0);
}

TEST_F(MarketsPlayTabBarTest, TheForegroundKeyWindowIsThatOfTheFirstActiveWindowScene) {
    EXPECT_EQ(foregroundKeyWindow(), window) << "the default scene holds every window";
    auto background = std::make_shared<ui::WindowScene>();
    background->activationState = ui::SceneActivationState::background;
    background->addWindow(window);
    ui::setConnectedScenes({background});
    EXPECT_FALSE(foregroundKeyWindow());
    auto active = std::make_shared<ui::WindowScene>();
    active->interfaceOrientation = ui::InterfaceOrientation::landscapeLeft;
    active->addWindow(window);
    ui::setConnectedScenes({background, active});
    EXPECT_EQ(foregroundKeyWindow(), window);
    useTablet();
    auto tabs = std::make_shared<MarketsPlayTabBarController>(nullptr, SectionSponsor::Section::tradesMarket);
    EXPECT_EQ(tabs->preferredInterfaceOrientationForPresentation(), ui::InterfaceOrientation::landscapeLeft);
}

} // namespace
} // namespace drovo::test
