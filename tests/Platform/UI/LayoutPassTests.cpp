/*
 * These tests drive a window by hand and check when layout hooks run and which frames they leave
 * behind. Views and screens append their steps to a shared journal; a test shows a screen, runs
 * layoutIfNeeded, then compares what take() returns with the expected order. Frames are changed
 * between passes to see which views follow and which keep their size. The first tests cover the
 * order and number of hook calls, the later ones containers: tab swiping, split columns,
 * navigation, tabs and pages. Showing the window leaves its layout pending, so the explicit pass
 * that follows is the one being measured.
 */
#include <gmock/gmock.h>

#include <functional>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PageViewController.hpp"
#include "Platform/UI/SplitViewController.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/Window.hpp"
#include "Recording.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace layout_pass_tests {

// A view that notes its own layout in the journal.
class NotingView : public ui::View {
public:
    NotingView(std::string name, Journal journal, ui::Rect frame)
        : ui::View(frame), name_(std::move(name)), journal_(std::move(journal)) {}
    // Does nothing but record, so an entry in the journal means the pass reached this view,
    // whatever its size.
    void layoutSubviews() override { journal_->push_back(name_ + ".layoutSubviews"); }

private:
    std::string name_;
    Journal journal_;
};

// A screen that places its one subview in viewDidLayoutSubviews, as many
// screens of the application do, and notes every step of its layout.
class PlacingController : public ui::ViewController {
public:
    PlacingController(std::string name, Journal journal) : name_(std::move(name)), journal_(std::move(journal)) {}
    void loadView() override {
        // The root starts at 390x844, so the screen can also be laid out without a window, as the
        // layoutViewIfNeeded test does.
        setView(std::make_shared<NotingView>(name_ + ".root", journal_, ui::Rect{0, 0, 390, 844}));
        // Starts with an empty frame and gets its real one in viewDidLayoutSubviews; a content
        // view still at 0x0 therefore means the screen has not been laid out yet.
        content = std::make_shared<NotingView>(name_ + ".content", journal_, ui::Rect{});
        view()->addSubview(content);
    }
    void viewWillLayoutSubviews() override { journal_->push_back(name_ + ".viewWillLayoutSubviews"); }
    void viewDidLayoutSubviews() override {
        journal_->push_back(name_ + ".viewDidLayoutSubviews");
        // The top inset of 10 moves the content down and shortens it: bounds of 390x844 give {0,
        // 10, 390, 834}. A changed frame makes the content lay out later in the same pass, while
        // setting an equal frame again does not.
        content->setFrame(view()->bounds().insetBy({10, 0, 0, 0}));
        // Runs after the content is placed, so a test's hook sees the final frame and can dirty
        // the view again. It may be left empty.
        if (onDidLayout) onDidLayout(*this);
    }
    std::shared_ptr<ui::View> content;
    std::function<void(PlacingController&)> onDidLayout;

private:
    std::string name_;
    Journal journal_;
};

class LayoutPass : public JournalWindowTest {
protected:
    // Hands over the fixture's own journal, so entries from the screen and its views land in one
    // sequence that take() can check.
    std::shared_ptr<PlacingController> make(const std::string& name) {
        return std::make_shared<PlacingController>(name, journal);
    }
};

TEST_F(LayoutPass, HooksFrameTheRootViewsOwnLayoutOncePerPassAndAgainAfterAResize) {
    auto screen = make("A");
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    // Drops whatever showing the window noted, so the list below holds the entries of a single
    // pass.
    take();

    window->layoutIfNeeded();
    // What viewDidLayoutSubviews placed lays out in the same pass.
    EXPECT_THAT(take(), ElementsAre("A.viewWillLayoutSubviews", "A.root.layoutSubviews", "A.viewDidLayoutSubviews",
                                    "A.content.layoutSubviews"));
    EXPECT_EQ(screen->content->frame(), (ui::Rect{0, 10, 390, 834}));

    window->layoutIfNeeded();
    EXPECT_THAT(take(), IsEmpty()) << "nothing changed, nothing lays out";

    // The root view follows the window; its screen places its content again.
    window->setFrame({0, 0, 844, 390});
    window->layoutIfNeeded();
    EXPECT_EQ(screen->view()->frame(), (ui::Rect{0, 0, 844, 390}));
    // The inset is applied to the new bounds: 390 - 10 = 380 high, at the full width of 844.
    EXPECT_EQ(screen->content->frame(), (ui::Rect{0, 10, 844, 380}));
    EXPECT_THAT(take(), ElementsAre("A.viewWillLayoutSubviews", "A.root.layoutSubviews", "A.viewDidLayoutSubviews",
                                    "A.content.layoutSubviews"));
}

