// The toasts on the virtual clock: the bottom box's timing, taps,
// replacement, host and look; the top banner's slide, timer, taps and
// throws; every style shown through the presenter; the form field's error
// button.
#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Forms/FormTextField.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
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
    // The first tap recognizer decides, and the result is whether it took the touch. False can
    // also mean that there is no box, so a test that expects false has to check first that the box
    // is there.
    for (auto& g : box->gestureRecognizers())
        if (auto tap = std::dynamic_pointer_cast<ui::TapGestureRecognizer>(g)) return tap->tap({5, 5});
    return false;
}

// Reads the first label found inside the box. The result is empty when there is no box, no label
// or no text in it, so comparing it with a message also proves that the box exists.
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
        // A toast shown without a host needs a root controller in the key window. This plain one
        // gives the tests a known view to compare the host with.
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
    // 0.81 seconds in, just past the 0.8-second appearance, so the box is fully opaque.
    advance(0.31);
    EXPECT_DOUBLE_EQ(ToastView::currentToast()->alpha(), 1);
    advance(2.48); // 3.29 s
    ASSERT_TRUE(ToastView::currentToast());
    EXPECT_EQ(done, 0);
    // 3.31 seconds in. The box is gone at 3.3, so the checks at 3.29 and 3.31 hold its end to
    // within a hundredth of a second on either side.
    advance(0.02);
    EXPECT_FALSE(ToastView::currentToast());
    EXPECT_EQ(done, 1);
    advance(5);
    EXPECT_EQ(done, 1);
}

TEST_F(Toasts, ATapDuringTheWaitRemovesItHalfASecondLater) {
    int done = 0;
    ToastView::show("Errore", ToastType::error, nullptr, [&] { ++done; });
    // The tap has to come after the 0.8-second appearance, as the box refuses touches until then,
    // and well before the box would leave by itself at 3.3 seconds.
    advance(1.0);
    ASSERT_TRUE(tapToastBox());
    advance(0.49);
    EXPECT_TRUE(ToastView::currentToast());
    // 0.51 seconds after the tap and 1.51 after the show, far ahead of the untouched end at 3.3.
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
    // At 1.5 seconds the first toast has appeared and is waiting, with its dismissal already
    // scheduled. That pending work must not touch the toast that replaces it.
    advance(1.5);
    ToastView::show("Secondo", ToastType::success, nullptr, [&] { ++second; });
    EXPECT_EQ(toastText(), "Secondo");
    advance(1.85); // the first one's dismissal would have ended at 3.3 s
    ASSERT_TRUE(ToastView::currentToast());
    advance(1.44); // 4.79 s: 3.29 s into the second
    ASSERT_TRUE(ToastView::currentToast());
    // 4.81 seconds in all, which is 3.31 into the second toast. Its 3.3 seconds are counted from
    // its own show at 1.5.
    advance(0.02);
    EXPECT_FALSE(ToastView::currentToast());
    // A replaced toast's completion is dropped, not run early, so a caller can't rely on it being
    // called when another toast may follow.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Toasts, KeepsSixteenPointsFromTheSidesAtMost500WideAndRestsTenAboveTheSafeArea) {
    ToastView::show("Un messaggio", ToastType::neutral);
    auto box = ToastView::currentToast();
    auto host = root->view();
    // Finds a constraint by the box's edge among those the box itself holds. The box has two
    // bottom constraints, one to the host and one to the safe area, and the flag tells them apart.
    // Null when none matches, so callers assert the result before using it.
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
    // The side margins sit just below required so that the 500-point cap can win. On a host 1024
    // wide the margins alone would ask for 1024 - 32 = 992 points, which conflicts with the cap,
    // and they are the ones that give way.
    EXPECT_EQ(leading->priority, 999);
    EXPECT_EQ(trailing->priority, 999);
    auto width = constraint(ui::LayoutAttribute::width);
    ASSERT_TRUE(width);
    EXPECT_EQ(width->relation(), ui::LayoutRelation::lessThanOrEqual);
    EXPECT_EQ(width->constant(), 500);
    EXPECT_EQ(width->priority, ui::LayoutPriority::required);
    // The starting place, 60 points below the host's bottom edge. At priority 750 it can stay
    // installed and yield to the resting constraint once that one is active.
    auto start = constraint(ui::LayoutAttribute::bottom);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->constant(), 60);
    EXPECT_EQ(start->priority, 750);
    auto resting = constraint(ui::LayoutAttribute::bottom, true);
    ASSERT_TRUE(resting);
    EXPECT_EQ(resting->constant(), -10);
    // Active straight after the show, with no time advanced: the layout already holds the final
    // place while the box is still appearing. That is why the frames below can be read at once.
    EXPECT_TRUE(resting->isActive());
    // On a phone: 16 from each side, the bottom 10 above the 34-point home area.
    EXPECT_EQ(box->frame().minX(), 16);
    // 390 - 2 * 16 = 358, which is under 500, so the cap has no effect here.
    EXPECT_EQ(box->frame().width(), 358);
    EXPECT_EQ(box->frame().maxY(), 844 - 34 - 10);

    // On a tablet-wide host: 500 wide, centred.
    auto wide = std::make_shared<ui::View>(ui::Rect{0, 0, 1024, 768});
    window->addSubview(wide);
    ToastView::show("Largo", ToastType::neutral, wide);
    EXPECT_EQ(ToastView::hostView(), wide);
    // The box is reused: the pointer taken before the second show now sits in the new host.
    // Anything kept from an earlier toast therefore describes the latest one.
    EXPECT_EQ(box->superview(), wide);
    EXPECT_EQ(box->frame().width(), 500);
    // The middle of 1024. The 500-point box runs from 262 to 762.
    EXPECT_EQ(box->frame().midX(), 512);
    EXPECT_FALSE(host->isDescendant(box.get()) && box->superview() == host);
}

