// The two toasts on the virtual clock: the bottom toast's timing, taps,
// replacement, host and look; the legacy top toast's slide, timer, taps and
// throws; the form field's error button.
#include <gmock/gmock.h>

#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/FormTextField.hpp"
#include "Core/View/Components/LegacyToastView.hpp"
#include "Core/View/Components/ReadableInk.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "UIKitTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

using ToastType = ToastView::ToastType;

// Taps the toast's box where a person would.
bool tapToastBox() {
    auto box = ToastView::currentToast();
    if (!box) return false;
    for (auto& g : box->gestureRecognizers())
        if (auto tap = std::dynamic_pointer_cast<ui::TapGestureRecognizer>(g)) return tap->tap({5, 5});
    return false;
}

std::string toastText() {
    auto box = ToastView::currentToast();
    if (!box) return {};
    auto label = test::UIDriver(box).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; });
    return label.empty() ? std::string() : std::dynamic_pointer_cast<ui::Label>(label.front())->text().value_or("");
}

class Toasts : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
    }
    void advance(double seconds) { dispatch::TestMode::advance(seconds); }
    std::shared_ptr<ui::ViewController> root;
};

TEST_F(Toasts, TakesNoTapWhileSlidingInAndGoesAwayAfterItsTimeCallingTheCompletionOnce) {
    int done = 0;
    ToastView::show("Modifiche salvate", ToastType::success, nullptr, [&] { ++done; });
    ASSERT_TRUE(ToastView::currentToast());
    EXPECT_EQ(ToastView::hostView(), root->view());
    EXPECT_EQ(toastText(), "Modifiche salvate");
    advance(0.5);
    EXPECT_FALSE(tapToastBox()) << "the box takes no touch during the 0.8-second appearance";
    advance(0.31);
    EXPECT_DOUBLE_EQ(ToastView::currentToast()->alpha(), 1);
    advance(2.48); // 3.29 s
    ASSERT_TRUE(ToastView::currentToast());
    EXPECT_EQ(done, 0);
    advance(0.02);
    EXPECT_FALSE(ToastView::currentToast());
    EXPECT_EQ(done, 1);
    advance(5);
    EXPECT_EQ(done, 1);
}

TEST_F(Toasts, ATapDuringTheWaitRemovesItHalfASecondLater) {
    int done = 0;
    ToastView::show("Errore", ToastType::error, nullptr, [&] { ++done; });
    advance(1.0);
    ASSERT_TRUE(tapToastBox());
    advance(0.49);
    EXPECT_TRUE(ToastView::currentToast());
    advance(0.02);
    EXPECT_FALSE(ToastView::currentToast());
    EXPECT_EQ(done, 1);
    advance(4); // the dismissal scheduled at the appearance's end finds nothing to do
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ToastView::currentToast());
}

