// Observing views (bounds, safe area, scroll offset), touches during
// animations, the arbitration of pans that wait for each other, and the look
// of bar buttons by container.
#include <gmock/gmock.h>

#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PanTouch.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

using testing::ElementsAre;

// The tests drive views, scroll views, gesture recognisers and bar button items directly and
// compare what they report with exact values. The fixtures share the dispatch test mode, so time
// moves when a test advances it and animations can be checked partway through. View streams are
// recorded into vectors, which shows both the values and how often they came. Pan tests send a
// touch into a window holding a list inside a sheet, and a delegate decides whether the two pans
// wait or run together. The bar button tests change class-wide settings and so must reset them
// afterwards.
class ViewObservation : public DispatchTestMode {
protected:
    void TearDown() override {
        // Assigning an empty bag lets go of the one the test filled, which ends its subscriptions
        // before the base fixture is torn down.
        bag = rx::DisposeBag();
        DispatchTestMode::TearDown();
    }
    rx::DisposeBag bag;
};

TEST_F(ViewObservation, BoundsStreamStartsWithTheCurrentBoundsAndFollowsEveryChangeUntilDisposed) {
    auto view = std::make_shared<ui::View>(ui::Rect{10, 10, 100, 50});
    std::vector<ui::Rect> seen;
    // Subscribing delivers the current bounds at once, {0, 0, 100, 50}: the size of the frame with
    // an origin of zero. The later values come from the new height and then from the new bounds
    // origin, while a move of the frame alone adds nothing.
    auto subscription = ui::reactive::bounds(view).subscribe([&](const ui::Rect& r) { seen.push_back(r); });
    view->setFrame({20, 20, 100, 50}); // moved, same bounds
    view->setFrame({20, 20, 100, 80});
    view->setBounds({{0, 30}, {100, 80}});
    EXPECT_THAT(seen, ElementsAre(ui::Rect{0, 0, 100, 50}, ui::Rect{0, 0, 100, 80}, ui::Rect{0, 30, 100, 80}));
    subscription.dispose();
    view->setFrame({0, 0, 10, 10});
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ViewObservation, SafeAreaChangesAreReportedAtTheNextLayoutPassOnlyWhenTheyDiffer) {
    auto window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    window->setSafeAreaInsets({47, 0, 34, 0});
    auto view = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    window->addSubview(view);
    std::vector<ui::EdgeInsets> seen;
    ui::reactive::safeAreaInsets(view).subscribe([&](const ui::EdgeInsets& i) { seen.push_back(i); }).disposed(bag);
    ASSERT_THAT(seen, ElementsAre(ui::EdgeInsets{47, 0, 34, 0}));

    window->layoutIfNeeded();           // unchanged
    view->setFrame({0, 100, 390, 700}); // now clear of the top inset, bottom 44 from the edge
    EXPECT_EQ(seen.size(), 1u) << "nothing before a layout pass";
    // The first pass finds new insets: the view now runs from y 100 to 800, below the 47 band and
    // above the 34 one, which starts at 810. The second pass finds them unchanged and must not
    // report again.
    window->layoutIfNeeded();
    window->layoutIfNeeded();
    EXPECT_THAT(seen, ElementsAre(ui::EdgeInsets{47, 0, 34, 0}, ui::EdgeInsets{0, 0, 0, 0}));
}

TEST_F(ViewObservation, TheSafeAreaHookRunsAtALayoutPassWhenTheInsetsChanged) {
    struct HookedView : ui::View {
        using ui::View::View;
        void safeAreaInsetsDidChange() override { seen.push_back(safeAreaInsets()); }
        std::vector<ui::EdgeInsets> seen;
    };
    auto window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    // Zero insets are set explicitly so that the first layout pass has no change to announce.
    window->setSafeAreaInsets({});
    auto view = std::make_shared<HookedView>(ui::Rect{0, 0, 390, 844});
    window->addSubview(view);
    window->layoutIfNeeded();
    EXPECT_TRUE(view->seen.empty()) << "zero insets from the start";

    window->setSafeAreaInsets({47, 0, 34, 0});
    EXPECT_TRUE(view->seen.empty()) << "nothing before a layout pass";
    window->layoutIfNeeded();
    window->layoutIfNeeded();
    // The view now ends at 800, short of the bottom band at 810, but still starts at 0 under the
    // top one. So the bottom inset drops to 0 and the top stays 47.
    view->setFrame({0, 0, 390, 800}); // clear of the bottom band
    window->layoutIfNeeded();
    EXPECT_THAT(view->seen, ElementsAre(ui::EdgeInsets{47, 0, 34, 0}, ui::EdgeInsets{47, 0, 0, 0}));
}

