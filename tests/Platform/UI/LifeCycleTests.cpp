/*
 * Drives view controllers through pushes, pops, modal presentations, tab switches and edge swipes,
 * and compares the appearance callbacks they record with exact ordered lists. The tests put a root
 * controller in the window, make it key and visible, then act on it and read the journal through
 * take(), which also empties it, so a list holds just what happened since the previous take().
 * Animated changes send their first callbacks at once and their last ones when dispatch::TestMode
 * moves the clock, so an advance must come between the action and the check of its end. Other
 * tests use weak pointers and a captured log to check release and refused presentations.
 */
#include <gmock/gmock.h>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/Window.hpp"
#include "Recording.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LifeCycle : public JournalWindowTest {
protected:
    // Controllers made here write to the fixture's one journal, so callbacks of different screens
    // land in a single sequence and their relative order can be checked. The name becomes the
    // prefix of the entries, as in "A.viewDidLoad".
    std::shared_ptr<RecordingController> make(const std::string& name) {
        return std::make_shared<RecordingController>(name, journal);
    }
};

TEST_F(LifeCycle, PushAndPopFollowThePlatformOrderAndCompleteOnTheClock) {
    auto a = make("A");
    auto nav = std::make_shared<ui::NavigationController>(a);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    EXPECT_THAT(take(), ElementsAre("A.viewDidLoad", "A.viewWillAppear", "A.viewDidAppear"));

    auto b = make("B");
    nav->pushViewController(b, true);
    EXPECT_EQ(nav->topViewController(), b); // the stack changes at once
    EXPECT_THAT(take(), ElementsAre("B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear"));
    // Two steps of 0.2 bracket the end of the animation: at 0.2 nothing more has been sent, at 0.4
    // both closing callbacks have. A duration outside that range fails one of the two checks.
    dispatch::TestMode::advance(0.2);
    EXPECT_THAT(take(), IsEmpty());
    dispatch::TestMode::advance(0.2);
    EXPECT_THAT(take(), ElementsAre("A.viewDidDisappear", "B.viewDidAppear"));
    EXPECT_EQ(b->navigationController(), nav);

    // Without animation all four callbacks arrive inside the call, so the clock is not touched.
    nav->popViewController(false);
    EXPECT_THAT(take(), ElementsAre("B.viewWillDisappear", "A.viewWillAppear", "B.viewDidDisappear", "A.viewDidAppear"));
    EXPECT_EQ(b->parent(), nullptr);

    // Pushed again: the view is loaded, viewDidLoad does not run twice.
    nav->pushViewController(b, false);
    EXPECT_THAT(take(), ElementsAre("A.viewWillDisappear", "B.viewWillAppear", "A.viewDidDisappear", "B.viewDidAppear"));
}

TEST_F(LifeCycle, PresentAndDismissFullScreenAndSheets) {
    auto a = make("A");
    window->setRootViewController(a);
    window->makeKeyAndVisible();
    // Drops the callbacks of the first appearance so that the next list starts at the
    // presentation.
    take();

    auto b = make("B");
    // The style has to be set before present(). Full screen covers the presenter, which is why A
    // gets disappearance callbacks here and none for C below, whose style is left at its default.
    b->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    bool presented = false;
    a->present(b, true, [&] { presented = true; });
    EXPECT_THAT(take(), ElementsAre("B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear"));
    dispatch::TestMode::advance(0.3);
    EXPECT_TRUE(presented);
    // The order differs from a push: here the new screen's viewDidAppear comes before the old
    // one's viewDidDisappear.
    EXPECT_THAT(take(), ElementsAre("B.viewDidAppear", "A.viewDidDisappear"));
    EXPECT_EQ(b->presentingViewController(), a);

    b->dismiss(false);
    EXPECT_THAT(take(), ElementsAre("B.viewWillDisappear", "A.viewWillAppear", "A.viewDidAppear", "B.viewDidDisappear"));
    EXPECT_EQ(a->presentedViewController(), nullptr);

    // A sheet leaves the presenter on screen: it hears nothing.
    auto c = make("C");
    a->present(c, false);
    c->dismiss(false);
    EXPECT_THAT(take(),
                ElementsAre("C.viewDidLoad", "C.viewWillAppear", "C.viewDidAppear", "C.viewWillDisappear", "C.viewDidDisappear"));
}

