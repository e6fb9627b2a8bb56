// The safe area under the bars, scroll insets that follow it, layout margins,
// and bars, rows and alerts reached by a finger at their drawn places.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/LayoutDirection.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewDump.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;

namespace {

// A simulated screen: its size, and the bands at its edges that the system keeps for itself, in
// the order top, left, bottom, right.
struct Device {
    const char* name;
    ui::Rect bounds;
    ui::EdgeInsets insets;
};
const Device phone{"phone", {0, 0, 390, 844}, {47, 0, 34, 0}};
const Device tablet{"tablet", {0, 0, 820, 1180}, {24, 0, 20, 0}};

// Application and screen are shared by the whole process, so they are reset both before and after
// a test; one that failed half way cannot then pass its device on to the next.
class BarsTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        ui::Application::shared().reset();
        ui::Screen::main().reset();
    }
    void TearDown() override {
        // The order matters: the window drops its controllers, five seconds let pending work run
        // out, then the window itself goes and the shared state is reset. The check covers a test
        // that ended before `show` made a window.
        if (window) window->setRootViewController(nullptr);
        dispatch::TestMode::advance(5);
        window.reset();
        ui::Application::shared().reset();
        ui::Screen::main().reset();
        DispatchTestMode::TearDown();
    }
    // A key, visible window of the device's screen showing `root`, laid out.
    void show(const Device& device, const std::shared_ptr<ui::ViewController>& root) {
        // Size and insets are set before the window is made, because the window is created without
        // a frame of its own and takes up the screen's.
        ui::Screen::main().setBounds(device.bounds);
        ui::Screen::main().setSafeAreaInsets(device.insets);
        window = std::make_shared<ui::Window>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        settle();
    }
    // Runs a second of queued work and animation first and lays out afterwards, so that changes
    // made by that work are in the frames a test reads next.
    void settle() {
        dispatch::TestMode::advance(1);
        window->layoutIfNeeded();
    }
    // A person's tap at the middle of `view`, as the window's pointer gives it.
    void tapMiddle(const ui::View& view) {
        // `convertToWindow` is given a point counted from the view's top left corner, so the
        // origin of the bounds is taken off. For bounds that start at y = 200 and are 40 high, the
        // middle is 220 - 200 = 20.
        const auto b = view.bounds();
        const ui::Point at = view.convertToWindow({b.midX() - b.minX(), b.midY() - b.minY()});
        ui::TouchInput touch(window);
        touch.press(at);
        touch.lift(at);
        // Settling here lets whatever the tap set off, such as a push, a dismissal or a new
        // selection, finish before the caller checks it.
        settle();
    }
    // The place comes from the conversion and the size from the view's own frame, so it holds for
    // views that are moved but not scaled.
    ui::Rect inWindow(const ui::View& view) const {
        const auto origin = view.convertToWindow({0, 0});
        return {origin.x, origin.y, view.frame().width(), view.frame().height()};
    }
    std::shared_ptr<ui::Window> window;
};

// How a screen is shown: in a navigation stack, in tabs, both, with bars shown or not.
struct Shown {
    bool navigation = false, tabs = false;
    bool navigationBarHidden = false;
    // One flag for both bars: an opaque case makes the navigation bar and the tab bar opaque
    // together, where they are present.
    bool opaque = false;
    ui::EdgeInsets additional;
};
// The defaults let a case spell out just the settings up to the last one in which it differs from
// a plain screen.
Shown shownIn(bool navigation, bool tabs = false, bool navigationBarHidden = false, bool opaque = false,
              ui::EdgeInsets additional = {}) {
    return {navigation, tabs, navigationBarHidden, opaque, additional};
}

struct SafeAreaCase {
    const char* name;
    Device device;
    Shown shown;
    ui::Rect screenFrame; // the screen's root view, in the window
    ui::EdgeInsets safeArea;
};

