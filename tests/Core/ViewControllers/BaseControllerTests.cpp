// The screens' bases and the application's navigation stack, shown in a
// window: binding order, light style, log tags, screen views, layouts by class
// name, orientation, and the stack's bar and swipe back.
#include <gmock/gmock.h>

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/UIKitTest.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/RecordingAnalytics.hpp"
#include "Platform/Services/RecordingCrashReporting.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {
namespace {

// A screen whose analytics name can be changed or removed by the test, and which notes each
// binding hook as it runs.
class ChoiceScreen : public BaseViewController {
public:
    std::optional<std::string> screenName() const override { return name; }
    void bindOutputs() override { steps.push_back("outputs"); }
    void bindInputs() override { steps.push_back("inputs"); }
    std::optional<std::string> name = "choice_simulation";
    std::vector<std::string> steps;
};

// Has no layout code of its own. The builder registered under the class name fills the label in,
// and the reference is weak because the view tree owns the label.
class MaintenanceScreen : public BaseXIBController {
public:
    std::weak_ptr<ui::Label> messageLabel;
};

// Puts recorders in place of the shared crash reporting and analytics services, so that tests can
// read back what the screens log. The recorders belong to the fixture and are new for each test.
class ScreenBases : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        services::CrashReporting::setShared(crash);
        services::Analytics::setShared(analytics);
    }
    void TearDown() override {
        // Both shared slots are cleared before the base tears down, so no later test writes into
        // this one's recorders.
        services::CrashReporting::setShared(nullptr);
        services::Analytics::setShared(nullptr);
        UIKitTest::TearDown();
    }
    // Looks for a whole line, not a part of one, so the class name in brackets has to match
    // exactly.
    bool logged(const std::string& line) const {
        auto lines = crash->lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Keeps only the screen views, in the order logged, so other events cannot change the counts
    // the tests compare.
    std::vector<services::RecordingAnalytics::Event> screenViews() const {
        std::vector<services::RecordingAnalytics::Event> out;
        for (auto& e : analytics->events())
            if (e.name == "screen_view") out.push_back(e);
        return out;
    }
    std::shared_ptr<services::RecordingCrashReporting> crash = std::make_shared<services::RecordingCrashReporting>();
    std::shared_ptr<services::RecordingAnalytics> analytics = std::make_shared<services::RecordingAnalytics>();
};

TEST_F(ScreenBases, LoadingBindsOutputsBeforeInputsInTheLightStyleAndLogsUnderTheClassName) {
    // The window is dark on purpose: a screen that merely inherited its style would be dark too,
    // so the light style found below must be set by the screen itself.
    window->setUserInterfaceStyle(ui::UserInterfaceStyle::dark);
    auto screen = std::make_shared<ChoiceScreen>();
    // Becoming the root loads the screen's view, and that is what runs the two binding hooks, once
    // each.
    window->setRootViewController(screen);
    EXPECT_THAT(screen->steps, testing::ElementsAre("outputs", "inputs"));
    EXPECT_EQ(screen->view()->traitCollection().userInterfaceStyle, ui::UserInterfaceStyle::light);
    EXPECT_TRUE(logged("[ChoiceScreen] View Did Load"));
    screen->didReceiveMemoryWarning();
    EXPECT_TRUE(logged("[ChoiceScreen] Received memory warning"));
    // The window and the local pointer both hold the screen. Both have to let go before it is
    // destroyed and logs its last line, while the recorder is still in place.
    window->setRootViewController(nullptr);
    screen.reset();
    EXPECT_TRUE(logged("[ChoiceScreen] Deallocated"));
}

TEST_F(ScreenBases, EachAppearanceOfANamedScreenLogsOneScreenViewAndAnUnnamedOneNone) {
    auto screen = std::make_shared<ChoiceScreen>();
    auto other = std::make_shared<ChoiceScreen>();
    // Without a name the screen should log no view at all, rather than one with an empty name.
    other->name = std::nullopt;
    auto stack = std::make_shared<MainNavigationController>(screen);
    window->setRootViewController(stack);
    // The count goes 1 when the root appears, stays 1 when the unnamed screen is pushed, and
    // becomes 2 when the pop brings the first screen back. Coming back counts as a new appearance.
    ASSERT_EQ(screenViews().size(), 1u);
    EXPECT_EQ(screenViews()[0].parameters->at("screen_name"), fnd::Value("choice_simulation"));
    EXPECT_EQ(screenViews()[0].parameters->at("screen_class"), fnd::Value("ChoiceScreen"));
    stack->pushViewController(other, false);
    EXPECT_EQ(screenViews().size(), 1u);
    stack->popViewController(false);
    EXPECT_EQ(screenViews().size(), 2u);
}