TEST_F(LifeCycle, TabSwitchAsksTheNewTabFirstAndShouldSelectEvenForTheSelectedTab) {
    struct Delegate : ui::TabBarControllerDelegate {
        std::vector<std::string> asked;
        bool allow = true;
        bool shouldSelect(ui::TabBarController&, ui::ViewController& vc) override {
            // The downcast is valid because the tabs of this test are all built by make().
            asked.push_back(static_cast<RecordingController&>(vc).name());
            return allow;
        }
    };
    auto a = make("A");
    auto b = make("B");
    auto tabs = std::make_shared<ui::TabBarController>();
    auto delegate = std::make_shared<Delegate>();
    tabs->delegate = delegate;
    tabs->setViewControllers({a, b});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    // B is absent: a tab's view is not loaded until the tab is first selected.
    EXPECT_THAT(take(), ElementsAre("A.viewDidLoad", "A.viewWillAppear", "A.viewDidAppear"));

    EXPECT_TRUE(tabs->selectTab(1));
    EXPECT_THAT(take(),
                ElementsAre("B.viewDidLoad", "B.viewWillAppear", "A.viewWillDisappear", "A.viewDidDisappear", "B.viewDidAppear"));
    EXPECT_TRUE(tabs->selectTab(1)); // already selected: still asked
    EXPECT_THAT(delegate->asked, ElementsAre("B", "B"));
    EXPECT_THAT(take(), IsEmpty());

    // A refusal makes selectTab() return false and leaves index 1 selected. The flag stays false
    // for setSelectedIndex(0) below, which still switches to A; the one "A" in the asked list
    // comes from the refused selectTab(0).
    delegate->allow = false;
    EXPECT_FALSE(tabs->selectTab(0));
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    tabs->setSelectedIndex(0); // code asks nothing
    EXPECT_THAT(delegate->asked, ElementsAre("B", "B", "A"));
    EXPECT_EQ(tabs->selectedViewController(), a);

    // Two tabs share the width of 390, so each gets 195 and item 1 starts at x = 195. The item's y
    // is 0 although the bar sits at 761, so the frame is in the bar's own coordinates.
    tabs->tabBar()->setFrame({0, 761, 390, 83});
    EXPECT_EQ(tabs->tabBar()->frameForItem(1), (ui::Rect{195, 0, 195, 49}));
}

TEST_F(LifeCycle, ControllerAndViewModelAreReleasedAfterPopAndAfterDismiss) {
    struct ViewModel {};
    struct Screen : ui::ViewController {
        std::shared_ptr<ViewModel> viewModel = std::make_shared<ViewModel>();
    };
    auto nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(nav);
    window->makeKeyAndVisible();

    // Weak pointers watch the screen and its model without keeping them alive. The inner scope
    // ends the test's own strong reference, so whatever holds the screen afterwards is the UI
    // code.
    std::weak_ptr<Screen> pushed;
    std::weak_ptr<ViewModel> pushedModel;
    {
        auto s = std::make_shared<Screen>();
        pushed = s;
        pushedModel = s->viewModel;
        nav->pushViewController(s, false);
    }
    nav->popViewController(true);
    EXPECT_FALSE(pushed.expired()); // still animating out
    dispatch::TestMode::advance(0.35);
    EXPECT_TRUE(pushed.expired());
    EXPECT_TRUE(pushedModel.expired());

    std::weak_ptr<Screen> modal;
    std::weak_ptr<ViewModel> modalModel;
    {
        auto s = std::make_shared<Screen>();
        modal = s;
        modalModel = s->viewModel;
        nav->present(s, true);
    }
    dispatch::TestMode::runUntilIdle();
    dispatch::TestMode::advance(0.3);
    // Has to stop the test on failure, as lock() on an expired pointer would give null to the next
    // line. The pointer lock() returns lives to the end of that statement, so it does not prolong
    // the screen's life past the call to dismiss().
    ASSERT_FALSE(modal.expired());
    modal.lock()->dismiss(true);
    dispatch::TestMode::advance(0.3);
    EXPECT_TRUE(modal.expired());
    EXPECT_TRUE(modalModel.expired());
}