// A toast without a host is read above whatever covers the screen: the last
// screen presented (the side menu, a popup over it), both the box and the
// banner; a popover's small frame is passed over for what presents it.
TEST_F(Toasts, WithoutAHostBothToastsGoAboveThePresentedScreens) {
    auto panel = std::make_shared<ui::ViewController>();
    panel->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    auto popup = std::make_shared<ui::ViewController>();
    popup->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    auto popover = std::make_shared<ui::ViewController>();
    popover->modalPresentationStyle = ui::ModalPresentationStyle::popover;
    struct Step {
        const char* name;
        std::shared_ptr<ui::ViewController> presenter, presented, host;
    };
    // The order matters, because nothing is dismissed between steps: each one presents on top of
    // the screens left by those before it. In the last step the popover is the topmost screen, yet
    // the host is still the popup.
    const Step steps[] = {{"nothing presented", nullptr, nullptr, root},
                          {"the side menu", root, panel, panel},
                          {"a popup over the menu", panel, popup, popup},
                          {"a popover over the popup", popup, popover, popup}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.presenter) step.presenter->present(step.presented, false);
        advance(0.1);
        ToastView::show("Impossibile connettersi al server.", ToastType::error);
        EXPECT_EQ(ToastView::hostView(), step.host->view());
        EXPECT_EQ(ToastView::currentToast()->superview(), step.host->view());
        // Shown while the box is still up. The box and the banner are tracked apart, each with its
        // own host, so both are checked in the same step.
        ToastView::showBanner("Impossibile connettersi al server.", false);
        EXPECT_EQ(ToastView::bannerParentView(), step.host->view());
        // Long enough for the box, gone at 3.3 seconds, and for the unanimated banner, gone just
        // after 3, so the next step starts with neither on screen.
        advance(4);
    }
}

