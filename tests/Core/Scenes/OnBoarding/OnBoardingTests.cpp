// The onboarding's first screen and its flow: the pages and their indicator,
// the tracking prompt before login on a device that was never asked, the
// screen that was loaded before the onboarding, and the main tab bar helper.
#include <gtest/gtest.h>

#include <algorithm>

#include "AccountScreenTestSupport.hpp"
#include "Core/Scenes/OnBoarding/Login/LoginController.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"
#include "Core/ViewControllers/Tracking/TrackingController.hpp"
#include "Core/ViewControllers/ViewControllerHelpers.hpp"
#include "Platform/Foundation/Device.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/PageControl.hpp"

namespace drovo::test {
namespace {

// The flow starts on the choice screen that the base fixture brings up. Tests drive it by taps or
// by triggering a route on `onboarding`, then read the navigation stack.
class OnBoardingFlowTest : public AccountScreenTest {
protected:
    void TearDown() override {
        // The device object is shared by the whole process, so the Mac flag is cleared after every
        // test; left set, it would change how later tests reach the login.
        fnd::Device::current().setiOSAppOnMac(false);
        AccountScreenTest::TearDown();
    }
    // Looks at the bottom of the stack, whatever lies above it, and gives null when another screen
    // is the root. The stack must not be empty.
    std::shared_ptr<OnBoardingChoiceController> choice() const {
        return std::dynamic_pointer_cast<OnBoardingChoiceController>(navigation->viewControllers().front());
    }
};

TEST_F(OnBoardingFlowTest, TheChoiceScreenShowsFivePagesAndItsIndicatorFollowsTheOffset) {
    auto screen = choice();
    ASSERT_TRUE(screen);
    auto dots = screen->pageControl.lock();
    auto pages = screen->collectionView.lock();
    ASSERT_TRUE(dots && pages);
    EXPECT_EQ(dots->numberOfPages(), 5);
    // The first page's label and the width used below both depend on a finished layout.
    pages->layoutIfNeeded();
    EXPECT_EQ(driver().text("OnBoardingChoiceCell.label"), "Crea la tua lega privata e sfida i tuoi amici");
    const double width = pages->bounds().width();
    // Offsets are given in page widths and go to the nearest page. An exact half goes to the even
    // one: 2.5 gives 2 and 3.5 gives 4, where rounding halves up would give 3 for the first.
    struct Case {
        double widths;
        int page;
    } cases[] = {{2.5, 2}, {3.5, 4}, {0.4, 0}, {1.6, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widths);
        pages->setContentOffset({c.widths * width, 0});
        // The callback is called by hand, so the indicator is updated whether or not setting the
        // offset reports a scroll.
        screen->scrollViewDidScroll(*pages);
        EXPECT_EQ(dots->currentPage(), c.page);
    }
}

// A new user's way in, at a phone's size and at a tablet's: the choice screen,
// the login and the recovery each show every text whole and readable (the main
// buttons' titles too), and their main buttons sit centred at a readable width.
TEST_F(OnBoardingFlowTest, TheWayInLooksWholeAndReadableOnAPhoneAndOnATablet) {
    const ui::Size sizes[] = {{390, 844}, {820, 1180}};
    // The width is the screen's less 32, but at most 560: 358 on the 390 wide phone, and 560 on
    // the 820 wide tablet, where 788 would fit. The middle must then lie at 195 and at 410.
    const auto centredAtReadableWidth = [](const std::shared_ptr<ui::View>& button, double screenWidth) {
        ASSERT_TRUE(button);
        // The button's own frame is relative to its parent, so its corner is converted to the
        // window before it is compared with the middle of the screen.
        const auto origin = button->convertToWindow({0, 0});
        EXPECT_DOUBLE_EQ(button->bounds().width(), std::min(560.0, screenWidth - 32)) << button->accessibilityIdentifier;
        EXPECT_DOUBLE_EQ(origin.x + button->bounds().width() / 2, screenWidth / 2) << button->accessibilityIdentifier;
    };
    for (const auto size : sizes) {
        SCOPED_TRACE(size.width);
        // Comes before the width checks: it is the call that is given the size, and the checks
        // below expect the screen laid out at that size. An empty result means that no fault was
        // found.
        EXPECT_EQ(faultsAt(size), "") << "choice";
        for (const char* id : {"OnBoardingChoice.login", "OnBoardingChoice.register"})
            centredAtReadableWidth(driver().find(id), size.width);
    }
    ASSERT_TRUE(driver().tap("OnBoardingChoice.login"));
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<LoginController>(navigation->topViewController()));
    for (const auto size : sizes) {
        SCOPED_TRACE(size.width);
        EXPECT_EQ(faultsAt(size), "") << "login";
        centredAtReadableWidth(driver().find("Login.login"), size.width);
        centredAtReadableWidth(driver().find("Login.username"), size.width);
    }
    ASSERT_TRUE(driver().tap("Login.recover"));
    settle();
    for (const auto size : sizes) {
        SCOPED_TRACE(size.width);
        EXPECT_EQ(faultsAt(size), "") << "recovery";
        centredAtReadableWidth(driver().find("RecoverPassword.recover"), size.width);
    }
}

TEST_F(OnBoardingFlowTest, LoginAsksForTrackingFirstWhenNeverAskedThenPushesTheLogin) {
    // The status is set before the tap, because the tap is what decides whether the prompt is
    // needed.
    tracking->setStatus(services::TrackingAuthorizationStatus::notDetermined);
    ASSERT_TRUE(driver().tap("OnBoardingChoice.login"));
    settle();
    auto prompt = std::dynamic_pointer_cast<TrackingController>(navigation->presentedViewController());
    ASSERT_TRUE(prompt) << "the tracking explanation comes first";
    // The stack still holds just the choice screen: the explanation is presented over it, and the
    // login has not been pushed behind it.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // The prompt gets a driver of its own, which looks for the button in the prompt's views.
    ASSERT_TRUE(UIDriver(prompt).tap("Tracking.next"));
    settle();
    // The answer is a denial, and the login follows all the same: the prompt comes before the
    // login but does not decide whether it opens.
    ASSERT_TRUE(tracking->answerPrompt(services::TrackingAuthorizationStatus::denied));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginController>(top())) << "the login follows the prompt";
}