TEST_F(ViewObservation, ScrollOffsetFeedIsSharedAndLeavesTheDelegateInPlace) {
    struct Delegate : ui::ScrollViewDelegate {
        int scrolls = 0;
        void scrollViewDidScroll(ui::ScrollView&) override { ++scrolls; }
    };
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 100, 100});
    // Content 300 wide in a view 100 wide lets x run from 0 to 200, and the drag below ends at
    // that limit.
    scroll->setContentSize({300, 100});
    auto delegate = std::make_shared<Delegate>();
    // The delegate is set before the streams are subscribed, so its count of 2 at the end shows
    // that subscribing did not take its place.
    scroll->scrollDelegate = delegate;
    std::vector<double> first, second;
    int scrolled = 0;
    ui::reactive::contentOffset(scroll).subscribe([&](const ui::Point& p) { first.push_back(p.x); }).disposed(bag);
    ui::reactive::contentOffset(scroll).subscribe([&](const ui::Point& p) { second.push_back(p.x); }).disposed(bag);
    // Unlike the offset stream, this one has no starting value: two scrolls give a count of 2,
    // while the offset vectors hold three entries.
    ui::reactive::didScroll(scroll).subscribe([&](const rx::Void&) { ++scrolled; }).disposed(bag);
    scroll->setContentOffset({100, 0});
    scroll->setContentOffset({100, 0}); // no scroll
    scroll->drag({200, 0});
    EXPECT_THAT(first, ElementsAre(0, 100, 200));
    EXPECT_EQ(first, second);
    EXPECT_EQ(scrolled, 2);
    EXPECT_EQ(delegate->scrolls, 2);
}

class AnimatedTouches : public DispatchTestMode {};

TEST_F(AnimatedTouches, AnAnimationThatTakesNoTouchesShieldsItsViewsUntilItEnds) {
    auto window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    window->setHidden(false);
    auto box = std::make_shared<ui::View>(ui::Rect{0, 0, 200, 200});
    auto button = std::make_shared<ui::Button>(ui::Rect{10, 10, 50, 30});
    // The button and the tap recogniser raise the same counter. The refused taps add nothing, the
    // two after the first animation make 2, and the last button tap makes 3.
    int taps = 0;
    button->addAction(ui::touchUpInside, [&](ui::Control&) { ++taps; });
    auto tap = std::make_shared<ui::TapGestureRecognizer>([&](ui::GestureRecognizer&) { ++taps; });
    box->addGestureRecognizer(tap);
    box->addSubview(button);
    window->addSubview(box);

    // Delay 0.5, then 0.5: the box takes no touches for the whole second.
    ui::View::animate(0.5, 0.5, ui::animationNone, [&] { box->setAlpha(0.5); });
    EXPECT_FALSE(button->tap());
    EXPECT_FALSE(tap->tap({100, 100}));
    // The point lies inside the button, yet the hit falls through to the window, because the
    // shield covers the box together with its subviews.
    EXPECT_EQ(window->hitTest({20, 20}), window);
    // 0.9 is still inside the second made of delay and duration; the next step goes to 1.1, just
    // past its end.
    dispatch::TestMode::advance(0.9);
    EXPECT_FALSE(button->tap());
    dispatch::TestMode::advance(0.2);
    EXPECT_TRUE(button->tap());
    EXPECT_TRUE(tap->tap({100, 100}));
    EXPECT_EQ(window->hitTest({20, 20}), button);

    // Allowing interaction keeps it touchable; a sibling's animation never shields it.
    ui::View::animate(1.0, 0, ui::animationAllowUserInteraction, [&] { box->setAlpha(0.8); });
    auto sibling = std::make_shared<ui::View>(ui::Rect{300, 300, 10, 10});
    window->addSubview(sibling);
    ui::View::animate(1.0, [&] { sibling->setAlpha(0.2); });
    EXPECT_TRUE(button->tap());
    EXPECT_EQ(taps, 3);
}