// A translucent bar lies over the screen, which keeps the full window and gets the bar added to
// its safe area: 47 + 44 = 91 at the top, 34 + 49 = 83 at the bottom. An opaque bar shortens the
// screen instead and leaves no inset on its side: on the phone with both, 761 - 91 = 670 high,
// with nothing to add. A screen's additional insets come on top in either case, such as 91 + 10 =
// 101.
TEST_F(BarsTest, TheSafeAreaOfAScreenIncludesTheBarsShownOverIt) {
    // Phone: status bar 47, home indicator 34, navigation bar 44 below the
    // status bar (ends at 91), tab bar 49 + 34 (starts at 761). Tablet: 24,
    // 20, bar ends at 68, tab bar 49 + 20 (starts at 1111).
    const SafeAreaCase cases[] = {
        {"phone, no bars", phone, shownIn(false, false), {0, 0, 390, 844}, {47, 0, 34, 0}},
        {"phone, navigation", phone, shownIn(true), {0, 0, 390, 844}, {91, 0, 34, 0}},
        {"phone, opaque navigation", phone, shownIn(true, false, false, true), {0, 91, 390, 753}, {0, 0, 34, 0}},
        {"phone, tabs", phone, shownIn(false, true), {0, 0, 390, 844}, {47, 0, 83, 0}},
        {"phone, opaque tabs", phone, shownIn(false, true, false, true), {0, 0, 390, 761}, {47, 0, 0, 0}},
        {"phone, both", phone, shownIn(true, true), {0, 0, 390, 844}, {91, 0, 83, 0}},
        {"phone, both opaque", phone, shownIn(true, true, false, true), {0, 91, 390, 670}, {0, 0, 0, 0}},
        {"phone, hidden navigation bar", phone, shownIn(true, false, true), {0, 0, 390, 844}, {47, 0, 34, 0}},
        {"phone, hidden opaque navigation bar", phone, shownIn(true, false, true, true), {0, 0, 390, 844}, {47, 0, 34, 0}},
        {"phone, navigation and more insets",
         phone,
         shownIn(true, false, false, false, {10, 5, 20, 6}),
         {0, 0, 390, 844},
         {101, 5, 54, 6}},
        {"phone, opaque bars and more insets",
         phone,
         shownIn(true, true, false, true, {36, 0, 0, 0}),
         {0, 91, 390, 670},
         {36, 0, 0, 0}},
        {"tablet, no bars", tablet, shownIn(false, false), {0, 0, 820, 1180}, {24, 0, 20, 0}},
        {"tablet, navigation", tablet, shownIn(true), {0, 0, 820, 1180}, {68, 0, 20, 0}},
        {"tablet, both", tablet, shownIn(true, true), {0, 0, 820, 1180}, {68, 0, 69, 0}},
        {"tablet, both opaque", tablet, shownIn(true, true, false, true), {0, 68, 820, 1043}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_shared<ui::ViewController>();
        screen->additionalSafeAreaInsets = c.shown.additional;
        // `root` moves outwards as the containers are wrapped round the screen: first the stack,
        // then the tabs, which hold the stack when there is one and the bare screen otherwise.
        std::shared_ptr<ui::ViewController> root = screen;
        std::shared_ptr<ui::NavigationController> navigation;
        std::shared_ptr<ui::TabBarController> tabs;
        if (c.shown.navigation) {
            navigation = std::make_shared<ui::NavigationController>(screen);
            // Translucency and hiding are set before the window shows anything, so the first
            // layout already has the case's bars.
            navigation->navigationBar()->isTranslucent = !c.shown.opaque;
            navigation->setNavigationBarHidden(c.shown.navigationBarHidden, false);
            root = navigation;
        }
        if (c.shown.tabs) {
            tabs = std::make_shared<ui::TabBarController>();
            tabs->tabBar()->isTranslucent = !c.shown.opaque;
            tabs->setViewControllers({root});
            root = tabs;
        }
        show(c.device, root);
        EXPECT_EQ(inWindow(*screen->view()), c.screenFrame);
        EXPECT_EQ(screen->view()->safeAreaInsets(), c.safeArea);
        const double width = c.device.bounds.width(), height = c.device.bounds.height();
        if (navigation && !c.shown.navigationBarHidden) {
            // The bar's own frame starts below the status bar and is 44 high, without the band
            // above it.
            EXPECT_EQ(inWindow(*navigation->navigationBar()), (ui::Rect{0, c.device.insets.top, width, 44}));
        }
        if (tabs) {
            // The tab bar, unlike the navigation bar, includes the band at its edge: on the phone
            // it is 49 + 34 = 83 high and starts at 761.
            EXPECT_EQ(inWindow(*tabs->tabBar()),
                      (ui::Rect{0, height - 49 - c.device.insets.bottom, width, 49 + c.device.insets.bottom}));
        }
        // Content pinned to the safe area lies clear of every bar.
        const ui::Rect safe = screen->view()->safeAreaLayoutFrame();
        const ui::Rect content = inWindow(*screen->view());
        const double safeTop = content.minY() + safe.minY(), safeBottom = content.minY() + safe.maxY();
        if (navigation && !c.shown.navigationBarHidden) {
            EXPECT_GE(safeTop, navigation->navigationBar()->frame().maxY());
        }
        if (tabs) {
            EXPECT_LE(safeBottom, tabs->tabBar()->frame().minY());
        }
        // Takes this case's controllers out of the window before the next `show` replaces it.
        window->setRootViewController(nullptr);
    }
}

// Insets are not handed down unchanged: a view gets the part of a band that it really covers. A
// view from y = 60 still has 91 - 60 = 31 of the top band over it, and one wholly between the
// bands has none.
TEST_F(BarsTest, ASubviewsSafeAreaIsWhatItCoversOfItsScreensUnsafeBands) {
    auto screen = std::make_shared<ui::ViewController>();
    auto navigation = std::make_shared<ui::NavigationController>(screen);
    show(phone, navigation);
    struct Case {
        ui::Rect frame;
        ui::EdgeInsets insets;
    };
    // The screen's bands: 91 above, 34 below (from 810).
    const Case cases[] = {
        {{0, 0, 390, 100}, {91, 0, 0, 0}},   // under the whole top band
        {{0, 60, 390, 100}, {31, 0, 0, 0}},  // its lower part
        {{0, 200, 390, 100}, {0, 0, 0, 0}},  // clear of both
        {{0, 800, 390, 44}, {0, 0, 34, 0}},  // over the home indicator
        {{20, 0, 100, 844}, {91, 0, 34, 0}}, // a column through both
    };
    for (const auto& c : cases) {
        auto v = std::make_shared<ui::View>(c.frame);
        screen->view()->addSubview(v);
        // Read straight after the view is added, with no layout in between: the value has to be
        // right on demand.
        EXPECT_EQ(v->safeAreaInsets(), c.insets) << ui::toString(c.frame);
        v->removeFromSuperview();
    }
}

// A view that writes down the insets each pass tells it of.
class InsetsRecorder : public ui::View {
public:
    using ui::View::View;
    // One entry per notice, so an empty list means the view was never told anything, which is
    // different from being told of zero insets.
    std::vector<ui::EdgeInsets> told;
    // Runs inside this view's own layout pass. It may be left empty; the check before the call
    // matters because calling an empty `std::function` throws.
    std::function<void()> onLayout;
    void safeAreaInsetsDidChange() override { told.push_back(safeAreaInsets()); }
    void layoutSubviews() override {
        if (onLayout) onLayout();
    }
};

class HookedScreen : public ui::ViewController {
public:
    // Runs at the start of the screen's layout pass, before its subviews are laid out; left empty,
    // it does nothing.
    std::function<void()> willLayout;
    void viewWillLayoutSubviews() override {
        if (willLayout) willLayout();
    }
};

// Whatever a safe area is made of may change in the middle of a pass (a
// screen's hook adding insets, a layout moving a view into a band, a field
// written between passes): the views below see the new insets in that pass.
TEST_F(BarsTest, WhatASafeAreaIsMadeOfChangedInAPassReachesTheViewsBelowInThatPass) {
    auto screen = std::make_shared<HookedScreen>();
    show(phone, screen);
    // `outer` covers the phone's 47-point top band, `inner` sits in its top corner under that
    // band, and `mover` starts at 200, clear of it. The first notices must reflect just that.
    auto outer = std::make_shared<InsetsRecorder>(ui::Rect{0, 0, 390, 300});
    auto inner = std::make_shared<InsetsRecorder>(ui::Rect{0, 0, 100, 100});
    auto mover = std::make_shared<InsetsRecorder>(ui::Rect{0, 200, 100, 50});
    outer->addSubview(inner);
    outer->addSubview(mover);
    screen->view()->addSubview(outer);
    settle();
    // Gives zero insets for a view that was never told, so a missing notice shows up as a wrong
    // value and not as a read from an empty list.
    auto last = [](const InsetsRecorder& v) { return v.told.empty() ? ui::EdgeInsets{} : v.told.back(); };
    EXPECT_EQ(last(*inner), (ui::EdgeInsets{47, 0, 0, 0}));
    EXPECT_TRUE(mover->told.empty()) << "clear of the bands: nothing to tell";

    // The steps build on one another: the hooks and insets of an earlier step stay in force, so
    // the expected values add up.
    struct Step {
        const char* name;
        std::function<void()> change;
        ui::EdgeInsets inner, mover;
    };
    const Step steps[] = {
        // The screen's hook adds insets in the pass itself.
        {"hook adds insets",
         [&] { screen->willLayout = [&] {
                   // Added to the screen's own band: 47 + 10 = 57 for whatever lies at the top.
                   screen->additionalSafeAreaInsets = {10, 0, 0, 0};
               }; },
         {57, 0, 0, 0},
         {0, 0, 0, 0}},
        // A layout moves a subview up under the band in the same pass.
        {"layout moves a view into the band",
         [&] { outer->onLayout = [&] {
                   // At y = 20 the view is 37 points deep in the 57-point band: 57 - 20.
                   mover->setFrame({0, 20, 100, 50});
               }; },
         {57, 0, 0, 0},
         {37, 0, 0, 0}},
        // A field written between passes.
        {"field written between passes",
         [&] {
             // Insets added to a parent reach its children too: both lie against its left edge, so
             // both get the 5.
             outer->additionalSafeAreaInsets = ui::EdgeInsets{0, 5, 0, 0};
         },
         {57, 5, 0, 0},
         {37, 5, 0, 0}},
    };
    for (const Step& step : steps) {
        step.change();
        // The two hooks hang on the passes of two different views, so both views are marked. A
        // single `layoutIfNeeded` follows: a change that needed a second pass to arrive would fail
        // here.
        screen->view()->setNeedsLayout();
        outer->setNeedsLayout();
        window->layoutIfNeeded();
        EXPECT_EQ(last(*inner), step.inner) << step.name;
        EXPECT_EQ(mover->safeAreaInsets(), step.mover) << step.name;
        // In the first step `mover` has nothing over it and has had no notice, so its last notice
        // is checked once it has insets.
        if (step.mover != ui::EdgeInsets{}) {
            EXPECT_EQ(last(*mover), step.mover) << step.name << ": told in the pass";
        }
    }

    // A hook that reads a safe area, writes what it is made of and reads it
    // again sees its own write.
    ui::EdgeInsets before, after;
    // Takes the place of the first step's hook. The 10 points that hook added stay on the screen,
    // hence still 57 at the top.
    screen->willLayout = [&] {
        before = inner->safeAreaInsets();
        inner->additionalSafeAreaInsets = ui::EdgeInsets{0, 0, 0, 9};
        // Must be worked out afresh: a value remembered from the read just above would still lack
        // the 9 on the right.
        after = inner->safeAreaInsets();
    };
    screen->view()->setNeedsLayout();
    window->layoutIfNeeded();
    EXPECT_EQ(before, (ui::EdgeInsets{57, 5, 0, 0}));
    EXPECT_EQ(after, (ui::EdgeInsets{57, 5, 0, 9}));
    EXPECT_EQ(last(*inner), (ui::EdgeInsets{57, 5, 0, 9}));
}

TEST_F(BarsTest, ShowingAndHidingABarOrTurningTheScreenTellsTheScreenOfItsNewSafeArea) {
    struct Screen : ui::ViewController {
        std::vector<ui::EdgeInsets> told;
        void viewDidLoad() override {
            // Registered when the view loads, so the notices of the first showing are recorded
            // too; the test clears them before it starts.
            view()->observeSafeAreaInsets([this](ui::EdgeInsets insets) { told.push_back(insets); });
        }
    };
    auto screen = std::make_shared<Screen>();
    auto navigation = std::make_shared<ui::NavigationController>(screen);
    auto tabs = std::make_shared<ui::TabBarController>();
    tabs->setViewControllers({navigation});
    show(phone, tabs);
    screen->told.clear();

    // Every change is followed by its own settling, so it produces its own notice. Hiding and
    // showing within one pass could leave nothing to tell.
    navigation->setNavigationBarHidden(true, false);
    settle();
    navigation->setNavigationBarHidden(false, false);
    settle();
    tabs->tabBar()->setHidden(true);
    settle();
    tabs->tabBar()->setHidden(false);
    settle();
    // Turned to landscape: the sensor housing and the indicator move.
    window->setSafeAreaInsets({0, 47, 21, 47});
    // The new insets and the new size are both set before one settling, so the turn is expected as
    // a single notice: 0 + 44 at the top, 21 + 49 = 70 at the bottom, 47 at the sides.
    window->setFrame({0, 0, 844, 390});
    settle();
    EXPECT_EQ(screen->told,
              (std::vector<ui::EdgeInsets>{{47, 0, 83, 0}, {91, 0, 83, 0}, {91, 0, 34, 0}, {91, 0, 83, 0}, {44, 47, 70, 47}}));
    // In landscape the top inset is 0, so the bar moves up to the window's edge.
    EXPECT_EQ(inWindow(*navigation->navigationBar()), (ui::Rect{0, 0, 844, 44}));
    EXPECT_EQ(inWindow(*tabs->tabBar()), (ui::Rect{0, 320, 844, 70}));
    // The button has the upper 49 points of the 70-point bar, leaving 21 to the indicator, and as
    // the only tab it takes the full width.
    EXPECT_EQ(inWindow(*tabs->tabBar()->itemButtons().at(0)), (ui::Rect{0, 320, 844, 49}));
}

TEST_F(BarsTest, AScrollViewsAdjustedInsetFollowsItsBehaviour) {
    using B = ui::ContentInsetAdjustmentBehavior;
    struct Case {
        const char* name;
        B behaviour;
        bool inNavigation;
        ui::Size content;
        ui::EdgeInsets adjusted;
    };
    // contentInset {5, 1, 5, 1}; in the stack the safe area is {91, 0, 34, 0},
    // alone {47, 0, 34, 0}; the view is 390 x 844.
    const ui::Size shortContent{390, 300}, tallContent{390, 2000}, wideContent{900, 300};
    // The safe area is added to the content inset where the behaviour calls for it: 91 + 5 = 96 in
    // the stack, 47 + 5 = 52 alone, 34 + 5 = 39 below. `scrollableAxes` asks whether the content
    // is taller than the view; `automatic` does too, but also adds the insets to short content in
    // a stack. The wide content is just 300 high, so alone it gets none vertically.
    const Case cases[] = {
        {"never", B::never, true, tallContent, {5, 1, 5, 1}},
        {"always", B::always, false, shortContent, {52, 1, 39, 1}},
        {"scrollable axes, short", B::scrollableAxes, true, shortContent, {5, 1, 5, 1}},
        {"scrollable axes, tall", B::scrollableAxes, true, tallContent, {96, 1, 39, 1}},
        {"automatic, short, in a stack", B::automatic, true, shortContent, {96, 1, 39, 1}},
        {"automatic, short, alone", B::automatic, false, shortContent, {5, 1, 5, 1}},
        {"automatic, tall, alone", B::automatic, false, tallContent, {52, 1, 39, 1}},
        {"automatic, wide, alone", B::automatic, false, wideContent, {5, 1, 5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_shared<ui::ViewController>();
        auto scroll = std::make_shared<ui::ScrollView>();
        // The scroll view is the screen's root view itself, so it covers the bands completely.
        screen->setView(scroll);
        scroll->contentInset = {5, 1, 5, 1};
        scroll->contentInsetAdjustmentBehavior = c.behaviour;
        scroll->setContentSize(c.content);
        std::shared_ptr<ui::ViewController> root = screen;
        if (c.inNavigation) root = std::make_shared<ui::NavigationController>(screen);
        show(phone, root);
        EXPECT_EQ(scroll->adjustedContentInset(), c.adjusted);
        window->setRootViewController(nullptr);
    }
    // Sideways, the side insets count along a wide content's axis only.
    auto screen = std::make_shared<ui::ViewController>();
    auto scroll = std::make_shared<ui::ScrollView>();
    screen->setView(scroll);
    // The content is 2000 wide and 100 high in a view of 844 × 390: it scrolls sideways only, so
    // the 47s at the sides count and the 21 at the bottom does not, until the behaviour is
    // `always`.
    show({"landscape phone", {0, 0, 844, 390}, {0, 47, 21, 47}}, screen);
    scroll->contentInsetAdjustmentBehavior = B::scrollableAxes;
    scroll->setContentSize({2000, 100});
    EXPECT_EQ(scroll->adjustedContentInset(), (ui::EdgeInsets{0, 47, 0, 47}));
    // No layout comes between the change and the check: the adjusted inset follows the behaviour
    // at once.
    scroll->contentInsetAdjustmentBehavior = B::always;
    EXPECT_EQ(scroll->adjustedContentInset(), (ui::EdgeInsets{0, 47, 21, 47}));
}

// The guide is what remains inside both safe area and margins: on the phone 390 - 2 × 16 = 358
// wide and 844 - 91 - 34 = 719 high, on the tablet 820 - 2 × 20 = 780 and 1180 - 68 - 20 = 1092.
TEST_F(BarsTest, LayoutMarginsAreTheSystemsOnAScreenAndFollowTheWritingDirection) {
    struct Case {
        Device device;
        bool regular;
        ui::DirectionalEdgeInsets margins;
        ui::Rect guide;
    };
    // A screen in a translucent stack: safe area {91, 0, 34, 0} on the phone,
    // {68, 0, 20, 0} on the tablet; side margins 16, or 20 where the width is regular.
    const Case cases[] = {
        {phone, false, {0, 16, 0, 16}, {16, 91, 358, 719}},
        {tablet, true, {0, 20, 0, 20}, {20, 68, 780, 1092}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device.name);
        auto screen = std::make_shared<ui::ViewController>();
        show(c.device, std::make_shared<ui::NavigationController>(screen));
        // The wider margins depend on the size class and not on the width alone, so the tablet's
        // is set by hand on the window.
        if (c.regular) ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::regular, ui::UserInterfaceSizeClass::regular});
        EXPECT_EQ(screen->view()->directionalLayoutMargins(), c.margins);
        EXPECT_EQ(screen->view()->layoutMarginsLayoutFrame(), c.guide);
        // Margins wider than the system's stand.
        screen->view()->layoutMargins = {4, 30, 6, 2};
        // The system's side margin is a lower limit on a screen's root view: the right margin of 2
        // is raised to it, while the left one of 30 is kept. Top and bottom have a limit of 0, so
        // 4 and 6 stay as written.
        const double side = c.margins.leading;
        EXPECT_EQ(screen->view()->directionalLayoutMargins(), (ui::DirectionalEdgeInsets{4, 30, 6, side}));
        window->setRootViewController(nullptr);
    }
    // A plain view: its own margins, inside its safe area or not, leading on the right when written right to left.
    auto v = std::make_shared<ui::View>(ui::Rect{0, 0, 200, 100});
    v->setSafeAreaInsets({10, 0, 0, 0});
    v->setDirectionalLayoutMargins({1, 2, 3, 4});
    EXPECT_EQ(v->layoutMargins, (ui::EdgeInsets{1, 2, 3, 4}));
    // Safe area and margins add up here: y = 10 + 1 = 11, height 100 - 11 - 3 = 86, width 200 - 2
    // - 4 = 194. The side margins stay below 16, as a plain view has no lower limit.
    EXPECT_EQ(v->layoutMarginsLayoutFrame(), (ui::Rect{2, 11, 194, 86}));
    // Without the safe area the guide starts at the top margin alone, y = 1, and is 10 points
    // higher.
    v->insetsLayoutMarginsFromSafeArea = false;
    EXPECT_EQ(v->layoutMarginsLayoutFrame(), (ui::Rect{2, 1, 194, 96}));
    // The stored left and right margins stay where they are and their reading turns round: leading
    // is now the right one, 4, and trailing the left one, 2.
    ui::setSemanticContentAttribute(*v, ui::SemanticContentAttribute::forceRightToLeft);
    EXPECT_EQ(v->directionalLayoutMargins(), (ui::DirectionalEdgeInsets{1, 4, 3, 2}));
    // Writing turns round as well: the leading 9 goes to the right and the trailing 7 to the left.
    v->setDirectionalLayoutMargins({1, 9, 3, 7});
    EXPECT_EQ(v->layoutMargins, (ui::EdgeInsets{1, 7, 3, 9}));
}

TEST_F(BarsTest, AFingerOnATabSelectsIt) {
    for (const Device& device : {phone, tablet}) {
        SCOPED_TRACE(device.name);
        auto tabs = std::make_shared<ui::TabBarController>();
        auto home = std::make_shared<ui::ViewController>();
        home->tabBarItem().title = "Home";
        auto other = std::make_shared<ui::ViewController>();
        other->tabBarItem().title = "Rosa";
        other->tabBarItem().accessibilityIdentifier = "tab.rosa";
        tabs->setViewControllers({home, other});
        show(device, tabs);
        const auto& buttons = tabs->tabBar()->itemButtons();
        // The buttons are reached by index from here on, so a wrong count has to end the test.
        ASSERT_EQ(buttons.size(), 2u);
        // Half the bar each, the items' 49 points above the home indicator.
        const double half = device.bounds.width() / 2, top = device.bounds.height() - 49 - device.insets.bottom;
        EXPECT_EQ(inWindow(*buttons[1]), (ui::Rect{half, top, half, 49}));
        EXPECT_EQ(buttons[1]->accessibilityIdentifier, "tab.rosa");
        // The hit must be the button itself and not a label or picture inside it, since the button
        // is what answers the touch.
        EXPECT_EQ(window->hitTest({half + half / 2, top + 24}), buttons[1]);
        tapMiddle(*buttons[1]);
        EXPECT_EQ(tabs->selectedIndex(), 1u);
        // Compares addresses: the bar has to point at the controller's own item, not at an equal
        // copy.
        EXPECT_EQ(tabs->tabBar()->selectedItem.get(), &other->tabBarItem());
        // Back to the first tab as well, so a bar that merely always chose the last one would not
        // pass.
        tapMiddle(*tabs->tabBar()->itemButtons()[0]);
        EXPECT_EQ(tabs->selectedIndex(), 0u);
        window->setRootViewController(nullptr);
    }
}

TEST_F(BarsTest, AFingerOnANavigationBarsItemsRunsThemAndTheBackButtonGoesBack) {
    auto first = std::make_shared<ui::ViewController>();
    first->setTitle("Lega");
    auto second = std::make_shared<ui::ViewController>();
    second->setTitle("Dettaglio");
    int saved = 0, rung = 0;
    auto save =
        std::make_shared<ui::BarButtonItem>("Salva", ui::BarButtonItem::Style::done, [&](ui::BarButtonItem&) { ++saved; });
    save->accessibilityIdentifier = "detail.save";
    auto bell = std::make_shared<ui::Button>(ui::ButtonType::custom);
    bell->setFrame({0, 0, 30, 30});
    bell->accessibilityIdentifier = "detail.bell";
    bell->addAction(ui::touchUpInside, [&](ui::Control&) { ++rung; });
    second->navigationItem().setRightBarButtonItem(save);
    second->navigationItem().leftBarButtonItems = {std::make_shared<ui::BarButtonItem>(bell)};
    // With this set the left item stands beside the back button instead of taking its place; the
    // test needs both on the bar.
    second->navigationItem().leftItemsSupplementBackButton = true;
    auto navigation = std::make_shared<ui::NavigationController>(first);
    show(phone, navigation);
    // Pushed after the first screen is on show, so the second has one below it and the bar gets a
    // back button.
    navigation->pushViewController(second, false);
    settle();

    const auto& bar = *navigation->navigationBar();
    // Searches the bar's current item views on every call and returns null when none matches, so
    // after a change it is called again instead of keeping an old view.
    auto find = [&](const std::string& identifier) -> std::shared_ptr<ui::View> {
        for (const auto& v : bar.itemViews())
            if (v->accessibilityIdentifier == identifier) return v;
        return nullptr;
    };
    auto saveView = find("detail.save");
    ASSERT_TRUE(saveView);
    EXPECT_EQ(saveView->superview().get(), &bar);
    // The right item against the bar's right edge, less the 8-point gap, the
    // bell vertically centred in the bar (7 = (44 - 30) / 2) after the back button.
    const ui::Rect saveFrame = inWindow(*saveView);
    // 390 - 8 = 382: the gap is kept on the right, and the back button's left edge at 8 is its
    // mirror further down.
    EXPECT_DOUBLE_EQ(saveFrame.maxX(), 382);
    EXPECT_DOUBLE_EQ(saveFrame.minY(), 47);
    EXPECT_DOUBLE_EQ(saveFrame.height(), 44);
    const ui::Rect bellFrame = inWindow(*bell);
    // 47 for the status bar and 7 for the centring. The bell keeps its own 30 × 30 and is not
    // stretched to the bar's height, as the text item is.
    EXPECT_DOUBLE_EQ(bellFrame.minY(), 54);
    EXPECT_EQ(bellFrame.size, (ui::Size{30, 30}));

    tapMiddle(*saveView);
    EXPECT_EQ(saved, 1);
    tapMiddle(*bell);
    EXPECT_EQ(rung, 1);
    // A disabled item takes the touch and does nothing.
    save->isEnabled = false;
    // Settling lets the bar take up the disabled state before the finger comes down.
    settle();
    tapMiddle(*find("detail.save"));
    EXPECT_EQ(saved, 1);

    std::shared_ptr<ui::View> back;
    for (const auto& v : bar.itemViews())
        if (auto item = std::dynamic_pointer_cast<ui::NavigationBarItemView>(v);
            item && item->kind() == ui::NavigationBarItemView::Kind::back)
            back = v;
    // The back button is found by its kind, as it was given no identifier. Its text is the title
    // of the screen it leads to, not of the one on show.
    ASSERT_TRUE(back);
    EXPECT_EQ(std::dynamic_pointer_cast<ui::NavigationBarItemView>(back)->text(), "Lega");
    EXPECT_DOUBLE_EQ(inWindow(*back).minX(), 8);
    EXPECT_LT(inWindow(*back).maxX(), bellFrame.minX());
    tapMiddle(*back);
    EXPECT_EQ(navigation->topViewController(), first);
    // The root's bar shows its title and no back button; the dump lists the bar's contents once.
    settle();
    // With no item views at all this loop would check nothing, so the dump below also confirms
    // that the title is really there.
    for (const auto& v : bar.itemViews())
        if (auto item = std::dynamic_pointer_cast<ui::NavigationBarItemView>(v)) {
            EXPECT_EQ(item->kind(), ui::NavigationBarItemView::Kind::title);
        }
    const auto dump = ui::dumpViewTree(*window);
    EXPECT_THAT(dump, testing::HasSubstr("title \"Lega\""));
    EXPECT_THAT(dump, testing::Not(testing::HasSubstr("NavigationBarItemView")));
}

TEST_F(BarsTest, ATitleCentredWhileItFitsThereMovesIntoTheRoomBetweenTheItemsRatherThanBeingCut) {
    auto first = std::make_shared<ui::ViewController>();
    first->setTitle("Mercati della lega");
    auto second = std::make_shared<ui::ViewController>();
    second->navigationItem().setRightBarButtonItem(
        std::make_shared<ui::BarButtonItem>("Salva", ui::BarButtonItem::Style::done, [](ui::BarButtonItem&) {}));
    auto navigation = std::make_shared<ui::NavigationController>(first);
    show(phone, navigation);
    navigation->pushViewController(second, false);
    // Sets a title, settles, and finds the back button, the title and the remaining item by kind;
    // that last one is the save button, the only other item here. It checks that the title
    // overlaps neither neighbour and returns its frame in the window.
    const auto titleFrame = [&](const std::string& title) {
        second->setTitle(title);
        settle();
        std::shared_ptr<ui::View> back, label, save;
        for (const auto& v : navigation->navigationBar()->itemViews())
            if (auto item = std::dynamic_pointer_cast<ui::NavigationBarItemView>(v)) {
                if (item->kind() == ui::NavigationBarItemView::Kind::title) label = v;
                else if (item->kind() == ui::NavigationBarItemView::Kind::back) back = v;
                else save = v;
            }
        EXPECT_TRUE(back && label && save);
        // An `ASSERT` cannot leave a lambda that returns a value, so the failure is noted above
        // and an empty rectangle returned before the null pointers would be used.
        if (!back || !label || !save) return ui::Rect{};
        const ui::Rect frame = inWindow(*label);
        EXPECT_GE(frame.minX(), inWindow(*back).maxX());
        EXPECT_LE(frame.maxX(), inWindow(*save).minX());
        return frame;
    };
    const ui::Rect shortTitle = titleFrame("Rosa");
    // A short title is centred on the bar itself, at 390 / 2 = 195, and not between two neighbours
    // of different widths.
    EXPECT_DOUBLE_EQ(shortTitle.midX(), phone.bounds.width() / 2);
    const std::string longTitle = "Modifica mercato della lega";
    const ui::Rect moved = titleFrame(longTitle);
    // At least as wide as the whole text in the title's font, so nothing is cut. Where it stands
    // is not tied to the middle any more, merely to the room between the items.
    EXPECT_GE(moved.width(), ui::GraphicsContext::measureText(longTitle, ui::Font::system(17, ui::FontWeight::semibold)).width);
    EXPECT_GT(moved.width(), shortTitle.width());
}

TEST_F(BarsTest, AFingerReachesASwitchInATableRow) {
    struct Rows : ui::TableViewDataSource {
        // The data source makes the switch once and keeps it, so its state does not depend on
        // which cell shows it.
        std::shared_ptr<ui::Switch> toggle = std::make_shared<ui::Switch>(ui::Rect{320, 6, 51, 31});
        int numberOfRows(ui::TableView&, int) override { return 3; }
        std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
            auto cell = table.dequeueReusableCell("Row", path);
            // The table may ask for a row more than once. The switch is added only if this cell
            // does not hold it yet, and it moves along when the row gets another cell.
            if (path.row() == 1 && toggle->superview() != cell->contentView()) cell->contentView()->addSubview(toggle);
            return cell;
        }
    };
    auto rows = std::make_shared<Rows>();
    int changes = 0;
    rows->toggle->addAction(ui::valueChanged, [&](ui::Control&) { ++changes; });
    auto screen = std::make_shared<ui::ViewController>();
    auto table = std::make_shared<ui::TableView>();
    // The identifier has to be registered before the first load, because `cellForRow` takes its
    // cells out by that name.
    table->registerClass<ui::TableViewCell>("Row");
    table->setDataSource(rows);
    table->rowHeight = 44;
    screen->setView(table);
    show(phone, screen);
    table->reloadData();
    settle();
    auto cell = table->cellForRow({0, 1});
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->contentView()->frame(), (ui::Rect{0, 0, 390, 44}));
    ASSERT_EQ(rows->toggle->superview(), cell->contentView());
    // (25, 15) is about the middle of the 51 × 31 switch. The touch has to go to the switch and
    // not to the cell or the table around it.
    EXPECT_EQ(window->hitTest(rows->toggle->convertToWindow({25, 15})), rows->toggle);
    tapMiddle(*rows->toggle);
    EXPECT_TRUE(rows->toggle->isOn());
    // One tap turns the switch once: a press and a lift that both counted would give two changes.
    EXPECT_EQ(changes, 1);
}

