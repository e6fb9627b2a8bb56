// The bottom sheet in a window, on the virtual clock: presentation, height
// following the content, dragging down, the inner list's drag, closing.
#include <gmock/gmock.h>

#include <algorithm>

#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/UIKitTest.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetControllerDelegate.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetControllerTransitionManager.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/RecordingAnalytics.hpp"
#include "Platform/Services/RecordingCrashReporting.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/PanTouch.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

// Content 391 high with a list in its lower part.
class SheetContent : public ui::ViewController, public BottomSheetControllerDelegate {
public:
    // Builds a list that starts at 91 and ends at 391, flush with the bottom of the content. Its
    // 1200 of content in a frame 300 high leaves 900 to scroll, enough for the offset of 200 that
    // the list drag test sets. The list is null until this has run.
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 391});
        list = std::make_shared<ui::ScrollView>(ui::Rect{0, 91, 390, 300});
        list->setContentSize({390, 1200});
        root->addSubview(list);
        setView(root);
    }
    ui::Color topSheetColor() const override { return ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0); }
    // Gives the sheet the list it has to share vertical drags with; the sheet also turns off its
    // bouncing once presented.
    std::shared_ptr<ui::ScrollView> innerScrollView() const override { return list; }
    std::shared_ptr<ui::ScrollView> list;
};