// Two pans: an outer one on a sheet and the inner list's own.
class PanArbitration : public DispatchTestMode {
protected:
    // Answers for the sheet's pan. Both answers apply to the list's pan alone, and the two flags
    // let a test switch either behaviour off. The list is held weakly, so the delegate does not
    // keep it alive.
    struct Delegate : ui::GestureRecognizerDelegate {
        std::weak_ptr<ui::ScrollView> list;
        bool simultaneous = true;
        bool waitWhileScrolled = true;
        bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer& other) override {
            return simultaneous && other.view() == list.lock();
        }
        bool shouldRequireFailureOf(ui::GestureRecognizer&, ui::GestureRecognizer& other) override {
            auto l = list.lock();
            // The offset is read at the time of the question, so the same delegate says wait at
            // offset 300 and go ahead at offset 0.
            return waitWhileScrolled && other.view() == l && l->contentOffset().y > 0;
        }
    };
    void SetUp() override {
        DispatchTestMode::SetUp();
        window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
        window->setHidden(false);
        sheet = std::make_shared<ui::View>(ui::Rect{0, 400, 390, 444});
        // Inside the sheet at y 400 the list covers 420 to 820 in the window, so a touch at {100,
        // 600} lands on both. With 1000 points of content in 400 its offset can run from 0 to 600.
        list = std::make_shared<ui::ScrollView>(ui::Rect{0, 20, 390, 400});
        list->setContentSize({390, 1000});
        list->bounces = false;
        sheet->addSubview(list);
        window->addSubview(sheet);
        delegate = std::make_shared<Delegate>();
        delegate->list = list;
        // The callback reaches the recogniser through the fixture, so the recogniser does not hold
        // a shared pointer to itself.
        sheetPan = std::make_shared<ui::PanGestureRecognizer>([this](ui::GestureRecognizer& g) {
            if (g.state() == ui::GestureRecognizer::State::changed) sheetMoves.push_back(sheetPan->translation().y);
        });
        sheetPan->delegate = delegate;
        sheet->addGestureRecognizer(sheetPan);
    }
    // A drag down by 100 points from inside the list.
    void dragDown(ui::PanTouch& touch) {
        // Moves are distances from where the touch began, not steps, so the drag totals 100 and
        // not 110. The first move starts the recognition and the second is the one recorded as a
        // change.
        touch.move({0, 10});
        touch.move({0, 100});
        touch.release();
    }
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::View> sheet;
    std::shared_ptr<ui::ScrollView> list;
    std::shared_ptr<Delegate> delegate;
    std::shared_ptr<ui::PanGestureRecognizer> sheetPan;
    std::vector<double> sheetMoves;
};

TEST_F(PanArbitration, WithTheListScrolledDownTheSheetWaitsAndTheListScrolls) {
    list->setContentOffset({0, 300});
    ui::PanTouch touch(window, {100, 600});
    ASSERT_EQ(touch.participants().size(), 2u);
    EXPECT_EQ(touch.participants()[0], list->panGestureRecognizer()) << "innermost first";
    dragDown(touch);
    // The delegate allows both pans together, but waiting comes first: the list's pan recognises
    // instead of failing, so the sheet's pan does not begin.
    EXPECT_FALSE(touch.isRecognizing(*sheetPan));
    EXPECT_TRUE(sheetMoves.empty());
    // The finger moves down by 100, which takes the offset from 300 to 200.
    EXPECT_EQ(list->contentOffset().y, 200);
}

TEST_F(PanArbitration, AtTheTopOfTheListBothRecogniseTogetherAndOnlyTheSheetMoves) {
    ui::PanTouch touch(window, {100, 600});
    dragDown(touch);
    EXPECT_TRUE(touch.isRecognizing(*sheetPan));
    EXPECT_TRUE(touch.isRecognizing(*list->panGestureRecognizer()));
    EXPECT_THAT(sheetMoves, ElementsAre(100));
    EXPECT_EQ(list->contentOffset().y, 0) << "clamped at the top without bouncing";
}

TEST_F(PanArbitration, WithoutSimultaneityTheFirstToBeginWinsAndAWaiterBeginsOnceTheOtherFails) {
    delegate->simultaneous = false;
    {
        // The list is at its top, so the sheet is not waiting for it. With simultaneity off, the
        // inner pan begins first and shuts the outer one out. The scope ends this touch before the
        // next one starts.
        ui::PanTouch touch(window, {100, 600});
        dragDown(touch);
        EXPECT_TRUE(touch.isRecognizing(*list->panGestureRecognizer()));
        EXPECT_FALSE(touch.isRecognizing(*sheetPan));
    }
    // Content that fits: the list's pan fails, so the sheet, which waits for it, begins.
    list->setContentSize({390, 300});
    // An offset above 0 makes the delegate ask the sheet to wait, so the sheet begins here as a
    // waiter released by a failure.
    list->setContentOffset({0, 50});
    ui::PanTouch touch(window, {100, 600});
    dragDown(touch);
    EXPECT_FALSE(touch.isRecognizing(*list->panGestureRecognizer()));
    EXPECT_TRUE(touch.isRecognizing(*sheetPan));
    // The vector is not cleared between the two touches, so a single entry also shows that the
    // first drag left the sheet still.
    EXPECT_THAT(sheetMoves, ElementsAre(100));
}