TEST_F(LifeCycle, PresentingWhilePresentingIsLoggedAndIgnored) {
    std::vector<std::string> lines;
    fnd::LogSink::set([&](const std::string&, const std::string& line) { lines.push_back(line); });
    auto a = make("A");
    window->setRootViewController(a);
    window->makeKeyAndVisible();
    auto b = make("B");
    auto c = make("C");
    a->present(b, false);
    bool completed = false;
    // A refused presentation leaves no trace on its target: B stays presented, the completion does
    // not run and C's view is not even loaded.
    a->present(c, false, [&] { completed = true; });
    EXPECT_EQ(a->presentedViewController(), b);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(c->isViewLoaded());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::HasSubstr("which is already presenting RecordingController"));
}

// A screen asked for while the one presented before is sliding away (a
// sheet closed by the tap on its row, then a button beneath it tapped) is
// presented once that one is gone, its completion run; a second one asked
// meanwhile is refused in the log as while presenting.
TEST_F(LifeCycle, PresentingWhileTheLastOneLeavesPresentsOnceItIsGone) {
    std::vector<std::string> lines;
    fnd::LogSink::set([&](const std::string&, const std::string& line) { lines.push_back(line); });
    // The sink captures lines by reference. Being declared after lines, this guard is destroyed
    // before it and clears the sink first, also when an ASSERT leaves the test early.
    struct Restore {
        ~Restore() { fnd::LogSink::set({}); }
    } restore;
    auto a = make("A");
    window->setRootViewController(a);
    window->makeKeyAndVisible();
    auto b = make("B");
    a->present(b, false);
    b->dismiss(true);
    // The rest depends on B still leaving; were it already gone, C would be presented directly and
    // nothing would have to wait.
    ASSERT_TRUE(b->isBeingDismissed());
    auto c = make("C");
    bool completed = false;
    a->present(c, true, [&] { completed = true; });
    auto d = make("D");
    a->present(d, false);
    EXPECT_EQ(a->presentedViewController(), b) << "still on its way out";
    EXPECT_FALSE(c->isViewLoaded());
    // Long enough for both B's departure and C's arrival, which starts after it.
    dispatch::TestMode::advance(2);
    EXPECT_EQ(a->presentedViewController(), c);
    EXPECT_EQ(c->presentingViewController(), a);
    EXPECT_TRUE(c->view()->window()) << "on screen";
    EXPECT_TRUE(completed);
    EXPECT_FALSE(d->isViewLoaded());
    // The single line belongs to D. C, which waits its turn, is not logged.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::HasSubstr("which is already presenting RecordingController"));
}

