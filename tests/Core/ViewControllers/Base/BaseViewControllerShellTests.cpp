// The screens' base as the shell completes it: life-cycle lines under the
// stated class name, one screen view per appearance of a named screen, the
// release of a popped screen, the swipe back of the stack, the keyboard hooks
// and the orientation answers of phones and tablets.
#include <gmock/gmock.h>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/ShellScreenTest.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Services/PlaceholderScreenController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"

namespace drovo {
namespace {

// States its class name to the base, which writes it into the log lines and into the screen class
// of the analytics event.
class SimulationChoiceController : public BaseViewController {
public:
    SimulationChoiceController() : BaseViewController(ClassName("SimulationChoiceController")) {}
    std::optional<std::string> screenName() const override { return name; }
    // Can be changed from outside: emptied before the screen appears, it makes the screen one
    // without a name.
    std::optional<std::string> name = "choice_simulation";
};

// Records each call of the two keyboard hooks in order, with its arguments, so that tests can
// check how often they ran as well as what they received.
class KeyboardScreen : public BaseViewController {
public:
    KeyboardScreen() : BaseViewController(ClassName("KeyboardScreen")) {}
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        // Listening starts when the view loads, so a screen that has not been put into a window or
        // a stack hears nothing yet.
        observeKeyboardNotifications();
    }
    void keyboardWillShow(ui::Rect frame, double duration) override { shown.emplace_back(frame, duration); }
    void keyboardWillHide(double duration) override { hidden.push_back(duration); }
    std::vector<std::pair<ui::Rect, double>> shown;
    std::vector<double> hidden;
};

// Prefers an orientation other than the portrait that an empty stack answers with, which shows
// whether a stack has really asked its screen.
class LandscapeScreen : public BaseViewController {
public:
    LandscapeScreen() : BaseViewController(ClassName("LandscapeScreen")) {}
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
        return ui::InterfaceOrientation::landscapeLeft;
    }
};

using ScreenBase = test::ShellScreenTest;

// Counts the screen views alone, so other events in the same recording do not disturb the totals.
std::size_t screenViewCount(const services::RecordingAnalytics& analytics) {
    std::size_t n = 0;
    for (const auto& event : analytics.events())
        if (event.name == "screen_view") ++n;
    return n;
}

TEST_F(ScreenBase, LifeCycleLinesCarryTheStatedClassNameAndAPoppedScreenIsReleased) {
    auto root = std::make_shared<SimulationChoiceController>();
    auto stack = std::make_shared<MainNavigationController>(root);
    window->setRootViewController(stack);
    auto pushed = std::make_shared<SimulationChoiceController>();
    EXPECT_TRUE(logged("[SimulationChoiceController] Init"));
    // The push is animated, so its appearance is complete only after the wait that follows.
    stack->pushViewController(pushed, true);
    wait(0.4);
    // Both screens state the same class name, so the lines are counted: one for the root and one
    // for the pushed screen.
    EXPECT_EQ(loggedCount("[SimulationChoiceController] View Did Load"), 2u);
    EXPECT_EQ(screenViewCount(*analytics), 2u);
    // A copy, which stays valid while further events are added to the recording.
    const auto last = analytics->events().back();
    EXPECT_EQ(last.parameters->at("screen_name"), fnd::Value("choice_simulation"));
    EXPECT_EQ(last.parameters->at("screen_class"), fnd::Value("SimulationChoiceController"));

    std::weak_ptr<SimulationChoiceController> weak = pushed;
    // Gives up the test's own reference, so that from here on the stack decides how long the
    // screen lives.
    pushed.reset();
    stack->popViewController(true);
    EXPECT_FALSE(weak.expired()); // until the pop's animation ends
    wait(0.4);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(logged("[SimulationChoiceController] Deallocated"));
    EXPECT_EQ(screenViewCount(*analytics), 3u); // the root appeared again

    auto unnamed = std::make_shared<SimulationChoiceController>();
    // Cleared before the push, since the screen view is sent on appearance. The total then stays
    // at 3.
    unnamed->name = std::nullopt;
    stack->pushViewController(unnamed, false);
    EXPECT_EQ(screenViewCount(*analytics), 3u);
}