TEST_F(LayoutPass, AHookThatDirtiesItsOwnViewEndsThePassAndTheNextPassSettles) {
    auto screen = make("A");
    int calls = 0;
    // The hook captures this by reference, so setting it later changes the behaviour of the hook
    // already installed.
    bool layOutFromInside = false;
    // Adds a view to its own view once (which marks it for layout again).
    screen->onDidLayout = [&](PlacingController& self) {
        ++calls;
        // The root begins with the content alone, so the first call adds a view (1 < 2) and the
        // second finds two and adds none. Without the guard each call would dirty the view again
        // and the passes would never settle.
        if (self.view()->subviews().size() < 2) self.view()->addSubview(std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10}));
        if (layOutFromInside) self.view()->layoutIfNeeded();
    };
    window->setRootViewController(screen);
    window->makeKeyAndVisible();

    window->layoutIfNeeded();
    EXPECT_EQ(calls, 1);
    window->layoutIfNeeded(); // what the hook added
    EXPECT_EQ(calls, 2);
    window->layoutIfNeeded();
    EXPECT_EQ(calls, 2) << "settled";

    // Laying its own view out from inside the hook gets no second call.
    layOutFromInside = true;
    // Both subviews are present by now, so the hook adds nothing and this step tests the nested
    // layoutIfNeeded alone: one more call, from 2 to 3.
    screen->view()->setNeedsLayout();
    window->layoutIfNeeded();
    EXPECT_EQ(calls, 3);
    screen->view()->setNeedsLayout();
    // With one subview left the guard lets the hook add again, which dirties the view inside the
    // hook. Earlier such an addition cost a second call in the next pass; here the nested layout
    // uses it up, so the count stops at 4 and needsLayout is already false.
    screen->view()->subviews().back()->removeFromSuperview(); // the hook adds it back and lays out again
    window->layoutIfNeeded();
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(screen->view()->needsLayout());
    window->layoutIfNeeded();
    EXPECT_EQ(calls, 4);
}

TEST_F(LayoutPass, LayoutViewIfNeededIsThePassOfTheControllersViewWithoutExtraHookCalls) {
    auto screen = make("A");
    screen->loadViewIfNeeded();
    screen->layoutViewIfNeeded();
    EXPECT_THAT(take(), ElementsAre("A.viewWillLayoutSubviews", "A.root.layoutSubviews", "A.viewDidLayoutSubviews",
                                    "A.content.layoutSubviews"));
    screen->layoutViewIfNeeded();
    EXPECT_THAT(take(), IsEmpty());
    screen->view()->setNeedsLayout();
    screen->layoutViewIfNeeded();
    // The root is dirty but keeps its size, so the hook sets the content to the frame it already
    // has and the content has no entry here.
    EXPECT_THAT(take(), ElementsAre("A.viewWillLayoutSubviews", "A.root.layoutSubviews", "A.viewDidLayoutSubviews"));
}

// A tab-swiping container's pages, made on demand.
class Pages : public ui::TabSwipeDelegate {
public:
    // An index past the end gives null, and the same index gives the same controller each time, so
    // the test can read the page's frame through the list.
    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t index) override {
        return index < pages.size() ? pages[index] : nullptr;
    }
    std::vector<std::shared_ptr<ui::ViewController>> pages{std::make_shared<ui::ViewController>(),
                                                           std::make_shared<ui::ViewController>()};
};