TEST_F(OnBoardingFlowTest, LoginGoesStraightOnWhenTrackingIsSettledOrOnAMac) {
    for (bool onMac : {false, true}) {
        SCOPED_TRACE(onMac);
        // Each round has one reason to skip the prompt. The first has a settled status; on the Mac
        // the status is left undetermined, so only the Mac flag can explain the missing prompt.
        tracking->setStatus(onMac ? services::TrackingAuthorizationStatus::notDetermined
                                  : services::TrackingAuthorizationStatus::denied);
        fnd::Device::current().setiOSAppOnMac(onMac);
        // Brings the choice screen back, since the first round ends on the login.
        onboarding->trigger(OnBoardingRoute::main(nullptr, false));
        settle();
        ASSERT_TRUE(driver().tap("OnBoardingChoice.login"));
        settle();
        EXPECT_FALSE(navigation->presentedViewController());
        EXPECT_TRUE(std::dynamic_pointer_cast<LoginController>(top()));
    }
}

TEST_F(OnBoardingFlowTest, ALoadedScreenGoesOverTheChoiceScreen) {
    // A bare controller is enough, as the test only follows its place in the stack.
    auto loaded = std::make_shared<ui::ViewController>();
    onboarding->trigger(OnBoardingRoute::main(loaded, true));
    settle();
    auto stack = navigation->viewControllers();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(stack[0]));
    EXPECT_EQ(stack[1], loaded);
    navigation->popViewController(false);
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(top())) << "back reaches the choice screen";
}

TEST_F(OnBoardingFlowTest, ShowMainTabBarReplacesPopsToTheRootOrPushes) {
    auto first = choice();
    auto pushed = std::make_shared<ui::ViewController>();
    // Puts a plain screen over the choice screen, so the tab bar pushed next is the third in the
    // stack.
    navigation->pushViewController(pushed, false);
    settle();
    // Not the root yet: a new tab bar is pushed.
    showMainTabBar(*pushed, false);
    settle();
    ASSERT_EQ(navigation->viewControllers().size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(top()));
    // Replacing: the tab bar alone.
    showMainTabBar(*top(), true);
    settle();
    ASSERT_EQ(navigation->viewControllers().size(), 1u);
    auto root = std::dynamic_pointer_cast<MainTabBarController>(navigation->viewControllers()[0]);
    ASSERT_TRUE(root);
    // The tab bar at the root: popped to, no second one.
    auto above = std::make_shared<ui::ViewController>();
    // Covers the tab bar again, so there is something to pop when it is asked for.
    navigation->pushViewController(above, false);
    settle();
    showMainTabBar(*above, false);
    settle();
    ASSERT_EQ(navigation->viewControllers().size(), 1u);
    // The same object as before, not merely another tab bar: the existing one and its state are
    // kept.
    EXPECT_EQ(navigation->viewControllers()[0], root);
    // A scene that gives no tab bar leaves the stack as it is.
    ui::LayoutBuilderRegistry::shared().registerScene(MainTabBarController::storyboard, MainTabBarController::sceneIdentifier,
                                                      [] { return std::make_shared<ui::ViewController>(); });
    // The scene is swapped only now, because the steps above needed a real tab bar.
    navigation->pushViewController(above, false);
    settle();
    showMainTabBar(*above, true);
    settle();
    // Replacing was asked for, so a stack emptied too early would show here. The old root and the
    // screen above it must both still be there.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(top(), above);
    (void)first;
}

} // namespace
} // namespace drovo::test