TEST_F(ScreenBase, TheSwipeBackIsOffOnTheRootOnAfterAPushAndOffAfterPoppingBack) {
    auto stack = std::make_shared<MainNavigationController>(std::make_shared<SimulationChoiceController>());
    window->setRootViewController(stack);
    // A reference to the stack's own recogniser, read again after each step to follow how its
    // state changes.
    auto& pop = stack->interactivePopGestureRecognizer();
    EXPECT_FALSE(pop->isEnabled);
    auto second = std::make_shared<SimulationChoiceController>();
    // A custom back item is the situation in which the stack's delegate would turn the swipe down,
    // so the swipe below works only if that delegate is gone.
    second->navigationItem().setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>());
    stack->pushViewController(second, true);
    wait(0.4);
    EXPECT_TRUE(pop->isEnabled);
    // The stack's own delegate would refuse the swipe under a custom back item: the screen removed it.
    EXPECT_FALSE(pop->delegate.lock());
    // The touch lands two points from the left edge and then moves to the right. The result tells
    // whether the recogniser took it at all, which a disabled one should not.
    ASSERT_TRUE(pop->touchDown({2, 300}));
    pop->move({60, 0});
    pop->move({300, 0});
    pop->release({0, 0});
    wait(0.4);
    EXPECT_EQ(stack->viewControllers().size(), 1u);
    // Back on the root there is nothing left to pop, so the swipe has to be off again.
    EXPECT_FALSE(pop->isEnabled);
}

TEST_F(ScreenBase, AnotherDelegateOfTheSwipeBackIsLeftInPlace) {
    // Refuses each swipe, like an owner with rules of its own. The screen may remove the stack's
    // delegate but not one of these.
    struct Refusing : ui::GestureRecognizerDelegate {
        bool gestureRecognizerShouldBegin(ui::GestureRecognizer&) override { return false; }
    };
    auto stack = std::make_shared<MainNavigationController>(std::make_shared<SimulationChoiceController>());
    window->setRootViewController(stack);
    // Kept in a local because the recogniser holds its delegate weakly; assigned as a temporary,
    // it would be gone before the push.
    auto own = std::make_shared<Refusing>();
    stack->interactivePopGestureRecognizer()->delegate = own;
    stack->pushViewController(std::make_shared<SimulationChoiceController>(), false);
    EXPECT_EQ(stack->interactivePopGestureRecognizer()->delegate.lock(), own);
}

TEST_F(ScreenBase, KeyboardNotificationsReachTheHooksWithTheirFrameAndDurationOrZeros) {
    auto screen = std::make_shared<KeyboardScreen>();
    window->setRootViewController(screen);
    auto& center = fnd::NotificationCenter::defaultCenter();
    // Posted without any details: the hooks still run, with an empty frame and a duration of zero.
    center.post(ui::Notifications::keyboardWillShow);
    center.post(ui::Notifications::keyboardWillHide);
    ui::Application::shared().postKeyboardWillShow({{0, 500, 390, 344}, 0.25});
    // A frame with a part of another kind counts as none.
    center.post(ui::Notifications::keyboardWillShow, {{ui::Notifications::keyboardFrameEndX, fnd::Value(0)},
                                                      {ui::Notifications::keyboardFrameEndY, fnd::Value("500")},
                                                      {ui::Notifications::keyboardFrameEndWidth, fnd::Value(390)},
                                                      {ui::Notifications::keyboardFrameEndHeight, fnd::Value(344)},
                                                      {ui::Notifications::keyboardAnimationDuration, fnd::Value(0.3)}});
    ASSERT_EQ(screen->shown.size(), 3u);
    EXPECT_EQ(screen->shown[0], std::make_pair(ui::Rect{}, 0.0));
    EXPECT_EQ(screen->shown[1], std::make_pair(ui::Rect{0, 500, 390, 344}, 0.25));
    // One wrong part discards the whole frame: the height of 344 is not kept beside the text
    // "500". The duration is read separately and survives as 0.3.
    EXPECT_EQ(screen->shown[2], std::make_pair(ui::Rect{}, 0.3));
    EXPECT_THAT(screen->hidden, testing::ElementsAre(0.0));

    std::weak_ptr<KeyboardScreen> weak = screen;
    // The window and the local are the two owners. Once both let go, the screen must be freed,
    // which would fail if listening to the notifications kept it alive.
    window->setRootViewController(nullptr);
    screen.reset();
    ASSERT_TRUE(weak.expired());
    center.post(ui::Notifications::keyboardWillHide); // nobody listens any more
}