// A list screen passes its table: the toast lies on the screen around the
// list, 16 from each side, not on the list's scrolling content.
TEST_F(Toasts, AListGivenAsHostPutsTheToastOnTheScreenAroundIt) {
    // The list fills the screen but its content is 2000 points high, so a toast placed inside it
    // would lie on the scrolling content and move with it.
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
    // The height the text needs when wrapped at the width the label really got. Comparing that
    // with the label's frame shows whether any line lost its room.
    const auto wrapped = label->textSizeFitting(label->frame().width());
    EXPECT_GE(label->frame().height(), wrapped.height) << "every wrapped line has its place";
    // Guards the test itself: a text that fitted on one line would pass the height check without
    // proving anything about wrapping.
    EXPECT_GT(wrapped.height, 2 * label->effectiveFont().pointSize()) << "a message of several lines";
    // The box is its label plus 32 points of height in total, so it grows with the text. The
    // tolerance is for floating-point sums.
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
    // The rows run in order without waiting, each show replacing the one before on the same box.
    // The last row depends on this: it follows a market kind, so an icon or shadow that was not
    // cleared would show up there.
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
        // The colour is computed by readableShade, so matching it is not enough. The contrast of
        // the text on its background is measured as well, on the light variant of both colours.
        if (look.type == ToastType::success) {
            const auto ink = look.text.light(), ground = look.background.light();
            EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, ground.red, ground.green, ground.blue),
                      ui::minimumTextContrast);
        }
        // Zero means no limit on the number of lines, which a long message needs in order to wrap
        // in full.
        EXPECT_EQ(label->numberOfLines, 0);
        auto icons = test::UIDriver(box).findAll([](const ui::View& v) {
            auto image = dynamic_cast<const ui::ImageView*>(&v);
            // An image view with no image counts as no icon, so the box may keep an empty one for
            // the kinds without an icon.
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
    // The box may still exist as an object, so the check is that it isn't in this window, not that
    // it is null.
    EXPECT_FALSE(ToastView::currentToast() && ToastView::currentToast()->window() == window);
    advance(5);
    // With nowhere to show it, the message is dropped and its completion with it. This differs
    // from a toast held back by the presenter's rule, whose completion runs at once.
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
    // Past the 3.3 seconds of the first toast. Were it still up, the check after the second press
    // could not tell whether a new one had appeared.
    advance(4);
    ASSERT_FALSE(ToastView::currentToast());

    field->setErrorMessage(std::nullopt);
    // Fires the button's action directly instead of tapping, so the check doesn't depend on the
    // button being able to take a touch once the message is gone.
    field->errorButton()->sendActions(ui::touchUpInside);
    EXPECT_FALSE(ToastView::currentToast());
}

class BannerToasts : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
    }
    // The banner and its timer are held statically by ToastView and outlive a test. They must
    // finish before the base class drops the window and the dispatch mode.
    void TearDown() override {
        dispatch::TestMode::advance(10); // whatever is left ends
        UIKitTest::TearDown();
    }
    std::shared_ptr<ui::PanGestureRecognizer> pan(ToastView::Banner& toast) {
        for (auto& g : toast.gestureRecognizers())
            if (auto p = std::dynamic_pointer_cast<ui::PanGestureRecognizer>(g)) return p;
        return nullptr;
    }
    std::shared_ptr<ui::ViewController> root;
};