class BottomSheets : public test::UIKitTest {
protected:
    // The recorders go in before any sheet is made, so its log lines and screen events land in
    // them. The base comes first because the window used here is its own.
    void SetUp() override {
        UIKitTest::SetUp();
        services::CrashReporting::setShared(crash);
        services::Analytics::setShared(analytics);
        presenter = std::make_shared<ui::ViewController>();
        window->setRootViewController(presenter);
        content = std::make_shared<SheetContent>();
    }
    // Takes the recorders out of the process-wide slots, so a later test does not write into this
    // one's, and only then lets the base clean up.
    void TearDown() override {
        services::CrashReporting::setShared(nullptr);
        services::Analytics::setShared(nullptr);
        UIKitTest::TearDown();
    }
    void advance(double seconds) { dispatch::TestMode::advance(seconds); }
    // Presents and lets the presentation end.
    std::shared_ptr<BottomSheetController> presentedSheet() {
        // The 0.4 s covers the delay of about 0.05 s and the rise of about 0.3 s which the first
        // test measures, so callers start with a sheet at rest at 446.
        auto sheet = std::make_shared<BottomSheetController>(content);
        presenter->present(sheet, true);
        advance(0.4);
        return sheet;
    }
    // Reads the constraint's constant, which takes its final value as soon as an animation starts.
    // A test can therefore see the target height while the sheet is still moving.
    double height(const BottomSheetController& sheet) const { return sheet.bottomHeightConstraint()->constant(); }
    // Looked up by identifier at each call, so the result belongs to whatever sheet is in the
    // window at that moment.
    std::shared_ptr<ui::View> sheetView() const { return test::UIDriver(window).find("BottomSheetController.sheet"); }
    // A drag of the sheet by the dragger strip, released.
    void dragSheet(double by, bool release = true) {
        // Starts 5 below the sheet's present top edge, within the 21 of the dragger and so clear
        // of the list. The small first move gets the gesture going and does not add to the
        // distance: the height ends up lower by exactly the second move. Without release the touch
        // object is gone on return, yet the sheet stays in its dragging state.
        ui::PanTouch touch(window, {100, sheetView()->frame().minY() + 5});
        touch.move({0, 1});
        touch.move({0, by});
        if (release) touch.release();
    }
    bool logged(const std::string& line) const {
        // The lines are kept in a local so that both iterators come from the same container. The
        // match is on the whole line, not on a part of it.
        auto lines = crash->lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Made with the fixture, before SetUp installs them; each test gets a new fixture and so
    // starts with empty recordings.
    std::shared_ptr<services::RecordingCrashReporting> crash = std::make_shared<services::RecordingCrashReporting>();
    std::shared_ptr<services::RecordingAnalytics> analytics = std::make_shared<services::RecordingAnalytics>();
    std::shared_ptr<ui::ViewController> presenter;
    std::shared_ptr<SheetContent> content;
};

TEST_F(BottomSheets, RisesAfterADelayToTheContentPlusDraggerAndHomeAreaOverAHalfDarkBackdrop) {
    auto sheet = std::make_shared<BottomSheetController>(content);
    bool presented = false;
    presenter->present(sheet, true, [&] { presented = true; });
    // Straight after the call the sheet's view already fills the window; only the height of the
    // sheet inside it is still zero.
    EXPECT_EQ(height(*sheet), 0);
    EXPECT_EQ(sheet->view()->superview(), window);
    EXPECT_EQ(sheet->view()->frame(), window->bounds());
    // The two steps, to 0.049 and to 0.051, close in on a delay of 0.05 s before the rise.
    advance(0.049);
    EXPECT_EQ(height(*sheet), 0);
    advance(0.002);
    EXPECT_EQ(height(*sheet), 446) << "391 of content, 21 of dragger, 34 of home area";
    EXPECT_TRUE(logged("[BottomSheetController] Current Container Height: 446.0 || View: 391.0"));
    // Here too the end is bracketed: not finished at 0.341, finished at 0.351, which makes about
    // 0.3 s of rise after the delay. The completion block and viewAppeared must change together.
    advance(0.29); // 0.341
    EXPECT_FALSE(presented);
    EXPECT_FALSE(sheet->viewAppeared);
    advance(0.01);
    EXPECT_TRUE(presented);
    EXPECT_TRUE(sheet->viewAppeared);
    EXPECT_EQ(sheet->view()->backgroundColor(), ui::Color(0, 0, 0, 0.5));
    // The window is 844 high, so a sheet of 446 resting on its bottom edge starts at 398.
    EXPECT_EQ(sheetView()->frame(), (ui::Rect{0, 844 - 446, 390, 446}));
    EXPECT_FALSE(content->list->bounces);
    EXPECT_EQ(content->view()->superview(), test::UIDriver(window).find("BottomSheetController.container"));
    EXPECT_EQ(test::UIDriver(window).find("BottomSheetController.dragger")->backgroundColor(), content->topSheetColor());
    EXPECT_EQ(test::UIDriver(window).find("BottomSheetController.topView")->accessibilityLabel, "bottom_sheet.close");
    // Stops the test on an empty list, since back() on one is undefined.
    ASSERT_FALSE(analytics->events().empty());
    EXPECT_EQ(analytics->events().back().parameters->at("screen_name"), fnd::Value("bottom_sheet"));
}

TEST_F(BottomSheets, FollowsTheContentAtOnceAndLeavesItsOwnInsetToContentThatCoversIt) {
    auto sheet = presentedSheet();
    // Only the content's frame changes and no time passes, so the sheet has to notice by itself
    // and resize at once: 500 + 21 + 34 = 555.
    content->view()->setFrame({0, 0, 390, 500});
    EXPECT_EQ(height(*sheet), 555);
    EXPECT_EQ(sheetView()->frame().minY(), 844 - 555);
    EXPECT_TRUE(logged("[BottomSheetController] Current Container Height: 555.0 || View: 500.0"));

    // Content that reserves the bottom area itself.
    content->view()->additionalSafeAreaInsets = ui::EdgeInsets{0, 0, 20, 0};
    // With a bottom inset on the content the 34 of home area is left out whole: 412.5 + 21 =
    // 433.5. It is not reduced by the 20 of the inset, which would give 447.5. The half point also
    // shows that heights are not rounded.
    content->view()->setFrame({0, 0, 390, 412.5});
    EXPECT_EQ(height(*sheet), 433.5);
    EXPECT_TRUE(logged("[BottomSheetController] Current Container Height: 433.5 || View: 412.5"));
}

TEST_F(BottomSheets, ReleasedAtFortyPercentItSpringsBackBeyondItClosesAndLeaves) {
    auto sheet = presentedSheet();
    // A fifth of 446 is 89.2, which leaves 356.8. The drag is not released, so the state in
    // between can be looked at.
    dragSheet(0.2 * 446, false);
    EXPECT_NEAR(height(*sheet), 0.8 * 446, 1e-9);
    EXPECT_TRUE(sheet->isPanGestureOnGoing);
    content->view()->setFrame({0, 0, 390, 600}); // ignored while dragging
    EXPECT_NEAR(height(*sheet), 0.8 * 446, 1e-9);
    // Put back while the drag still holds the height, so that the spring back below has 446 as its
    // target again.
    content->view()->setFrame({0, 0, 390, 391});

    // Exactly 0.4 of the height is not enough to close, while the 0.41 further down is: the limit
    // itself counts as a spring back.
    dragSheet(0.4 * 446);
    EXPECT_FALSE(sheet->transitionObject->shouldCompleteTransition);
    // The constant is back at full height with no time passed, while the running animation shows
    // that the movement on screen has only begun.
    EXPECT_EQ(height(*sheet), 446);
    EXPECT_FALSE(sheet->isPanGestureOnGoing);
    EXPECT_EQ(sheet->view()->backgroundColor(), ui::Color(0, 0, 0, 0.5));
    EXPECT_GT(sheet->view()->runningAnimationCount(), 0u);
    advance(0.11);
    EXPECT_EQ(sheet->view()->runningAnimationCount(), 0u) << "the spring back takes 0.1 s";
    EXPECT_EQ(presenter->presentedViewController(), sheet);

    dragSheet(0.41 * 446);
    EXPECT_TRUE(sheet->isDismissing);
    EXPECT_EQ(height(*sheet), 0);
    // Just over 0.3 s is enough for the closing to end, after which the presenter and the window
    // have both let go of the sheet.
    advance(0.31);
    EXPECT_FALSE(presenter->presentedViewController());
    EXPECT_FALSE(sheet->view()->superview());
    // With the test's own reference dropped nothing else may own the sheet. A gesture, transition
    // or content observer holding it strongly would fail here.
    std::weak_ptr<BottomSheetController> weak = sheet;
    sheet.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(BottomSheets, WithTheListScrolledDownTheSheetWaitsForTheListsDrag) {
    auto sheet = presentedSheet();
    content->list->setContentOffset({0, 200});
    // 21 skips the dragger and 150 goes into the content, 59 below the list's start at 91, so the
    // touch lands on the list.
    ui::Point inList{100, sheetView()->frame().minY() + 21 + 150};
    {
        // The block limits the life of this touch, so it is gone before the second one starts at
        // the same point.
        ui::PanTouch touch(window, inList);
        touch.move({0, 1});
        touch.move({0, 150});
        EXPECT_TRUE(touch.isRecognizing(*content->list->panGestureRecognizer()));
        EXPECT_FALSE(touch.isRecognizing(*sheet->panGestureRecognizer));
        touch.release();
    }
    // The drag down by 150 went to the list alone, which is why the sheet's height below is
    // untouched.
    EXPECT_EQ(content->list->contentOffset().y, 50) << "200 less the drag";
    EXPECT_EQ(height(*sheet), 446);

    // At the list's top the same drag moves the sheet.
    content->list->setContentOffset({0, 0});
    // The sheet never moved in the first part, so the same point is still over the list; only the
    // offset differs.
    ui::PanTouch touch(window, inList);
    touch.move({0, 1});
    touch.move({0, 100});
    EXPECT_TRUE(touch.isRecognizing(*sheet->panGestureRecognizer));
    EXPECT_EQ(height(*sheet), 346);
    EXPECT_EQ(content->list->contentOffset().y, 0);
    // 100 of 446 is about 22 %, under the 40 % limit, so letting go brings the sheet back.
    touch.release();
    EXPECT_EQ(height(*sheet), 446);
}

TEST_F(BottomSheets, ACancelledDragSpringsBackAndATapOnTheDimmedAreaCloses) {
    auto sheet = presentedSheet();
    ui::PanTouch touch(window, {100, sheetView()->frame().minY() + 5});
    touch.move({0, 1});
    // 300 is about 67 % of the height and would close the sheet on release, so the return to 446
    // comes from the cancelling, not from the distance.
    touch.move({0, 300});
    touch.cancel();
    EXPECT_EQ(height(*sheet), 446);
    EXPECT_FALSE(sheet->isPanGestureOnGoing);

    auto dimmed = test::UIDriver(window).find("BottomSheetController.topView");
    std::shared_ptr<ui::TapGestureRecognizer> tap;
    for (auto& g : dimmed->gestureRecognizers())
        if (auto t = std::dynamic_pointer_cast<ui::TapGestureRecognizer>(g)) tap = t;
    // Outlasts the 0.1 s of the spring back, so the tap meets a sheet at rest.
    advance(0.2);
    ASSERT_TRUE(tap && tap->tap({10, 10}));
    advance(0.31);
    EXPECT_FALSE(presenter->presentedViewController());
}

TEST_F(BottomSheets, AToastWithoutHostIsShownAboveAPresentedSheet) {
    auto sheet = presentedSheet();
    ToastView::show("Impossibile connettersi al server.", ToastView::ToastType::error);
    // The toast was given no host, so the view on top, here the presented sheet's, has to be found
    // by the toast itself.
    EXPECT_EQ(ToastView::hostView(), sheet->view());
    ToastView::showBanner("Impossibile connettersi al server.", false);
    EXPECT_EQ(ToastView::bannerParentView(), sheet->view());
    advance(4);
}

// A sheet that tells its outcome and closes at once: the toast is still read
// on the screen under it, and then goes as any toast does.
TEST_F(BottomSheets, AToastToldJustBeforeTheSheetClosesStaysOnTheScreenUnderIt) {
    auto sheet = presentedSheet();
    ToastView::show("Penalizzazione aggiunta", ToastView::ToastType::success);
    sheet->dismiss(true);
    // Longer than the closing takes but shorter than the toast's own time, so the toast is looked
    // at with the sheet already gone.
    advance(0.6);
    EXPECT_FALSE(presenter->presentedViewController());
    auto toast = ToastView::currentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(ToastView::hostView(), presenter->view());
    EXPECT_TRUE(toast->window()) << "the toast is on the screen";
    EXPECT_TRUE(toast->isDescendant(presenter->view().get()));
    advance(4);
    // A toast object may still be current after its time; what counts is that it is no longer in a
    // window.
    EXPECT_FALSE(ToastView::currentToast() && ToastView::currentToast()->window()) << "it goes in its own time";

    // The sheet let go of as it closes, the banner with it.
    presentedSheet();
    // No reference to this second sheet is kept, so it may be destroyed as it closes. The banner
    // has to be under the presenter's view by then in order to outlive it.
    ToastView::showBanner("Penalizzazione aggiunta", false, false);
    presenter->presentedViewController()->dismiss(true);
    advance(0.6);
    auto banner = ToastView::currentBanner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(ToastView::bannerParentView(), presenter->view());
    EXPECT_TRUE(banner->window()) << "the banner is on the screen";
    EXPECT_EQ(banner->frame().minY(), presenter->view()->safeAreaInsets().top) << "at rest at the top";
}

} // namespace
} // namespace drovo