TEST_F(BarsTest, AnAlertIsLaidOutAtEverySizeAndAFingerOnItsButtonAnswersIt) {
    for (const Device& device : {phone, tablet}) {
        SCOPED_TRACE(device.name);
        auto screen = std::make_shared<ui::ViewController>();
        show(device, screen);
        std::vector<std::string> answered;
        auto alert =
            std::make_shared<ui::AlertController>("Consenso", "Permetti il tracciamento?", ui::AlertController::Style::alert);
        alert->addAction("Annulla", ui::AlertAction::Style::cancel, [&](ui::AlertAction& a) { answered.push_back(a.title); });
        alert->addAction("Permetti", ui::AlertAction::Style::defaultStyle,
                         [&](ui::AlertAction& a) { answered.push_back(a.title); });
        screen->present(alert, false);
        settle();
        const auto& card = *alert->card();
        // 270 points wide, centred in the safe area.
        const ui::Rect frame = inWindow(card);
        // The middle of the safe area and not of the screen: on the phone 47 + (844 - 47 - 34) / 2
        // = 428.5, where the screen's middle is 422.
        const double safeMiddle = device.insets.top + (device.bounds.height() - device.insets.top - device.insets.bottom) / 2;
        EXPECT_DOUBLE_EQ(frame.width(), 270);
        EXPECT_DOUBLE_EQ(frame.midX(), device.bounds.width() / 2);
        EXPECT_DOUBLE_EQ(frame.midY(), safeMiddle);
        // The two buttons side by side along the card's bottom, the title and message above them.
        std::vector<std::shared_ptr<ui::Button>> buttons;
        std::vector<std::shared_ptr<ui::Label>> labels;
        // The card's direct children are sorted by type and keep their order: title before
        // message, and the buttons as their actions were added.
        for (const auto& v : card.subviews()) {
            if (auto b = std::dynamic_pointer_cast<ui::Button>(v)) buttons.push_back(b);
            if (auto l = std::dynamic_pointer_cast<ui::Label>(v)) labels.push_back(l);
        }
        ASSERT_EQ(buttons.size(), 2u);
        ASSERT_EQ(labels.size(), 2u);
        // Two buttons share 270 points less a half-point line between them: (270 - 0.5) / 2 =
        // 134.75, so the second starts at 135.25.
        EXPECT_EQ(buttons[0]->frame(), (ui::Rect{0, card.bounds().height() - 44, 134.75, 44}));
        EXPECT_EQ(buttons[1]->frame(), (ui::Rect{135.25, card.bounds().height() - 44, 134.75, 44}));
        EXPECT_GT(labels[0]->frame().height(), 0);
        EXPECT_LE(labels[0]->frame().maxY(), labels[1]->frame().minY());
        EXPECT_LT(labels[1]->frame().maxY(), buttons[0]->frame().minY());
        // The text keeps 16 points free on either side: 270 - 2 × 16 = 238.
        EXPECT_EQ(labels[1]->frame().width(), 238);

        EXPECT_EQ(window->hitTest(buttons[1]->convertToWindow({60, 20})), buttons[1]);
        tapMiddle(*buttons[1]);
        // Exactly one answer: the cancel action must stay silent when the other button is tapped,
        // and the alert has closed itself afterwards.
        EXPECT_EQ(answered, std::vector<std::string>{"Permetti"});
        EXPECT_FALSE(screen->presentedViewController());
        window->setRootViewController(nullptr);
    }
}