// What a person sees of each style shown through the presenter the
// application installs: the box at the bottom or the banner at the top, in
// its colours, on the given host, and the completion once it has gone.
TEST_F(BannerToasts, EveryStyleShowsThroughThePresenterInItsOwnLook) {
    const ui::Color errorRed(245 / 255.0, 83 / 255.0, 83 / 255.0);
    struct Case {
        ToastStyle style;
        bool banner;
        // Empty for the two banner styles. It is read in the box branch alone, and the banner's
        // look is checked through its container's colour instead.
        std::optional<ui::Color> ink; // of the box's text
        bool bannerError;
        bool icon;
    };
    const Case cases[] = {
        {ToastStyle::error, false, errorRed, false, false},
        {ToastStyle::neutral, false, errorRed, false, false},
        {ToastStyle::success, false, ui::Color::white(), false, false},
        {ToastStyle::marketsSuccess, false, assetColor("onPrimary"), false, true},
        {ToastStyle::marketsError, false, assetColor("onPrimary"), false, true},
        {ToastStyle::legacyError, true, std::nullopt, true, false},
        {ToastStyle::legacySuccess, true, std::nullopt, false, false},
    };
    // Not the root view, so that a toast falling back to the default host would fail the host
    // checks.
    auto host = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 600});
    root->view()->addSubview(host);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        int done = 0;
        // Goes through the shared presenter that the fixture installs, so this also covers the
        // mapping from each ToastStyle to a box or a banner.
        ToastPresenter::shared()->showOn("Avviso", c.style, host, [&] { ++done; });
        window->layoutIfNeeded();
        if (c.banner) {
            auto banner = ToastView::currentBanner();
            ASSERT_TRUE(banner);
            EXPECT_FALSE(ToastView::currentToast()) << "the box stays away";
            EXPECT_EQ(banner->superview(), host);
            EXPECT_EQ(banner->isError, c.bannerError);
            auto label = test::UIDriver(window).find("ToastView.Banner.description");
            ASSERT_TRUE(label);
            EXPECT_EQ(std::dynamic_pointer_cast<ui::Label>(label)->text(), "Avviso");
            EXPECT_EQ(banner->containerView.lock()->backgroundColor(), c.bannerError
                                                                           ? ui::Color(225 / 255.0, 88 / 255.0, 77 / 255.0)
                                                                           : ui::Color(61 / 255.0, 179 / 255.0, 158 / 255.0));
        } else {
            auto box = ToastView::currentToast();
            ASSERT_TRUE(box);
            EXPECT_FALSE(ToastView::currentBanner()) << "the banner stays away";
            EXPECT_EQ(ToastView::hostView(), host);
            EXPECT_EQ(toastText(), "Avviso");
            auto labels =
                test::UIDriver(box).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; });
            ASSERT_FALSE(labels.empty());
            EXPECT_EQ(std::dynamic_pointer_cast<ui::Label>(labels.front())->textColor, *c.ink);
            auto icons = test::UIDriver(box).findAll([](const ui::View& v) {
                auto* image = dynamic_cast<const ui::ImageView*>(&v);
                return image && image->image;
            });
            EXPECT_EQ(!icons.empty(), c.icon);
        }
        // Covers both kinds: the box is gone at 3.3 seconds and the animated banner at 4. Each
        // case then starts from an empty screen, without which the checks that the other kind
        // stays away would see leftovers.
        dispatch::TestMode::advance(10);
        EXPECT_FALSE(ToastView::currentToast());
        EXPECT_FALSE(ToastView::currentBanner());
        EXPECT_EQ(done, 1) << "the completion runs once the toast has gone";
    }
}

// A toast the installed rule holds back shows nothing, in any style, and its
// completion runs at once; the others show as ever, and without a rule all do.
TEST_F(BannerToasts, AToastTheRuleHoldsBackShowsNothingAndItsCompletionRunsAtOnce) {
    // The rule is set for all presenters and looks at the text alone, so it applies whatever the
    // style. It stays in force until it is replaced or cleared.
    ToastPresenter::setHoldBack([](const std::string& text) { return text == "Sessione scaduta"; });
    for (auto style : {ToastStyle::error, ToastStyle::neutral, ToastStyle::success, ToastStyle::marketsSuccess,
                       ToastStyle::marketsError, ToastStyle::legacyError, ToastStyle::legacySuccess}) {
        SCOPED_TRACE(static_cast<int>(style));
        int done = 0;
        ToastPresenter::shared()->showOn("Sessione scaduta", style, nullptr, [&] { ++done; });
        // The form without a host or completion has to obey the rule too. It adds nothing to the
        // count, so the expected 1 comes from the call above.
        ToastPresenter::shared()->show("Sessione scaduta", style);
        window->layoutIfNeeded();
        EXPECT_FALSE(ToastView::currentToast());
        EXPECT_FALSE(ToastView::currentBanner());
        EXPECT_EQ(done, 1);
        // Held back means finished, not postponed: after 10 seconds the completion still has run
        // once.
        dispatch::TestMode::advance(10);
        EXPECT_EQ(done, 1);
    }
    ToastPresenter::shared()->show("Salvato", ToastStyle::legacySuccess);
    window->layoutIfNeeded();
    EXPECT_TRUE(ToastView::currentBanner()) << "another text shows";
    dispatch::TestMode::advance(10);

    // Null removes the rule. Besides being checked here, this keeps it from silencing toasts in
    // the tests that run later in the same process.
    ToastPresenter::setHoldBack(nullptr);
    ToastPresenter::shared()->show("Sessione scaduta", ToastStyle::error);
    window->layoutIfNeeded();
    EXPECT_TRUE(ToastView::currentToast()) << "without a rule it shows";
}

