// The movements container in a window: the phone builds its two tabs at load,
// each half the screen; the tablet at its first layout pass, half the
// container's width, once; a resize halves the new width; the phone hides
// the navigation bar whenever the container appears.
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

// The window exists from the set-up on, but the container is left to each test, because the phone
// and the tablet tests need it created at different moments and the idiom has to be chosen first.
class MarketsPlayMovementsContainer : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerMarketsKitResources();
        // These two texts become the tab titles the phone test expects. They go into the shared
        // main table, which is why the tear-down empties it again.
        fnd::LocalizationTable::main().addTexts(
            {{"markets.quotation_purchases", "Acquisti"}, {"markets_play.movements.releases", "Svincoli"}});
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The window lets go of its root before the fixture drops its own references, and queued
        // work then runs while the base fixture is still set up.
        window->setRootViewController(nullptr);
        navigation.reset();
        container.reset();
        window.reset();
        dispatch::TestMode::runUntilIdle();
        fnd::LocalizationTable::main().removeAll();
        ShellTest::TearDown();
    }
    // Changes the idiom in a copy of the window's traits and hands the copy back, so the other
    // traits stay as they were. Call it before the container is created.
    void useTablet() {
        ui::TraitCollection traits = window->windowTraits();
        traits.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
        window->setTraits(traits);
    }
    // The container is pushed over an empty root instead of being the root itself, so it goes
    // through a real appearance inside a navigation controller, whose bar the test can then watch.
    void show() {
        container = std::make_shared<MarketsPlayMovementsContainerController>(std::vector<std::shared_ptr<ui::ViewController>>{
            std::make_shared<ui::ViewController>(), std::make_shared<ui::ViewController>()});
        navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        window->setRootViewController(navigation);
        navigation->pushViewController(container, false);
        dispatch::TestMode::runUntilIdle();
    }
    // Marking the view first forces a pass even when nothing has changed. The tablet test depends
    // on this, since its second call must be a real second layout.
    void layout() {
        container->view()->setNeedsLayout();
        container->layoutViewIfNeeded();
    }
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<MarketsPlayMovementsContainerController> container;
};

TEST_F(MarketsPlayMovementsContainer, APhoneBuildsItsTabsAtLoadHalfTheScreenEach) {
    show();
    ASSERT_TRUE(container->hasLoadedTabs);
    ASSERT_NE(container->tabSwipeItem, nullptr);
    EXPECT_EQ(container->tabSwipeItem->items(), (std::vector<std::string>{"Acquisti", "Svincoli"}));
    // Two equal shares of a strip as wide as the screen the container fills.
    EXPECT_EQ(container->tabSwipeItem->segmentedControl()->widthForSegment(0), 0);
    EXPECT_EQ(container->tabSwipeItem->segmentedControl()->widthForSegment(1), 0);
    // The segments have no width of their own, which the zeros above stand for, so the real size
    // can only be read from the strip's frame, and only after this layout pass.
    window->layoutIfNeeded();
    EXPECT_EQ(container->tabSwipeItem->segmentedControl()->frame().width(), ui::Screen::main().bounds().width());
    // The tabs keep the order of the controllers passed in, so the first title belongs to the
    // first controller.
    EXPECT_EQ(container->tabSwipeItem->viewControllerAt(0), container->controllers[0]);
    EXPECT_TRUE(container->tabSwipeItem->selectTab(1));
    EXPECT_EQ(container->tabSwipeItem->currentViewController(), container->controllers[1]);
    EXPECT_TRUE(navigation->isNavigationBarHidden());

    // Back from a pushed screen whose bar showed: hidden again.
    navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    // The bar is made visible while the other screen is on top. Without this it would still be
    // hidden from before, and the last check would pass even if the container did nothing on its
    // return.
    navigation->setNavigationBarHidden(false, false);
    navigation->popViewController(false);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(navigation->isNavigationBarHidden());
}

TEST_F(MarketsPlayMovementsContainer, ATabletBuildsItsTabsAtTheFirstLayoutOnly) {
    useTablet();
    container = std::make_shared<MarketsPlayMovementsContainerController>(std::vector<std::shared_ptr<ui::ViewController>>{
        std::make_shared<ui::ViewController>(), std::make_shared<ui::ViewController>()});
    // Loads the view without laying it out, which separates the two moments: at load a tablet must
    // have neither the flag set nor a tab item.
    container->loadViewIfNeeded();
    EXPECT_FALSE(container->hasLoadedTabs);
    EXPECT_EQ(container->tabSwipeItem, nullptr);

    container->view()->setFrame({0, 0, 700, 900});
    layout();
    ASSERT_NE(container->tabSwipeItem, nullptr);
    // Kept to compare pointers later: a second layout or a resize must go on using this very item,
    // since a rebuilt one would lose the selected tab.
    const auto first = container->tabSwipeItem;
    // The width is read from the view that holds the tabs instead of being assumed from the 700
    // given to the container.
    const double width = container->tabContainerView->bounds().width();
    EXPECT_GT(width, 0);
    // Unlike on the phone, each segment gets an explicit width: a strip of 700 gives 350 to each
    // of the two.
    EXPECT_EQ(first->segmentedControl()->widthForSegment(0), width / 2);
    layout();
    EXPECT_EQ(container->tabSwipeItem, first);

    container->view()->setFrame({0, 0, 1000, 900});
    layout();
    // The layout comes first so that the new bounds are in place when the tabs are resized to half
    // of them.
    container->resizeTabs();
    const double wider = container->tabContainerView->bounds().width();
    // Asked of the item kept from the first layout, so the old strip itself must have taken the
    // new width.
    EXPECT_EQ(first->segmentedControl()->widthForSegment(1), wider / 2);
    EXPECT_EQ(first->segmentedControl()->frame().width(), wider);
}

} // namespace
} // namespace drovo::test
