// The maintenance page presented over the application's stack: its
// presentation settings, and its refresh, which restarts the loading sequence
// in the presenter's stack, only dismisses without a stack, and stays when no
// loading screen can be made.
#include <gmock/gmock.h>

#include "Core/Shell/LoadingScreen/LoadingScreenController.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/Maintenance/MaintenanceController.hpp"
#include "Core/ViewControllers/ShellScreenTest.hpp"
#include "Platform/UI/Layer.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

class MaintenancePage : public test::ShellScreenTest {
protected:
    // Registering a null builder takes the loading screen out again. The registry is shared by the
    // whole process, so without this the test that needs no loading screen would depend on the
    // order of the tests.
    void TearDown() override {
        ui::LayoutBuilderRegistry::shared().registerScene(LoadingScreenController::storyboard,
                                                          LoadingScreenController::sceneIdentifier, nullptr);
        ShellScreenTest::TearDown();
    }
    // Called by the tests that want a loading screen and not by SetUp, so that the last test can
    // run without one.
    static void registerLoadingScreen() {
        ui::LayoutBuilderRegistry::shared().registerScene(LoadingScreenController::storyboard,
                                                          LoadingScreenController::sceneIdentifier,
                                                          [] { return std::make_shared<LoadingScreenController>(); });
    }
    // Presents the page and waits 0.4 s for the cross dissolve to end, so a refresh does not run
    // into a presentation that is still under way.
    std::shared_ptr<MaintenanceController> presentPage(const std::shared_ptr<ui::ViewController>& presenter) {
        auto page = std::make_shared<MaintenanceController>();
        presenter->present(page, true);
        wait(0.4);
        return page;
    }
};

TEST_F(MaintenancePage, ItCoversTheScreenCrossDissolvingWithLightStatusBarText) {
    MaintenanceController page;
    EXPECT_EQ(page.modalPresentationStyle, ui::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(page.modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
    EXPECT_EQ(page.preferredStatusBarStyle(), ui::StatusBarStyle::lightContent);
    // The button is held weakly and comes with the layout, so it can only be there once the view
    // is loaded.
    page.loadViewIfNeeded();
    EXPECT_TRUE(page.refreshButton.lock()); // its layout, named after the class
    EXPECT_TRUE(logged("[MaintenanceController] Init"));
}

TEST_F(MaintenancePage, RefreshLeavesTheLoadingScreenAloneInThePresentersStackAndDismisses) {
    registerLoadingScreen();
    auto first = std::make_shared<BaseViewController>(ClassName("TabsScreen"));
    auto stack = std::make_shared<MainNavigationController>(first);
    // A second screen makes the stack two deep. Ending with one shows that the loading screen
    // replaced them both and was not pushed on top.
    stack->pushViewController(std::make_shared<BaseViewController>(ClassName("DetailScreen")), false);
    window->setRootViewController(stack);
    auto page = presentPage(stack);
    std::weak_ptr<MaintenanceController> weak = page;
    // From here the presentation alone keeps the page alive, so the expired reference at the end
    // proves that the dismissal released it.
    page.reset();
    ASSERT_TRUE(test::UIDriver(window).tap("Maintenance.refresh"));
    // Checked with no time passed: the stack is replaced at once, beneath the page, and only the
    // fade and the dismissal take time.
    ASSERT_EQ(stack->viewControllers().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoadingScreenController>(stack->viewControllers()[0]));
    auto fade = stack->view()->layer().transition(ui::LayerTransition::fade);
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->duration, 0.3);
    // Outlasts both the 0.3 s fade and the dismissal.
    wait(0.4);
    EXPECT_FALSE(stack->presentedViewController());
    EXPECT_TRUE(weak.expired());
}

TEST_F(MaintenancePage, RefreshFromAScreenInsideAStackRestartsThatStack) {
    registerLoadingScreen();
    auto inner = std::make_shared<BaseViewController>(ClassName("InnerScreen"));
    // Makes this screen, not the stack around it, the presenter of the page.
    inner->definesPresentationContext = true;
    auto stack = std::make_shared<MainNavigationController>(inner);
    window->setRootViewController(stack);
    auto page = presentPage(inner);
    // The point of the test rests on this: the presenter is no stack itself, so the page has to
    // find the stack that contains it.
    ASSERT_EQ(page->presentingViewController(), inner);
    page->refreshButtonPressed();
    ASSERT_EQ(stack->viewControllers().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoadingScreenController>(stack->viewControllers()[0]));
}

TEST_F(MaintenancePage, RefreshWithoutAStackOnlyDismisses) {
    // Registered even here, so that the lack of a stack is the only reason why nothing restarts.
    registerLoadingScreen();
    auto screen = std::make_shared<BaseViewController>(ClassName("LoneScreen"));
    window->setRootViewController(screen);
    auto page = presentPage(screen);
    page->refreshButtonPressed();
    wait(0.4);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(window->rootViewController(), screen);
}

TEST_F(MaintenancePage, RefreshWithoutALoadingScreenLeavesThePage) {
    auto stack = std::make_shared<MainNavigationController>(std::make_shared<BaseViewController>(ClassName("TabsScreen")));
    window->setRootViewController(stack);
    auto page = presentPage(stack);
    // No loading screen is registered, so none can be made; the page then neither touches the
    // stack nor dismisses itself.
    page->refreshButtonPressed();
    // Gives a dismissal time to finish, so a page that is still presented afterwards was really
    // never dismissed.
    wait(0.4);
    EXPECT_EQ(stack->presentedViewController(), page);
    EXPECT_EQ(stack->viewControllers().size(), 1u);
}

} // namespace
} // namespace drovo