TEST_F(ScreenBase, ACoveredScreenIgnoresAKeyboardShownAboveItButSettlesWhenItHides) {
    auto screen = std::make_shared<KeyboardScreen>();
    auto stack = std::make_shared<MainNavigationController>(screen);
    window->setRootViewController(stack);
    auto& app = ui::Application::shared();
    auto& center = fnd::NotificationCenter::defaultCenter();
    // Pushed without animation, so the first screen is already covered when the keyboard is
    // announced.
    stack->pushViewController(std::make_shared<KeyboardScreen>(), false);
    app.postKeyboardWillShow({{0, 500, 390, 344}, 0.25});
    // Hiding is delivered to the covered screen as well. A screen that moved its content for a
    // keyboard and was then covered would otherwise keep the shifted layout.
    center.post(ui::Notifications::keyboardWillHide, {{ui::Notifications::keyboardAnimationDuration, fnd::Value(0.2)}});
    EXPECT_TRUE(screen->shown.empty()) << "the keyboard of the screen above";
    EXPECT_THAT(screen->hidden, testing::ElementsAre(0.2));

    // Uncovering the screen is enough for it to hear the keyboard again; it does not have to
    // register a second time.
    stack->popViewController(false);
    app.postKeyboardWillShow({{0, 500, 390, 344}, 0.25});
    ASSERT_EQ(screen->shown.size(), 1u) << "shown again, it hears the keyboard";
    EXPECT_EQ(screen->shown[0], std::make_pair(ui::Rect{0, 500, 390, 344}, 0.25));
    window->setRootViewController(nullptr);
}

// One way of holding a device and the three answers expected for it. The supported orientations
// are a mask of bits, the preferred one is a single value.
struct OrientationCase {
    ui::UserInterfaceIdiom idiom;
    ui::DeviceOrientation device;
    unsigned supported;
    bool autorotates;
    ui::InterfaceOrientation preferred;
};

TEST_F(ScreenBase, OrientationRulesOfPhonesAndTablets) {
    // A phone supports portrait alone and rotates by itself only while it is held some other way:
    // false in portrait, true in landscape. A tablet rotates in both positions and allows
    // everything but upside down. Its preferred orientation follows the status bar and not the
    // device, so it stays landscape right even when the device is turned to landscape left.
    const OrientationCase cases[] = {
        {ui::UserInterfaceIdiom::phone, ui::DeviceOrientation::portrait, ui::orientationPortrait, false,
         ui::InterfaceOrientation::portrait},
        {ui::UserInterfaceIdiom::phone, ui::DeviceOrientation::landscapeLeft, ui::orientationPortrait, true,
         ui::InterfaceOrientation::portrait},
        {ui::UserInterfaceIdiom::pad, ui::DeviceOrientation::portrait, ui::orientationAllButUpsideDown, true,
         ui::InterfaceOrientation::landscapeRight},
        {ui::UserInterfaceIdiom::pad, ui::DeviceOrientation::landscapeLeft, ui::orientationAllButUpsideDown, true,
         ui::InterfaceOrientation::landscapeRight},
    };
    auto screen = std::make_shared<SimulationChoiceController>();
    window->setRootViewController(screen);
    // Set to a value that none of the device positions below shares, so the tablet's preferred
    // orientation can be traced to the status bar.
    ui::Application::shared().setStatusBarOrientation(ui::InterfaceOrientation::landscapeRight);
    for (const auto& c : cases) {
        // Changes the idiom in a copy of the traits and hands it back, which leaves the other
        // traits as they were. The same screen is asked in each round, so its answers must follow
        // the current surroundings and not those at its creation.
        auto traits = window->windowTraits();
        traits.userInterfaceIdiom = c.idiom;
        window->setTraits(traits);
        ui::Application::shared().setDeviceOrientation(c.device);
        // Both values in one number for the failure message: the tens give the idiom and the units
        // the device orientation.
        SCOPED_TRACE(static_cast<int>(c.idiom) * 10 + static_cast<int>(c.device));
        EXPECT_EQ(screen->supportedInterfaceOrientations(), c.supported);
        EXPECT_EQ(screen->shouldAutorotate(), c.autorotates);
        EXPECT_EQ(screen->preferredInterfaceOrientationForPresentation(), c.preferred);
    }
}

TEST_F(ScreenBase, WhileTheFullScreenAdShowsTheStackPresentsInTheOrientationOfTheScreenUnderIt) {
    auto stack = std::make_shared<MainNavigationController>(std::make_shared<LandscapeScreen>());
    window->setRootViewController(stack);
    EXPECT_EQ(stack->preferredInterfaceOrientationForPresentation(), ui::InterfaceOrientation::landscapeLeft);
    auto ad = std::make_shared<services::PlaceholderScreenController>(MainNavigationController::fullScreenAdClassName, "ad");
    ad->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    stack->present(ad, false);
    // Makes sure that the ad really is the visible controller. Otherwise the next check would pass
    // simply because the landscape screen is still on top.
    ASSERT_EQ(stack->visibleViewController(), ad);
    EXPECT_EQ(stack->preferredInterfaceOrientationForPresentation(), ui::InterfaceOrientation::landscapeLeft);

    // A stack without screens has none to ask and falls back to portrait.
    auto empty = std::make_shared<MainNavigationController>();
    EXPECT_EQ(empty->preferredInterfaceOrientationForPresentation(), ui::InterfaceOrientation::portrait);
}

} // namespace
} // namespace drovo