TEST_F(Toasts, ASecondShowNeverRunsTheFirstCompletionAndGetsItsFullTime) {
    int first = 0, second = 0;
    ToastView::show("Primo", ToastType::error, nullptr, [&] { ++first; });
    advance(1.5);
    ToastView::show("Secondo", ToastType::success, nullptr, [&] { ++second; });
    EXPECT_EQ(toastText(), "Secondo");
    advance(1.85); // the first one's dismissal would have ended at 3.3 s
    ASSERT_TRUE(ToastView::currentToast());
    advance(1.44); // 4.79 s: 3.29 s into the second
    ASSERT_TRUE(ToastView::currentToast());
    advance(0.02);
    EXPECT_FALSE(ToastView::currentToast());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Toasts, KeepsSixteenPointsFromTheSidesAtMost500WideAndRestsTenAboveTheSafeArea) {
    ToastView::show("Un messaggio", ToastType::neutral);
    auto box = ToastView::currentToast();
    auto host = root->view();
    auto constraint = [&](ui::LayoutAttribute attribute, bool toSafeArea = false) -> ui::LayoutConstraintPtr {
        for (auto& c : box->constraints())
            if (c->firstItem() == box && c->firstAttribute() == attribute && c->secondIsSafeArea() == toSafeArea) return c;
        return nullptr;
    };
    auto leading = constraint(ui::LayoutAttribute::leading), trailing = constraint(ui::LayoutAttribute::trailing);
    ASSERT_TRUE(leading && trailing);
    EXPECT_EQ(leading->secondItem(), host);
    EXPECT_EQ(leading->constant(), 16);
    EXPECT_EQ(trailing->constant(), -16);
    EXPECT_EQ(leading->priority, 999);
    EXPECT_EQ(trailing->priority, 999);
    auto width = constraint(ui::LayoutAttribute::width);
    ASSERT_TRUE(width);
    EXPECT_EQ(width->relation(), ui::LayoutRelation::lessThanOrEqual);
    EXPECT_EQ(width->constant(), 500);
    EXPECT_EQ(width->priority, ui::LayoutPriority::required);
    auto start = constraint(ui::LayoutAttribute::bottom);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->constant(), 60);
    EXPECT_EQ(start->priority, 750);
    auto resting = constraint(ui::LayoutAttribute::bottom, true);
    ASSERT_TRUE(resting);
    EXPECT_EQ(resting->constant(), -10);
    EXPECT_TRUE(resting->isActive());
    // On a phone: 16 from each side, the bottom 10 above the 34-point home area.
    EXPECT_EQ(box->frame().minX(), 16);
    EXPECT_EQ(box->frame().width(), 358);
    EXPECT_EQ(box->frame().maxY(), 844 - 34 - 10);

    // On a tablet-wide host: 500 wide, centred.
    auto wide = std::make_shared<ui::View>(ui::Rect{0, 0, 1024, 768});
    window->addSubview(wide);
    ToastView::show("Largo", ToastType::neutral, wide);
    EXPECT_EQ(ToastView::hostView(), wide);
    EXPECT_EQ(box->superview(), wide);
    EXPECT_EQ(box->frame().width(), 500);
    EXPECT_EQ(box->frame().midX(), 512);
    EXPECT_FALSE(host->isDescendant(box.get()) && box->superview() == host);
}

// A list screen passes its table: the toast lies on the screen around the
// list, 16 from each side, not on the list's scrolling content.
TEST_F(Toasts, AListGivenAsHostPutsTheToastOnTheScreenAroundIt) {
    auto list = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 390, 844});
    list->setContentSize({390, 2000});
    root->view()->addSubview(list);
    ToastView::show("Nessun importo da inviare", ToastType::error, list);
    auto box = ToastView::currentToast();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->superview(), root->view());
    EXPECT_EQ(ToastView::hostView(), root->view());
    advance(0.5);
    window->layoutIfNeeded();
    EXPECT_EQ(box->frame().minX(), 16);
    EXPECT_EQ(box->frame().maxX(), 390 - 16);
}

// A long message wraps word by word and the box grows to hold every line:
// nothing of the text is cut.
TEST_F(Toasts, ALongMessageShowsWhole) {
    const std::string message =
        "La formazione non è stata salvata: controlla la connessione e riprova, oppure scrivici che ti aiutiamo noi "
        "a sistemare la squadra prima della giornata";
    ToastView::show(message, ToastType::error);
    auto box = ToastView::currentToast();
    ASSERT_TRUE(box);
    auto label = std::dynamic_pointer_cast<ui::Label>(test::UIDriver(box).findByText(message));
    ASSERT_TRUE(label);
    const auto wrapped = label->textSizeFitting(label->frame().width());
    EXPECT_GE(label->frame().height(), wrapped.height) << "every wrapped line has its place";
    EXPECT_GT(wrapped.height, 2 * label->effectiveFont().pointSize()) << "a message of several lines";
    EXPECT_NEAR(box->frame().height(), label->frame().height() + 32, 1e-9);
}