TEST_F(PanArbitration, RecognisersOwnAnswersCountAsWellAsTheirDelegates) {
    struct Patient : ui::PanGestureRecognizer {
        std::weak_ptr<ui::GestureRecognizer> waitFor;
        // Compares identity, not kind. Once the awaited recogniser is gone the lock gives null,
        // which equals no recogniser's address.
        bool shouldRequireFailureOf(ui::GestureRecognizer& other) override { return &other == waitFor.lock().get(); }
    };
    auto a = std::make_shared<Patient>();
    auto b = std::make_shared<ui::PanGestureRecognizer>();
    a->waitFor = b;
    EXPECT_TRUE(ui::GestureRecognizer::waitsForFailure(*a, *b));
    // Waiting has a direction: a waiting for b says nothing about b waiting for a.
    EXPECT_FALSE(ui::GestureRecognizer::waitsForFailure(*b, *a));
    struct Mirror : ui::GestureRecognizerDelegate {
        // The same relation asked from the other side: the one to be waited for answers, so
        // setting this delegate on a makes b wait.
        bool shouldBeRequiredToFailBy(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }
    };
    auto mirror = std::make_shared<Mirror>();
    a->delegate = mirror;
    EXPECT_TRUE(ui::GestureRecognizer::waitsForFailure(*b, *a)) << "a says b waits for it";
}

class BarButtonLook : public DispatchTestMode {
protected:
    void TearDown() override {
        // The appearance settings are static and outlive a test, so without the reset the sizes
        // set here would reach later tests.
        ui::BarButtonItemAppearance::reset();
        DispatchTestMode::TearDown();
    }
    // The font size serves as a marker: reading it back tells which setting won.
    static ui::TextAttributes sized(double size) {
        ui::TextAttributes a;
        a.font = ui::Font::system(size);
        return a;
    }
};

// A subclass with nothing added, so that a container can match two class settings at once.
struct SpecialNavigation : ui::NavigationController {
    using ui::NavigationController::NavigationController;
};

TEST_F(BarButtonLook, OwnAttributesWinThenTheInnermostContainerClassThenTheGlobalOne) {
    auto item = std::make_shared<ui::BarButtonItem>();
    auto screen = std::make_shared<ui::ViewController>();
    auto plain = std::make_shared<ui::NavigationController>(screen);
    EXPECT_FALSE(ui::BarButtonItemAppearance::titleTextAttributes(*item, screen.get()));

    ui::BarButtonItemAppearance::setTitleTextAttributes(sized(12));
    ui::BarButtonItemAppearance::setTitleTextAttributesWhenContainedIn<ui::NavigationController>(sized(14));
    ui::BarButtonItemAppearance::setTitleTextAttributesWhenContainedIn<SpecialNavigation>(sized(15));
    ui::BarButtonItemAppearance::setTitleTextAttributesWhenContainedIn<SpecialNavigation>(sized(16)); // replaces
    auto inSpecial = std::make_shared<ui::ViewController>();
    auto special = std::make_shared<SpecialNavigation>(inSpecial);
    auto alone = std::make_shared<ui::ViewController>();
    plain->loadViewIfNeeded(); // a stack adopts its root with its view
    special->loadViewIfNeeded();

    EXPECT_EQ(ui::BarButtonItemAppearance::titleTextAttributes(*item, alone.get())->font->pointSize(), 12);
    EXPECT_EQ(ui::BarButtonItemAppearance::titleTextAttributes(*item, screen.get())->font->pointSize(), 14);
    // The container is a SpecialNavigation and also a NavigationController, yet 16 wins over 14;
    // it is 16 and not 15 because the second setting for a class replaces the first.
    EXPECT_EQ(ui::BarButtonItemAppearance::titleTextAttributes(*item, inSpecial.get())->font->pointSize(), 16);
    // Nothing was set for the disabled state, and the lookup does not fall back on the attributes
    // of the normal one.
    EXPECT_FALSE(ui::BarButtonItemAppearance::titleTextAttributes(*item, inSpecial.get(), ui::controlStateDisabled));
    // Key 0 is the entry a lookup without a state argument finds, so the item's own 20 now beats
    // the container's 16.
    item->titleTextAttributes[0] = sized(20);
    EXPECT_EQ(ui::BarButtonItemAppearance::titleTextAttributes(*item, inSpecial.get())->font->pointSize(), 20);
}

} // namespace
} // namespace drovo::test