TEST_F(BannerToasts, SlidesInBelowTheSafeAreaTopAndHidesThreeSecondsLater) {
    int done = 0;
    std::weak_ptr<ui::View> parentAtCompletion;
    // The first flag asks for the slide and the second for the error look. With the second false
    // the banner is green and carries the "Ok" icon.
    ToastView::showBanner("Invito inviato", true, false, nullptr, [&] {
        ++done;
        // The completion may still use the current banner and its parent: both are there while it
        // runs and are cleared straight after.
        parentAtCompletion = ToastView::currentBanner()->superview();
    });
    auto toast = ToastView::currentBanner();
    ASSERT_TRUE(toast);
    EXPECT_EQ(ToastView::bannerParentView(), root->view());
    EXPECT_EQ(toast->descriptionLabel.lock()->text(), "Invito inviato");
    EXPECT_EQ(toast->frame().width(), 390);
    EXPECT_EQ(toast->frame().minY(), 47);
    // Read before any time has passed: the constraint already has its final value, so the frame
    // shows the resting place, 47 points down at the top of the safe area, while the slide is
    // still running.
    EXPECT_EQ(ToastView::bannerTopConstraint()->constant(), 0);
    EXPECT_TRUE(ToastView::bannerTopConstraint()->secondIsSafeArea());
    EXPECT_EQ(toast->containerView.lock()->backgroundColor(), ui::Color(61 / 255.0, 179 / 255.0, 158 / 255.0));
    ASSERT_TRUE(toast->imageView.lock()->image);
    EXPECT_EQ(toast->imageView.lock()->image->size(), (ui::Size{24, 24})) << "the \"Ok\" icon redrawn";
    // The hide timer is there once the half-second slide has ended, so its 3 seconds run from 0.5,
    // not from the show.
    dispatch::TestMode::advance(0.5);
    ASSERT_TRUE(ToastView::bannerHideTimer());
    dispatch::TestMode::advance(2.99);
    EXPECT_EQ(done, 0);
    // 0.5 + 2.99 + 0.02 = 3.51 seconds, just past the timer's moment at 3.5. The half-second slide
    // up then ends at about 4.
    dispatch::TestMode::advance(0.02); // the timer: the slide up begins
    EXPECT_EQ(ToastView::bannerTopConstraint()->constant(), -200);
    dispatch::TestMode::advance(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(parentAtCompletion.expired()) << "the completion runs before the toast leaves";
    EXPECT_FALSE(toast->superview());
    EXPECT_FALSE(ToastView::currentBanner());
    EXPECT_FALSE(ToastView::bannerTopConstraint());
}

TEST_F(BannerToasts, ReleasedAtItsSpeedItGoesBackOrFliesOut) {
    struct Case {
        double velocity;
        double constant; // of the centring constraint after the release
        bool thrown;
    };
    const double screen = 390;
    // The two sides differ at the limit: 60 to the right already throws, while -60 to the left
    // goes back and it takes -61 to throw. The finger moves 40 to the right in every case, so the
    // release speed alone picks the direction: at -61 the banner flies to -780 although it was
    // dragged to the right.
    for (const Case c : {Case{59, 0, false}, Case{60, 2 * screen, true}, Case{-60, 0, false}, Case{-61, -2 * screen, true}}) {
        SCOPED_TRACE(c.velocity);
        int done = 0;
        ToastView::showBanner("Errore", true, true, nullptr, [&] { ++done; });
        auto toast = ToastView::currentBanner();
        // The slide-in takes no touches, so the drag has to wait until it is over.
        dispatch::TestMode::advance(0.5);
        auto gesture = pan(*toast);
        ASSERT_TRUE(gesture->touchDown({20, 20}));
        gesture->move({10, 0});
        gesture->move({40, 0});
        EXPECT_EQ(ToastView::bannerCenterXConstraint()->constant(), 40) << "it follows the finger";
        EXPECT_EQ(toast->frame().minX(), 40);
        gesture->release({c.velocity, 0});
        EXPECT_EQ(ToastView::bannerCenterXConstraint()->constant(), c.constant);
        // Enough for the flight out to end. A thrown banner completes here, about 3 seconds before
        // its timer would have ended it.
        dispatch::TestMode::advance(0.41);
        EXPECT_EQ(done, c.thrown ? 1 : 0);
        EXPECT_EQ(toast->superview() == nullptr, c.thrown);
        if (!c.thrown) {
            // Back in the centre it waits for its timer (3 s after the slide-in, then 0.5 s up).
            dispatch::TestMode::advance(3.2);
            // 0.5 + 0.41 + 3.2 = 4.11 seconds, just after the usual end at 4.
            EXPECT_EQ(done, 1);
            EXPECT_FALSE(toast->superview());
        }
        // For a thrown banner this passes the time at which its timer would have fired, and the
        // completion must not run again.
        dispatch::TestMode::advance(5);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(BannerToasts, TwoQuickShowsLeaveTheSecondOnlyAndATapDuringTheSlideInHidesIt) {
    int first = 0, second = 0;
    ToastView::showBanner("Uno", true, true, nullptr, [&] { ++first; });
    // Kept so that the first banner can still be examined after the second has taken its place.
    auto one = ToastView::currentBanner();
    ToastView::showBanner("Due", true, true, nullptr, [&] { ++second; });
    auto two = ToastView::currentBanner();
    EXPECT_NE(one, two);
    // The replaced banner leaves its parent at once, with no slide up, so the two never overlap.
    // Its completion is dropped, as the count at the end shows.
    EXPECT_FALSE(one->superview());
    EXPECT_EQ(two->superview(), root->view());
    // Its tap's action while sliding in (the slide itself takes no touches):
    // it slides up and no timer follows.
    two->handleTapGesture();
    dispatch::TestMode::advance(0.5);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(two->superview());
    // The timer normally starts when the slide-in ends. A banner already on its way out must not
    // get one, or it would be hidden a second time.
    EXPECT_FALSE(ToastView::bannerHideTimer());
    dispatch::TestMode::advance(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(BannerToasts, WithoutAnimationItIsInPlaceAtOnceAndStillLeavesAfterThreeSeconds) {
    // Narrower than the window's 390 points, so the width shows which view the banner was laid out
    // in.
    auto host = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 600});
    window->addSubview(host);
    int done = 0;
    ToastView::showBanner("Fatto", false, false, host, [&] { ++done; });
    auto toast = ToastView::currentBanner();
    EXPECT_EQ(toast->superview(), host);
    EXPECT_EQ(toast->frame().width(), 320) << "the host's full width";
    // Lets queued work run first, as the hide timer is looked for after it.
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(ToastView::bannerHideTimer());
    // Without animation there is no half second at either end: the banner is gone right after its
    // 3 seconds, not at 4.
    dispatch::TestMode::advance(3.01);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(toast->superview());
}

TEST_F(BannerToasts, WithoutAParentOrKeyWindowRootNothingShows) {
    // With no parent given and no root to fall back on there is no host, so no banner is created
    // at all.
    window->setRootViewController(nullptr);
    ToastView::showBanner("Niente");
    EXPECT_FALSE(ToastView::currentBanner());
}

} // namespace
} // namespace drovo