TEST_F(LifeCycle, InteractivePopCancelledRestoresAndFinishedPops) {
    auto a = make("A");
    auto b = make("B");
    auto nav = std::make_shared<ui::NavigationController>(a);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    nav->pushViewController(b, false);
    take();

    auto edge = nav->interactivePopGestureRecognizer();
    ASSERT_TRUE(edge->touchDown({2, 300}));
    edge->move({40, 0});
    // The will callbacks go out while the finger is still down, before it is known whether the pop
    // will finish.
    EXPECT_THAT(take(), ElementsAre("B.viewWillDisappear", "A.viewWillAppear"));
    edge->move({100, 0});
    edge->release({0, 0}); // under half way: cancelled
    // Cancelling sends the will callbacks the other way round before the did callbacks, so both
    // screens see matched pairs: A gets viewWillDisappear without ever having had viewDidAppear.
    EXPECT_THAT(take(), ElementsAre("B.viewWillAppear", "A.viewWillDisappear", "A.viewDidDisappear", "B.viewDidAppear"));
    EXPECT_EQ(nav->topViewController(), b);

    ASSERT_TRUE(edge->touchDown({2, 300}));
    edge->move({50, 0});
    edge->move({300, 0});
    edge->release({0, 0});
    EXPECT_THAT(take(), ElementsAre("B.viewWillDisappear", "A.viewWillAppear", "B.viewDidDisappear", "A.viewDidAppear"));
    EXPECT_EQ(nav->topViewController(), a);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

// A stack let go of while it slides (back, forward, or with the finger on the
// edge) is freed at once: the transition does not hold it. Its screens end
// off the screen, not half-way, and the clock running on changes nothing.
TEST_F(LifeCycle, AStackLetGoOfMidTransitionIsFreedAndItsScreensEndOffScreen) {
    enum class Move { popAnimated, pushAnimated, edgePan };
    struct Case {
        Move move;
        // Callbacks expected when the stack is dropped. B was leaving in all three cases, so it
        // just completes its disappearance; the incoming screen, A on the way back or C on a push,
        // had begun to appear and is taken through both disappearance callbacks.
        std::vector<std::string> atTheDrop;
    };
    const Case cases[] = {
        {Move::popAnimated, {"B.viewDidDisappear", "A.viewWillDisappear", "A.viewDidDisappear"}},
        {Move::pushAnimated, {"B.viewDidDisappear", "C.viewWillDisappear", "C.viewDidDisappear"}},
        {Move::edgePan, {"B.viewDidDisappear", "A.viewWillDisappear", "A.viewDidDisappear"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.move));
        auto a = make("A");
        auto b = make("B");
        auto next = make("C");
        auto nav = std::make_shared<ui::NavigationController>(a);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        nav->pushViewController(b, false);
        // Declared outside the switch so that the recognizer outlives the stack and can be
        // released after it is gone.
        std::shared_ptr<ui::ScreenEdgePanGestureRecognizer> edge;
        switch (c.move) {
        case Move::popAnimated: nav->popViewController(true); break;
        case Move::pushAnimated: nav->pushViewController(next, true); break;
        case Move::edgePan:
            edge = nav->interactivePopGestureRecognizer();
            ASSERT_TRUE(edge->touchDown({2, 300}));
            edge->move({60, 0});
            break;
        }
        ASSERT_TRUE(nav->isTransitioning());
        // Discards the callbacks up to mid-transition, leaving those caused by the drop for the
        // check below.
        take();

        std::weak_ptr<ui::NavigationController> weak = nav;
        // The window and the local nav both own the stack, so both must let go before the weak
        // pointer can tell whether the transition holds it too. The replacement root is a plain
        // controller and adds nothing to the journal.
        window->setRootViewController(std::make_shared<ui::ViewController>());
        nav.reset();
        EXPECT_TRUE(weak.expired()) << "the transition keeps the stack";
        EXPECT_EQ(take(), c.atTheDrop);
        // Holds for C even where it was never pushed, since a controller starts out as
        // disappeared.
        for (const auto& screen : {a, b, next}) EXPECT_EQ(screen->appearance(), ui::ViewController::Appearance::disappeared);

        if (edge) edge->release({0, 0});
        // Runs through a full transition's time, so a step still scheduled for the freed stack
        // would show up in the journal.
        dispatch::TestMode::advance(ui::NavigationController::transitionDuration);
        EXPECT_THAT(take(), IsEmpty());
        EXPECT_EQ(a->parent(), nullptr);
        window->setRootViewController(nullptr);
    }
}

} // namespace