TEST_F(Toasts, EachKindHasItsLookAndOnlyTheMarketKindsAnIcon) {
    struct Look {
        ToastType type;
        ui::Color background, text;
        bool icon;
        double shadowOpacity;
    };
    const ui::Color pink(250 / 255.0, 233 / 255.0, 225 / 255.0), red(245 / 255.0, 83 / 255.0, 83 / 255.0);
    const Look looks[] = {
        {ToastType::error, pink, red, false, 0},
        {ToastType::neutral, pink, red, false, 0},
        // The success blue, darkened so that its white text reads.
        {ToastType::success, readableShade(ui::Color(0, 170 / 255.0, 229 / 255.0)), ui::Color::white(), false, 0},
        {ToastType::marketsSuccess, assetColor("onBackground"), assetColor("onPrimary"), true, 1},
        {ToastType::marketsError, assetColor("onBackground"), assetColor("onPrimary"), true, 1},
        {ToastType::error, pink, red, false, 0}, // after a market kind: no icon left over
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(static_cast<int>(look.type));
        ToastView::show("Testo", look.type);
        auto box = ToastView::currentToast();
        EXPECT_EQ(box->backgroundColor(), look.background);
        EXPECT_EQ(box->layer().cornerRadius, 10);
        EXPECT_EQ(box->layer().shadowOpacity, look.shadowOpacity);
        auto labels = test::UIDriver(box).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v); });
        ASSERT_EQ(labels.size(), 1u);
        auto label = std::dynamic_pointer_cast<ui::Label>(labels.front());
        EXPECT_EQ(label->textColor, look.text);
        if (look.type == ToastType::success) {
            const auto ink = look.text.light(), ground = look.background.light();
            EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, ground.red, ground.green, ground.blue),
                      ui::minimumTextContrast);
        }
        EXPECT_EQ(label->numberOfLines, 0);
        auto icons = test::UIDriver(box).findAll([](const ui::View& v) {
            auto image = dynamic_cast<const ui::ImageView*>(&v);
            return image && image->image;
        });
        EXPECT_EQ(icons.size(), look.icon ? 1u : 0u);
    }
}

TEST_F(Toasts, WithoutAKeyWindowRootNothingShowsAndTheCompletionNeverRuns) {
    window->setRootViewController(nullptr);
    ToastView::show("Nessuno", ToastType::error);
    advance(1); // let an earlier test's box go
    int done = 0;
    ToastView::show("Nessuno", ToastType::error, nullptr, [&] { ++done; });
    EXPECT_FALSE(ToastView::currentToast() && ToastView::currentToast()->window() == window);
    advance(5);
    EXPECT_EQ(done, 0);
}

TEST_F(Toasts, TheFormFieldsErrorButtonShowsItsMessageAndNothingWithoutOne) {
    auto field = std::make_shared<FormTextField>(ui::Rect{16, 100, 358, 28});
    root->view()->addSubview(field);
    field->setShowsError(true);
    field->setErrorMessage("Campo obbligatorio");
    field->setIsValid(false);
    ASSERT_FALSE(field->errorButton()->isHidden());
    ASSERT_TRUE(field->errorButton()->tap());
    EXPECT_EQ(toastText(), "Campo obbligatorio");
    EXPECT_EQ(ToastView::hostView(), root->view());
    advance(4);
    ASSERT_FALSE(ToastView::currentToast());

    field->setErrorMessage(std::nullopt);
    field->errorButton()->sendActions(ui::touchUpInside);
    EXPECT_FALSE(ToastView::currentToast());
}

class LegacyToasts : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
    }
    void TearDown() override {
        dispatch::TestMode::advance(10); // whatever is left ends
        UIKitTest::TearDown();
    }
    std::shared_ptr<ui::PanGestureRecognizer> pan(LegacyToastView& toast) {
        for (auto& g : toast.gestureRecognizers())
            if (auto p = std::dynamic_pointer_cast<ui::PanGestureRecognizer>(g)) return p;
        return nullptr;
    }
    std::shared_ptr<ui::ViewController> root;
};