TEST_F(LayoutPass, ATabSwipeInsertedIntoAnUnplacedContainerFollowsItOnceItIsPlaced) {
    auto screen = make("A");
    auto pages = std::make_shared<Pages>();
    auto tabs = ui::TabSwipeController::create({"Uno", "Due"}, pages);
    // The content view is created in loadView, so it would still be null below without this call.
    screen->loadViewIfNeeded();
    ASSERT_EQ(screen->content->superview(), screen->view());
    tabs->insertIntoRootViewController(screen, screen->content); // content is 0x0 until the screen's layout
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    EXPECT_EQ(tabs->view()->frame().size, (ui::Size{0, 0}));

    window->layoutIfNeeded();
    // The frame is in the content's own coordinates, so it starts at 0 although the content itself
    // sits 10 below the top of the root.
    EXPECT_EQ(tabs->view()->frame(), (ui::Rect{0, 0, 390, 834}));
    const double pageHeight = 834 - tabs->tabBarHeight();
    EXPECT_EQ(tabs->pagesScrollView()->frame(), (ui::Rect{0, tabs->tabBarHeight(), 390, pageHeight}));
    EXPECT_EQ(pages->pages[0]->view()->frame(), (ui::Rect{0, 0, 390, pageHeight}));

    // The second page sits beside the first, at the width the container has now.
    EXPECT_TRUE(tabs->selectTab(1));
    // The content becomes 500 wide and 700 - 10 = 690 high, and the pages must be placed anew for
    // that width.
    window->setFrame({0, 0, 500, 700});
    window->layoutIfNeeded();
    EXPECT_EQ(tabs->view()->frame(), (ui::Rect{0, 0, 500, 690}));
    EXPECT_EQ(pages->pages[1]->view()->frame(), (ui::Rect{500, 0, 500, 690 - tabs->tabBarHeight()}));
    // The offset has to follow the page width: one left at 390, the old width, would show the last
    // 110 points of the first page.
    EXPECT_EQ(tabs->pagesScrollView()->contentOffset().x, 500);
}

TEST_F(LayoutPass, ASplitViewPlacesItsColumnsAgainWhenTheWindowChangesSize) {
    auto primary = std::make_shared<ui::ViewController>();
    auto secondary = std::make_shared<ui::ViewController>();
    auto split = std::make_shared<ui::SplitViewController>();
    split->preferredDisplayMode = ui::SplitViewController::DisplayMode::oneBesideSecondary;
    split->setViewControllers({primary, secondary});
    window->setFrame({0, 0, 1024, 768});
    window->setRootViewController(split);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    // The primary column takes 320 points and the secondary the rest: 1024 - 320 = 704.
    EXPECT_EQ(secondary->view()->frame(), (ui::Rect{320, 0, 704, 768}));

    window->setFrame({0, 0, 1366, 1024});
    window->layoutIfNeeded();
    EXPECT_EQ(primary->view()->frame(), (ui::Rect{0, 0, 320, 1024}));
    // The extra width goes to the secondary column, 1366 - 320 = 1046, while the primary stays at
    // 320.
    EXPECT_EQ(secondary->view()->frame(), (ui::Rect{320, 0, 1046, 1024}));
}

// A primary column that, loading, puts its first item beside it (a list on a
// tablet): the split shows both columns, each once.
TEST_F(LayoutPass, AColumnThatShowsADetailWhileLoadingLeavesBothColumnsInPlace) {
    struct OpensDetail : ui::ViewController {
        // Weak because the split holds this controller; a strong pointer back would keep both
        // alive for good.
        std::weak_ptr<ui::SplitViewController> split;
        std::shared_ptr<ui::ViewController> detail = std::make_shared<ui::ViewController>();
        void viewDidLoad() override {
            ui::ViewController::viewDidLoad();
            if (auto s = split.lock()) s->showDetail(detail);
        }
    };
    auto primary = std::make_shared<OpensDetail>();
    auto split = std::make_shared<ui::SplitViewController>();
    // Must be set before the primary's view loads, or the lock in viewDidLoad finds nothing and no
    // detail is shown.
    primary->split = split;
    split->preferredDisplayMode = ui::SplitViewController::DisplayMode::oneBesideSecondary;
    split->setViewControllers({primary});
    window->setFrame({0, 0, 1024, 768});
    window->setRootViewController(split);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    // The split was given one controller, so the second one can only have come from showDetail
    // during loading.
    ASSERT_EQ(split->viewControllers().size(), 2u);
    EXPECT_EQ(primary->view()->frame(), (ui::Rect{0, 0, 320, 768}));
    EXPECT_EQ(primary->detail->view()->frame(), (ui::Rect{320, 0, 704, 768}));
    EXPECT_EQ(split->view()->subviews().size(), 2u) << "each column's view once";
}