TEST_F(BarsTest, AnActionSheetSitsAtTheBottomWithItsCancelButtonApart) {
    struct Case {
        Device device;
        double width;
    };
    // As wide as the screen less 8 on each side, at most 414.
    for (const Case& c : {Case{phone, 374}, Case{tablet, 414}}) {
        SCOPED_TRACE(c.device.name);
        auto screen = std::make_shared<ui::ViewController>();
        show(c.device, screen);
        std::vector<std::string> answered;
        // With neither title nor message the card holds nothing but its rows, so its height
        // follows from them alone.
        auto sheet = std::make_shared<ui::AlertController>(std::nullopt, std::nullopt, ui::AlertController::Style::actionSheet);
        for (const char* title : {"Foto", "Galleria"})
            sheet->addAction(title, ui::AlertAction::Style::defaultStyle,
                             [&](ui::AlertAction& a) { answered.push_back(a.title); });
        sheet->addAction("Annulla", ui::AlertAction::Style::cancel, [&](ui::AlertAction& a) { answered.push_back(a.title); });
        screen->present(sheet, false);
        settle();
        // Centred: 8 on the phone, (820 - 414) / 2 = 203 on the tablet.
        const double x = (c.device.bounds.width() - c.width) / 2;
        const double cancelTop = c.device.bounds.height() - c.device.insets.bottom - 57;
        std::shared_ptr<ui::Button> cancel;
        // The cancel button is a direct child of the sheet's view while the other actions sit
        // inside the card, so a search at this level finds it alone.
        for (const auto& v : sheet->view()->subviews())
            if (auto b = std::dynamic_pointer_cast<ui::Button>(v)) cancel = b;
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->currentTitle(), "Annulla");
        EXPECT_EQ(inWindow(*cancel), (ui::Rect{x, cancelTop, c.width, 57}));
        // Two rows of 57 with a half-point separator, 8 above the cancel button.
        EXPECT_EQ(inWindow(*sheet->card()), (ui::Rect{x, cancelTop - 8 - 114.5, c.width, 114.5}));
        // The card's last child is the action added last; its row begins below the first row and
        // the separator, at 57.5.
        auto gallery = std::dynamic_pointer_cast<ui::Button>(sheet->card()->subviews().back());
        ASSERT_TRUE(gallery);
        EXPECT_EQ(gallery->frame(), (ui::Rect{0, 57.5, c.width, 57}));
        tapMiddle(*gallery);
        EXPECT_EQ(answered, std::vector<std::string>{"Galleria"});
        window->setRootViewController(nullptr);
    }
}

