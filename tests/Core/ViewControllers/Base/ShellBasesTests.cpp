// The shell's small bases: the custom transition's dispatch by mode, the
// loading cell's look, the names cells go by, and the remote animation view
// where a newer configuration or appearance wins over a slower older load.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "Core/View/Components/Lists/ReuseIdentifier.hpp"
#include "Core/ViewControllers/Base/BaseControllerTransition.hpp"
#include "Core/ViewControllers/Base/BaseXIBCarouselPage.hpp"
#include "Core/ViewControllers/Base/LoadingCell.hpp"
#include "Core/ViewControllers/Base/RemoteAnimationView.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuCell.hpp"
#include "Core/ViewControllers/ShellScreenTest.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Transitioning.hpp"
#include "support/LoopbackServer.hpp"

namespace drovo {
namespace {

// Keeps the base's constructors and overrides only its two hooks, each noting a word in calls, so
// the list shows which hook animateTransition chose and in what order. The context is ignored,
// which is why the tests can pass null.
class RecordedTransition : public BaseControllerTransition {
public:
    using BaseControllerTransition::BaseControllerTransition;
    void presentTransition(const ui::TransitionContextPtr&) override { calls.push_back("present"); }
    void dismissTransition(const ui::TransitionContextPtr&) override { calls.push_back("dismiss"); }
    std::vector<std::string> calls;
};

// Adds nothing to its base, so the name checked below has to come from this class and not from
// BaseXIBCarouselPage. The expected "RecordingPage" also shows that the enclosing namespaces are
// left out.
class RecordingPage : public BaseXIBCarouselPage {};

using ShellBases = test::ShellScreenTest;

TEST_F(ShellBases, ACustomTransitionAnswersItsDurationAndAnimatesByMode) {
    RecordedTransition transition(TransitionMode::present, 0.4);
    EXPECT_EQ(transition.transitionDuration(nullptr), 0.4);
    transition.animateTransition(nullptr);
    // The mode is read at each animateTransition call and not fixed at construction, so changing
    // the field redirects the next call on the same object.
    transition.transitionMode = TransitionMode::dismiss;
    transition.animateTransition(nullptr);
    // ElementsAre checks order and length together, so a hook run twice, or both run for one mode,
    // would fail here.
    EXPECT_THAT(transition.calls, testing::ElementsAre("present", "dismiss"));

    BaseControllerTransition plain(TransitionMode::dismiss, 0.2);
    plain.animateTransition(nullptr); // does nothing in the base
    EXPECT_EQ(plain.transitionDuration(nullptr), 0.2);
}

TEST_F(ShellBases, CellsGoByTheNamesTheirClassesStateAndTheLoadingCellHasItsBorder) {
    EXPECT_EQ(reuseIdentifier<LoadingCell>(), "LoadingCell");
    EXPECT_EQ(reuseIdentifier<BottomMenuCell>(), "BottomMenuCell");
    EXPECT_EQ(reuseIdentifier<RecordingPage>(), "RecordingPage");

    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 390, 600}, ui::TableViewStyle::plain);
    // One string serves as both the layout's name and the reuse identifier. The registration has
    // to come before the dequeue, which asks for the same name as a literal.
    table->registerNib(reuseIdentifier<LoadingCell>(), reuseIdentifier<LoadingCell>());
    // The cast gives null for a missing cell and for one of another class, so the assertion after
    // it covers both.
    auto cell = std::dynamic_pointer_cast<LoadingCell>(table->dequeueReusableCell("LoadingCell"));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->selectionStyle, ui::TableViewCellSelectionStyle::none);
    auto container = cell->containerView.lock();
    ASSERT_TRUE(container);
    EXPECT_EQ(container->layer().borderWidth, 1);
    // 245 / 255 is about 0.96, a very light grey at full opacity.
    EXPECT_EQ(container->layer().borderColor, ui::Color::grey(245.0 / 255.0, 1));

    LoadingCell inCode; // made in code, it loads the same layout into itself
    ASSERT_TRUE(inCode.containerView.lock());
    EXPECT_EQ(inCode.containerView.lock()->layer().borderWidth, 1);
    EXPECT_EQ(inCode.selectionStyle, ui::TableViewCellSelectionStyle::none);
}

class RemoteAnimationsShell : public test::ShellScreenTest {
protected:
    void SetUp() override {
        ShellScreenTest::SetUp();
        // The cache is static and outlives a view. An animation left from an earlier test could be
        // shown without a request, which would upset both the timing and the request count, so it
        // is emptied before and after each test.
        RemoteAnimationView::removeAllCachedAnimations();
        server.route("/light.json", test::Route(200, {}, R"({"fr":30,"ip":0,"op":30,"w":10,"h":10})", "application/json"));
        test::Route slow(200, {}, R"({"fr":30,"ip":0,"op":90,"w":20,"h":20})", "application/json");
        // The delay leaves time to replace the load while it is still under way. It is shorter
        // than the 0.8 s the tests pump for, so the late reply has had its chance to do harm
        // before the check.
        slow.delaySeconds = 0.3;
        server.route("/dark-slow.json", slow);
    }
    void TearDown() override {
        RemoteAnimationView::removeAllCachedAnimations();
        ShellScreenTest::TearDown();
    }
    fnd::URL url(const std::string& path) const { return *fnd::URL::fromString(server.url(path)); }
    // The two files differ in width, so the number tells which one is shown: 10 for light, 20 for
    // the slow one, 0 while nothing is loaded.
    static double width(const RemoteAnimationView& view) {
        auto animation = view.animationView->animation();
        return animation ? animation->size.width : 0;
    }
    // Real time for the loopback replies, the virtual clock for the main queue.
    static void pumpFor(double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            dispatch::TestMode::runUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Picks up what was queued during the last sleep, after the loop's final drain.
        dispatch::TestMode::runUntilIdle();
    }
    // Built with the fixture, before SetUp adds the routes, and new for each test, so requests are
    // counted from none.
    test::LoopbackServer server;
};

TEST_F(RemoteAnimationsShell, TheNewestAppearanceWinsOverASlowerLoadOfTheOlderOne) {
    auto view = std::make_shared<RemoteAnimationView>(ui::Rect{0, 0, 100, 100});
    window->addSubview(view);
    window->setUserInterfaceStyle(ui::UserInterfaceStyle::dark);
    view->configure({url("/light.json"), url("/dark-slow.json")}); // the dark one is slow
    window->setUserInterfaceStyle(ui::UserInterfaceStyle::light);  // and superseded at once
    pumpFor(0.8);
    EXPECT_EQ(width(*view), 10); // the light one, not replaced by the late dark one
    // One request for the dark file shows that its load had really started and then lost. Without
    // this, the width check would also pass if the dark file had never been asked for.
    const auto requests = server.requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/dark-slow.json"; }), 1);
}

TEST_F(RemoteAnimationsShell, TheNewestConfigurationWinsOverASlowerLoadOfTheOlderOne) {
    auto view = std::make_shared<RemoteAnimationView>(ui::Rect{0, 0, 100, 100});
    window->addSubview(view);
    // Both appearances get the same address, so the outcome depends on the order of the two
    // configure calls and not on the window's style.
    view->configure({url("/dark-slow.json"), url("/dark-slow.json")});
    view->configure({url("/light.json"), url("/light.json")});
    pumpFor(0.8);
    EXPECT_EQ(width(*view), 10);
}

} // namespace
} // namespace drovo