TEST_F(ScreenBases, AXIBScreenLoadsTheLayoutNamedAfterItsClassAndItsActionsDismissAndPop) {
    // The builder has to be registered before a MaintenanceScreen loads its view. It gets the
    // screen as owner, fills in its fields and returns the root view.
    ui::LayoutBuilderRegistry::shared().registerNibFor<MaintenanceScreen>("MaintenanceScreen", [](MaintenanceScreen& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 390, 844});
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 100, 358, 40});
        label->setText("Manutenzione in corso");
        root->addSubview(label);
        // The field is weak, but the label outlives this lambda because the returned root holds it
        // as a subview.
        owner.messageLabel = label;
        return root;
    });
    auto root = std::make_shared<MainNavigationController>(std::make_shared<ChoiceScreen>());
    window->setRootViewController(root);
    auto screen = std::make_shared<MaintenanceScreen>();
    root->pushViewController(screen, false);
    ASSERT_TRUE(screen->messageLabel.lock());
    EXPECT_EQ(screen->messageLabel.lock()->text(), "Manutenzione in corso");
    screen->popController();
    // Moves the virtual clock past the transition, so the count is taken once the pop has
    // finished: 1, the root screen alone.
    dispatch::TestMode::advance(0.4);
    EXPECT_EQ(root->viewControllers().size(), 1u);

    // A second instance, because the same registered builder has to serve each new owner. This one
    // is presented instead of pushed, so it leaves by dismissController.
    auto presented = std::make_shared<MaintenanceScreen>();
    root->present(presented, false);
    presented->dismissController();
    dispatch::TestMode::advance(0.4);
    EXPECT_FALSE(root->presentedViewController());
    presented->popController(); // outside a stack: nothing
}

TEST_F(ScreenBases, PhonesArePortraitOnlyTabletsRotateButNeverUpsideDown) {
    auto screen = std::make_shared<ChoiceScreen>();
    window->setRootViewController(screen);
    EXPECT_EQ(screen->supportedInterfaceOrientations(), ui::orientationPortrait);
    // On a phone the answer follows how the device is held: true in landscape, false once upright.
    // The supported orientations are portrait only.
    ui::Application::shared().setDeviceOrientation(ui::DeviceOrientation::landscapeLeft);
    EXPECT_TRUE(screen->shouldAutorotate());
    ui::Application::shared().setDeviceOrientation(ui::DeviceOrientation::portrait);
    EXPECT_FALSE(screen->shouldAutorotate());
    // This is a copy, so the change takes effect only when it is handed back through setTraits.
    auto traits = window->windowTraits();
    traits.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
    window->setTraits(traits);
    EXPECT_EQ(screen->supportedInterfaceOrientations(), ui::orientationAllButUpsideDown);
    // The device is still upright, the position that gave false on the phone, so true here comes
    // from the tablet idiom alone.
    EXPECT_TRUE(screen->shouldAutorotate());
}

TEST_F(ScreenBases, TheMainStackHasTheBrandBarAndSwipesBackOnlyWithAScreenToGoBackTo) {
    auto first = std::make_shared<ChoiceScreen>();
    auto stack = std::make_shared<MainNavigationController>(first);
    window->setRootViewController(stack);
    auto& bar = stack->navigationBar();
    EXPECT_FALSE(bar->isTranslucent);
    EXPECT_EQ(bar->barTintColor, assetColor("azul"));
    EXPECT_EQ(bar->tintColor(), ui::Color::white());
    EXPECT_EQ(bar->titleTextAttributes.font, latoFont(LatoFace::medium, 15));
    EXPECT_EQ(bar->titleTextAttributes.foregroundColor, ui::Color::white());
    // The bar keeps separate looks for its standard, scroll edge and compact states. Each has to
    // be set, or the bar could lose its colour or title style when it moves from one to another.
    EXPECT_EQ(bar->standardAppearance.background, ui::BarAppearance::Background::opaque);
    EXPECT_EQ(bar->standardAppearance.backgroundColor, assetColor("azul"));
    EXPECT_EQ(bar->standardAppearance.shadowColor, ui::Color::clear());
    EXPECT_EQ(bar->scrollEdgeAppearance->backgroundColor, assetColor("azul"));
    EXPECT_EQ(bar->compactAppearance->titleTextAttributes, bar->standardAppearance.titleTextAttributes);
    EXPECT_FALSE(bar->prefersLargeTitles);
    EXPECT_FALSE(stack->isNavigationBarHidden());
    EXPECT_EQ(stack->preferredStatusBarStyle(), ui::StatusBarStyle::lightContent);

    auto pop = stack->interactivePopGestureRecognizer();
    // The gesture follows the depth of the stack: off with 1 screen, on with 2, off again after
    // the pop. With only the root there is nothing to go back to.
    EXPECT_FALSE(pop->isEnabled);
    stack->pushViewController(std::make_shared<ChoiceScreen>(), true);
    // The push is animated, so the clock runs past it before the gesture is read. The pop below
    // needs the same.
    dispatch::TestMode::advance(0.4);
    EXPECT_TRUE(pop->isEnabled);
    stack->popViewController(true);
    dispatch::TestMode::advance(0.4);
    EXPECT_FALSE(pop->isEnabled);
}

TEST_F(ScreenBases, TheMainStackTurnsAsTheScreenOnTopAllows) {
    // Its orientations differ from the portrait a phone screen gives, so the stack's answer
    // changes after the push only if it asks the top screen and not the root or itself.
    struct Landscape : ChoiceScreen {
        unsigned supportedInterfaceOrientations() const override { return ui::orientationLandscape; }
        bool shouldAutorotate() const override { return false; }
    };
    auto stack = std::make_shared<MainNavigationController>(std::make_shared<ChoiceScreen>());
    window->setRootViewController(stack);
    EXPECT_EQ(stack->supportedInterfaceOrientations(), ui::orientationPortrait);
    stack->pushViewController(std::make_shared<Landscape>(), false);
    EXPECT_EQ(stack->supportedInterfaceOrientations(), ui::orientationLandscape);
    EXPECT_FALSE(stack->shouldAutorotate());
}

} // namespace
} // namespace drovo