// A sheet of more actions than the screen holds: the card stops under the
// status bar and scrolls, starting from its title; the last action is reached
// by scrolling and answers a finger there.
TEST_F(BarsTest, AnActionSheetTallerThanTheScreenScrollsFromItsTitle) {
    auto screen = std::make_shared<ui::ViewController>();
    show(phone, screen);
    std::vector<std::string> answered;
    auto sheet =
        std::make_shared<ui::AlertController>(std::string("Giornata"), std::nullopt, ui::AlertController::Style::actionSheet);
    // 38 rows of 57 points and their separators come to more than 2100 points, far beyond the
    // phone's 844.
    for (int day = 1; day <= 38; ++day)
        sheet->addAction(std::to_string(day) + "° giornata", ui::AlertAction::Style::defaultStyle,
                         [&](ui::AlertAction& a) { answered.push_back(a.title); });
    sheet->addAction("Annulla", ui::AlertAction::Style::cancel, [&](ui::AlertAction& a) { answered.push_back(a.title); });
    screen->present(sheet, false);
    settle();
    // The test goes on to read and set the scroll position, so the card has to be a scroll view.
    auto card = std::dynamic_pointer_cast<ui::ScrollView>(sheet->card());
    ASSERT_TRUE(card);
    const ui::Rect frame = inWindow(*card);
    const double cancelTop = phone.bounds.height() - phone.insets.bottom - 57;
    EXPECT_GE(frame.minY(), phone.insets.top) << "below the status bar";
    // The top may lie anywhere from 47 up to 104.5: the card need not fill the room exactly, which
    // lets it choose where its edge cuts a row.
    EXPECT_LT(frame.minY(), phone.insets.top + 57.5) << "as tall as the screen leaves it, within a row";
    EXPECT_DOUBLE_EQ(frame.maxY(), cancelTop - 8);
    EXPECT_GT(card->contentSize().height, frame.height());
    EXPECT_DOUBLE_EQ(card->contentOffset().y, 0) << "the title and the first actions show first";
    std::shared_ptr<ui::Button> first, last;
    // The buttons come in the order of their actions, so the first and the last one met are the
    // rows of day 1 and day 38.
    for (const auto& v : card->subviews())
        if (auto b = std::dynamic_pointer_cast<ui::Button>(v)) {
            if (!first) first = b;
            last = b;
        }
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->currentTitle(), "1° giornata");
    // A scroll view's bounds move with its offset, so comparing a row's frame with them tells
    // whether the row is in sight.
    EXPECT_LE(first->frame().maxY(), card->bounds().maxY());
    EXPECT_GT(last->frame().minY(), card->bounds().maxY()) << "the last one is further down";
    // A row cut at the card's edge shows a good part of itself, its title cut
    // through (a person sees the list goes on), never a bare sliver.
    const auto cutRowShows = [&card]() {
        const ui::Rect seen = card->bounds();
        double least = 57;
        for (const auto& v : card->subviews())
            if (auto b = std::dynamic_pointer_cast<ui::Button>(v);
                b && b->frame().maxY() > seen.minY() && b->frame().minY() < seen.maxY())
                least = std::min(least, std::min(b->frame().maxY(), seen.maxY()) - std::max(b->frame().minY(), seen.minY()));
        return least;
    };
    // Between a quarter and three quarters of a row, about 14.4 to 43.1 points, has to show at the
    // foot.
    EXPECT_GE(cutRowShows(), 57.5 / 4) << "at the start, the row at the foot";
    EXPECT_LE(cutRowShows(), 57.5 * 3 / 4) << "at the start, the row at the foot is cut";
    // The furthest offset that still fills the card: the content's height less the visible height.
    card->setContentOffset({0, card->contentSize().height - card->bounds().height()});
    window->layoutIfNeeded();
    EXPECT_LE(last->frame().maxY(), card->bounds().maxY());
    // No upper limit is checked at this end: the row at the head may also be seen whole.
    EXPECT_GE(cutRowShows(), 57.5 / 4) << "at the end, the row at the head";
    tapMiddle(*last);
    EXPECT_EQ(answered, std::vector<std::string>{"38° giornata"});
    window->setRootViewController(nullptr);
}