struct ContainerCase {
    const char* name;
    // Builds a container showing `child`; null: the window itself holds it.
    std::function<std::shared_ptr<ui::ViewController>(const std::shared_ptr<ui::ViewController>& child)> make;
    // A navigation stack or tabs place their shown screen themselves, at every
    // resize, whatever frame it was given.
    bool placesChild = false;
};

// LayoutPass is already a test fixture, so the parameter comes in through the interface class;
// TestWithParam would bring in a second Test base.
class ContainersFollow : public LayoutPass, public testing::WithParamInterface<ContainerCase> {};

TEST_P(ContainersFollow, TheShownChildFillsItsContainerAfterAResizeAndOneGivenItsOwnSizeKeepsIt) {
    auto child = std::make_shared<ui::ViewController>();
    auto container = GetParam().make(child);
    window->setRootViewController(container ? container : child);
    window->makeKeyAndVisible();
    // The view directly above the child: the container's own view, or the window when the case
    // built no container.
    std::shared_ptr<ui::View> holder = container ? container->view() : window;
    ASSERT_EQ(child->view()->superview(), holder);
    EXPECT_EQ(child->view()->frame(), holder->bounds());

    window->setFrame({0, 0, 600, 500});
    window->layoutIfNeeded();
    EXPECT_EQ(holder->frame(), (ui::Rect{0, 0, 600, 500}));
    EXPECT_EQ(child->view()->frame(), (ui::Rect{0, 0, 600, 500}));

    // A frame that differs from the holder's bounds, to tell containers that place their child
    // from those that leave its frame alone.
    child->view()->setFrame({0, 100, 600, 300});
    // No layout pass follows this resize, so the frames checked below must be right as soon as
    // setFrame returns.
    window->setFrame({0, 0, 390, 844});
    EXPECT_EQ(holder->frame().size, (ui::Size{390, 844}));
    if (GetParam().placesChild) {
        EXPECT_EQ(child->view()->frame(), (ui::Rect{0, 0, 390, 844}));
    } else {
        // The child keeps its width of 600 even though the window is now 390 wide.
        EXPECT_EQ(child->view()->frame(), (ui::Rect{0, 100, 600, 300}));
    }
}

// The last argument turns each case's name into the suffix of its test name, so names must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(LayoutPass, ContainersFollow,
                         testing::Values(ContainerCase{"window",
                                                       [](const auto&) { return std::shared_ptr<ui::ViewController>(); }, false},
                                         ContainerCase{"navigation",
                                                       [](const auto& child) -> std::shared_ptr<ui::ViewController> {
                                                           return std::make_shared<ui::NavigationController>(child);
                                                       },
                                                       true},
                                         ContainerCase{"tabs",
                                                       [](const auto& child) -> std::shared_ptr<ui::ViewController> {
                                                           auto tabs = std::make_shared<ui::TabBarController>();
                                                           tabs->setViewControllers({child});
                                                           return tabs;
                                                       },
                                                       true},
                                         ContainerCase{"pages",
                                                       [](const auto& child) -> std::shared_ptr<ui::ViewController> {
                                                           auto pager = std::make_shared<ui::PageViewController>();
                                                           pager->setViewControllers(
                                                               {child}, ui::PageViewControllerNavigationDirection::forward, false,
                                                               {});
                                                           return pager;
                                                       },
                                                       false}),
                         [](const testing::TestParamInfo<ContainerCase>& info) { return std::string(info.param.name); });

} // namespace layout_pass_tests