TEST_F(LegacyToasts, SlidesInBelowTheSafeAreaTopAndHidesThreeSecondsLater) {
    int done = 0;
    std::weak_ptr<ui::View> parentAtCompletion;
    LegacyToastView::show("Invito inviato", true, false, nullptr, [&] {
        ++done;
        parentAtCompletion = LegacyToastView::currentToast()->superview();
    });
    auto toast = LegacyToastView::currentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(LegacyToastView::currentParentView(), root->view());
    EXPECT_EQ(toast->descriptionLabel.lock()->text(), "Invito inviato");
    EXPECT_EQ(toast->frame().width(), 390);
    EXPECT_EQ(toast->frame().minY(), 47);
    EXPECT_EQ(LegacyToastView::topConstraint()->constant(), 0);
    EXPECT_TRUE(LegacyToastView::topConstraint()->secondIsSafeArea());
    EXPECT_EQ(toast->containerView.lock()->backgroundColor(), ui::Color(61 / 255.0, 179 / 255.0, 158 / 255.0));
    ASSERT_TRUE(toast->imageView.lock()->image);
    EXPECT_EQ(toast->imageView.lock()->image->size(), (ui::Size{24, 24})) << "the \"Ok\" icon redrawn";
    dispatch::TestMode::advance(0.5);
    ASSERT_TRUE(LegacyToastView::hideTimer());
    dispatch::TestMode::advance(2.99);
    EXPECT_EQ(done, 0);
    dispatch::TestMode::advance(0.02); // the timer: the slide up begins
    EXPECT_EQ(LegacyToastView::topConstraint()->constant(), -200);
    dispatch::TestMode::advance(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(parentAtCompletion.expired()) << "the completion runs before the toast leaves";
    EXPECT_FALSE(toast->superview());
    EXPECT_FALSE(LegacyToastView::currentToast());
    EXPECT_FALSE(LegacyToastView::topConstraint());
}

TEST_F(LegacyToasts, ReleasedAtItsSpeedItGoesBackOrFliesOut) {
    struct Case {
        double velocity;
        double constant; // of the centring constraint after the release
        bool thrown;
    };
    const double screen = 390;
    for (const Case c : {Case{59, 0, false}, Case{60, 2 * screen, true}, Case{-60, 0, false}, Case{-61, -2 * screen, true}}) {
        SCOPED_TRACE(c.velocity);
        int done = 0;
        LegacyToastView::show("Errore", true, true, nullptr, [&] { ++done; });
        auto toast = LegacyToastView::currentToast();
        dispatch::TestMode::advance(0.5);
        auto gesture = pan(*toast);
        ASSERT_TRUE(gesture->touchDown({20, 20}));
        gesture->move({10, 0});
        gesture->move({40, 0});
        EXPECT_EQ(LegacyToastView::centerXConstraint()->constant(), 40) << "it follows the finger";
        EXPECT_EQ(toast->frame().minX(), 40);
        gesture->release({c.velocity, 0});
        EXPECT_EQ(LegacyToastView::centerXConstraint()->constant(), c.constant);
        dispatch::TestMode::advance(0.41);
        EXPECT_EQ(done, c.thrown ? 1 : 0);
        EXPECT_EQ(toast->superview() == nullptr, c.thrown);
        if (!c.thrown) {
            // Back in the centre it waits for its timer (3 s after the slide-in, then 0.5 s up).
            dispatch::TestMode::advance(3.2);
            EXPECT_EQ(done, 1);
            EXPECT_FALSE(toast->superview());
        }
        dispatch::TestMode::advance(5);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(LegacyToasts, TwoQuickShowsLeaveTheSecondOnlyAndATapDuringTheSlideInHidesIt) {
    int first = 0, second = 0;
    LegacyToastView::show("Uno", true, true, nullptr, [&] { ++first; });
    auto one = LegacyToastView::currentToast();
    LegacyToastView::show("Due", true, true, nullptr, [&] { ++second; });
    auto two = LegacyToastView::currentToast();
    EXPECT_NE(one, two);
    EXPECT_FALSE(one->superview());
    EXPECT_EQ(two->superview(), root->view());
    // Its tap's action while sliding in (the slide itself takes no touches):
    // it slides up and no timer follows.
    two->handleTapGesture();
    dispatch::TestMode::advance(0.5);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(two->superview());
    EXPECT_FALSE(LegacyToastView::hideTimer());
    dispatch::TestMode::advance(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(LegacyToasts, WithoutAnimationItIsInPlaceAtOnceAndStillLeavesAfterThreeSeconds) {
    auto host = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 600});
    window->addSubview(host);
    int done = 0;
    LegacyToastView::show("Fatto", false, false, host, [&] { ++done; });
    auto toast = LegacyToastView::currentToast();
    EXPECT_EQ(toast->superview(), host);
    EXPECT_EQ(toast->frame().width(), 320) << "the host's full width";
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(LegacyToastView::hideTimer());
    dispatch::TestMode::advance(3.01);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(toast->superview());
}

TEST_F(LegacyToasts, WithoutAParentOrKeyWindowRootNothingShows) {
    window->setRootViewController(nullptr);
    LegacyToastView::show("Niente");
    EXPECT_FALSE(LegacyToastView::currentToast());
}

} // namespace
} // namespace drovo