// Tabs pushed over the application's own: a title both bars have is the
// pushed bar's (the one a person sees), and a tap on it selects there.
TEST_F(BarsTest, ATabTitleBothBarsHaveIsTheInnerTabsOne) {
    // Makes a bare screen with a tab title, which is all the two bars need to build their buttons.
    auto titled = [](const std::string& title) {
        auto screen = std::make_shared<ui::ViewController>();
        screen->tabBarItem().title = title;
        return screen;
    };
    auto home = titled("Home");
    auto navigation = std::make_shared<ui::NavigationController>(home);
    navigation->tabBarItem().title = "Home";
    auto outer = std::make_shared<ui::TabBarController>();
    outer->setViewControllers({navigation, titled("Squadre")});
    show(phone, outer);
    auto inner = std::make_shared<ui::TabBarController>();
    // "Squadre" is the second tab outside and the first one inside, so the selected indices show
    // which bar took the tap.
    inner->setViewControllers({titled("Squadre"), titled("Movimenti")});
    navigation->pushViewController(inner, false);
    settle();
    const ui::ScreenActions actions(window);
    // Chosen first to move the inner selection to 1. The inner tabs start at "Squadre", so without
    // this step the next tap would change nothing and prove nothing.
    ASSERT_TRUE(actions.tap("Movimenti").ok);
    settle();
    EXPECT_EQ(inner->selectedIndex(), 1u);
    ASSERT_TRUE(actions.tap("Squadre").ok);
    settle();
    EXPECT_EQ(inner->selectedIndex(), 0u) << "the pushed tabs take the tap";
    // Had the outer bar taken the tap on "Squadre", its index would now be 1.
    EXPECT_EQ(outer->selectedIndex(), 0u) << "the application's tabs stay where they were";
}

} // namespace
