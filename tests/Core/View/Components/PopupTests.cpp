// The styleable popup: its model's four initialisers and the two ready
// styles, then the popup presented in a window and tapped.
#include <gmock/gmock.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Buttons/Button.hpp"
#include "Core/View/Components/Labels/Label.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"
#include "Core/View/Components/Popups/PopupType.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"
#include "UIKitTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

using PopupButtons = PopupViewModel::PopupButtonsNumber;

ui::AttributedString popupText(const std::string& text) { return ui::AttributedString(text); }

// A double configuration whose completions count into the given places.
PopupDoubleActionConfiguration doubleAction(int* primary, int* secondary,
                                            std::optional<std::string> secondaryTitle = std::string("Annulla")) {
    // The completions hold the raw pointers, so the counters must outlive each model and popup
    // built from this. Both completions are set even when the secondary title is nullopt; the
    // tests for a missing title rely on that.
    return {PopupStyle::destructive(), popupText("Elimina asta"), popupText("L'asta sarà eliminata"), "Elimina",
            std::move(secondaryTitle), [primary] { ++*primary; }, [secondary] { ++*secondary; }};
}

class PopupModels : public test::UIKitTest {};

TEST_F(PopupModels, TheFourInitialisersPutTitlesStylesAndCompletionsOnTheirSides) {
    // One row for each initialiser, with what should land on the left and on the right. The right
    // side is optional because no right button (nullopt, in the single row) differs from a right
    // button with an empty title (the none row).
    struct Expected {
        const char* name;
        std::shared_ptr<PopupViewModel> model;
        std::string left;
        ButtonStyle leftStyle;
        std::optional<std::string> right;
        std::optional<ButtonStyle> rightStyle;
        int leftRuns, rightRuns; // after calling both completions that exist
        PopupButtons number;
    };
    int primary = 0, secondary = 0, single = 0;
    auto& destructive = PopupStyle::destructive();
    PopupSingleActionConfiguration one{PopupStyle::standard(), popupText("T"), popupText("D"), "Ok", [&] { ++single; }};
    PopupNoActionConfiguration none(PopupStyle::standard(), popupText("T"), popupText("D"));
    // The extra Configuration{} argument selects the overload that puts the primary action on the
    // right; without it the same double configuration puts the primary on the left. The models
    // capture the counters declared above, so the rows share them.
    std::vector<Expected> cases{
        {"primary left", std::make_shared<PopupViewModel>(doubleAction(&primary, &secondary)), "Elimina",
         destructive.primaryButtonStyle, "Annulla", destructive.secondaryButtonStyle, 1, 1, PopupButtons::two},
        {"primary right", std::make_shared<PopupViewModel>(PopupViewModel::Configuration{}, doubleAction(&primary, &secondary)),
         "Annulla", destructive.secondaryButtonStyle, "Elimina", destructive.primaryButtonStyle, 1, 1, PopupButtons::two},
        {"single", std::make_shared<PopupViewModel>(one), "Ok", PopupStyle::standard().primaryButtonStyle, std::nullopt,
         std::nullopt, 1, 0, PopupButtons::one},
        {"none", std::make_shared<PopupViewModel>(none), "", PopupStyle::standard().primaryButtonStyle, std::string(),
         PopupStyle::standard().secondaryButtonStyle, 0, 0, PopupButtons::none},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share the counters, so each starts from zero; otherwise the second double row
        // would count the runs of the first.
        primary = secondary = single = 0;
        auto& m = *c.model;
        EXPECT_EQ(m.leftButtonTitle, c.left);
        EXPECT_EQ(m.leftButtonStyle, c.leftStyle);
        EXPECT_EQ(m.rightButtonTitle, c.right);
        EXPECT_EQ(m.rightButtonStyle, c.rightStyle);
        EXPECT_EQ(m.numberOfButtons, c.number);
        EXPECT_EQ(m.cornerRadiusStyle, CornerRadiusStyle::custom(10));
        EXPECT_EQ(m.backgroundColor, assetColor("surface"));
        int leftRuns = 0, rightRuns = 0;
        // The comma keeps the call and the count under one condition: a completion that is not set
        // is skipped, since calling an empty function would throw, and its count stays 0.
        if (m.leftCompletionBlock) m.leftCompletionBlock(), leftRuns = primary + secondary + single;
        // The total after the left call is subtracted from the total after the right one. In a
        // double row the left call makes it 1 and the right call 2, so the right side counts 2 - 1
        // = 1.
        int before = primary + secondary + single;
        if (m.rightCompletionBlock) m.rightCompletionBlock(), rightRuns = primary + secondary + single - before;
        EXPECT_EQ(leftRuns, c.leftRuns);
        EXPECT_EQ(rightRuns, c.rightRuns);
    }
    // Which completion sits where.
    primary = secondary = 0;
    // The sums in the loop show that a completion ran but not which one. With the primary on the
    // right, the left block has to run the secondary action.
    PopupViewModel right(PopupViewModel::Configuration{}, doubleAction(&primary, &secondary));
    right.leftCompletionBlock();
    EXPECT_EQ(secondary, 1);
    EXPECT_EQ(primary, 0);
}

TEST_F(PopupModels, AMissingSecondaryTitleStaysAbsentOnTheRightAndEmptyOnTheLeft) {
    int a = 0, b = 0;
    // Only the title is missing here. The right side keeps its style and completion, and the model
    // still counts two buttons, so the absent title does not remove the button.
    PopupViewModel left(doubleAction(&a, &b, std::nullopt));
    EXPECT_EQ(left.numberOfButtons, PopupButtons::two);
    EXPECT_FALSE(left.rightButtonTitle);
    EXPECT_TRUE(left.rightButtonStyle);
    EXPECT_TRUE(left.rightCompletionBlock);
    PopupViewModel right(PopupViewModel::Configuration{}, doubleAction(&a, &b, std::nullopt));
    // On the left an absent title turns into an empty text, whereas on the right it stays nullopt.
    EXPECT_EQ(right.leftButtonTitle, "");
    EXPECT_EQ(right.numberOfButtons, PopupButtons::two);
}

TEST_F(PopupModels, PopupTypesChooseTheInitialiserAndTheStylesDifferOnlyInThePrimaryButton) {
    int a = 0, b = 0;
    // The popup type wraps a configuration and remembers which initialiser it is for, so the same
    // double action yields "Annulla" or "Elimina" on the left depending on the factory used.
    EXPECT_EQ(PopupViewModel(PopupType::rightPrimary(doubleAction(&a, &b))).leftButtonTitle, "Annulla");
    EXPECT_EQ(PopupViewModel(PopupType::leftPrimary(doubleAction(&a, &b))).leftButtonTitle, "Elimina");
    EXPECT_EQ(PopupViewModel(PopupType::singleButton({PopupStyle::standard(), {}, {}, "Ok", {}})).numberOfButtons,
              PopupButtons::one);
    EXPECT_EQ(PopupViewModel(PopupType::noButton({PopupStyle::standard(), popupText(""), popupText("")})).numberOfButtons,
              PopupButtons::none);

    // These are copies. The destructive style is handed out by reference, so editing it in place
    // below would change it for the tests that run later.
    auto standard = PopupStyle::standard(), destructive = PopupStyle::destructive();
    EXPECT_EQ(standard.primaryButtonStyle, ButtonStyle::popupPrimary());
    EXPECT_EQ(destructive.primaryButtonStyle, ButtonStyle::popupError());
    // Once the primary button style is made equal, comparing the whole styles shows that nothing
    // else they compare was different.
    destructive.primaryButtonStyle = standard.primaryButtonStyle;
    EXPECT_EQ(destructive, standard);
    EXPECT_EQ(standard.titleStyle, TextStyle::titleMedium());
    EXPECT_EQ(standard.descriptionStyle, standard.titleStyle);
}

TEST_F(PopupModels, PlainTextsOfTheNoActionConfigurationAreColouredOverTheirWholeLength) {
    const ui::Color red(1, 0, 0), blue(0, 0, 1);
    PopupNoActionConfiguration c(PopupStyle::standard(), "Titolo", red, "Una descrizione", blue);
    // Checked fatally, as the next lines index the first run. A single run as long as the string
    // means that the colour covers the whole text, with no part left over.
    ASSERT_EQ(c.title.runs.size(), 1u);
    EXPECT_EQ(c.title.runs[0].length, c.title.string.size());
    EXPECT_EQ(c.title.runs[0].attributes.foregroundColor, red);
    EXPECT_EQ(c.description.runs[0].attributes.foregroundColor, blue);
    // Empty texts are accepted and stay empty. The popup without a title uses this case.
    PopupNoActionConfiguration empty(PopupStyle::standard(), "", red, "", blue);
    EXPECT_TRUE(empty.title.string.empty());
    EXPECT_TRUE(empty.description.string.empty());
}

// Puts a plain controller at the window's root and presents popups from it. Transitions run on the
// test clock, so a test has to advance the time before it looks at the result of a presentation or
// a dismissal.
class StyleablePopups : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        presenter = std::make_shared<ui::ViewController>();
        window->setRootViewController(presenter);
    }
    std::shared_ptr<GenericStyleablePopupController> presentPopup(std::shared_ptr<PopupViewModel> model) {
        auto popup = std::make_shared<GenericStyleablePopupController>(std::move(model));
        presenter->present(popup, true);
        // Long enough for the transition to end. The two-button test pins the dismissal down: it
        // is still running at 0.29 and over at 0.31.
        dispatch::TestMode::advance(0.31);
        return popup;
    }
    // Finds the first constraint on the attribute that refers to no other view, that is, a fixed
    // size or limit. Constraints tying the view to a neighbour are passed over, and nullptr comes
    // back when nothing matches.
    static ui::LayoutConstraintPtr constant(const ui::View& view, ui::LayoutAttribute attribute) {
        for (auto& c : view.constraints())
            if (c->firstAttribute() == attribute && !c->secondItem()) return c;
        return nullptr;
    }
    std::shared_ptr<ui::ViewController> presenter;
};

TEST_F(StyleablePopups, TwoButtonsSitApartAndEachRunsItsCompletionOnlyOnceThePopupIsGone) {
    int primary = 0, secondary = 0;
    auto popup = presentPopup(std::make_shared<PopupViewModel>(doubleAction(&primary, &secondary)));
    EXPECT_EQ(popup->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(popup->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
    // Both buttons are dereferenced from here on, so a missing one has to end the test.
    ASSERT_TRUE(popup->leftButton && popup->rightButton);
    EXPECT_EQ(constant(*popup->leftButton, ui::LayoutAttribute::width)->constant(), 140);
    EXPECT_EQ(constant(*popup->rightButton, ui::LayoutAttribute::height)->constant(), 40);
    EXPECT_EQ(popup->rightButton->frame().width(), 140);
    auto buttons = std::dynamic_pointer_cast<ui::StackView>(popup->leftButton->superview());
    // Left button, spacer, right button. The spacer is at least 32 wide and takes up the spare
    // room: the row needs 140 + 32 + 140 = 312 and the box is 358 wide.
    ASSERT_EQ(buttons->arrangedSubviews().size(), 3u);
    auto spacer = constant(*buttons->arrangedSubviews()[1], ui::LayoutAttribute::width);
    EXPECT_EQ(spacer->relation(), ui::LayoutRelation::greaterThanOrEqual);
    EXPECT_EQ(spacer->constant(), 32);
    EXPECT_TRUE(popup->view()->gestureRecognizers().empty()) << "with buttons the backdrop takes no tap";
    EXPECT_EQ(popup->view()->backgroundColor(), ui::Color(0, 0, 0, 0.3));
    EXPECT_EQ(popup->titleBackground->backgroundColor(), assetColor("surface2"));
    EXPECT_EQ(popup->titleLabel->textColor, assetColor("onSurfaceVariant"));
    EXPECT_EQ(popup->descriptionLabel->textColor, ui::Color::black());
    // The box is 32 narrower than the window, here 390 - 32 = 358. That is below its limit of 400,
    // so the limit plays no part at this size.
    EXPECT_EQ(popup->container->frame().width(), 390 - 32);

    test::UIDriver driver(popup->view());
    EXPECT_EQ(driver.text("popup.left"), "Elimina");
    // The right button is the secondary one, because a double configuration passed alone puts the
    // primary on the left.
    ASSERT_TRUE(driver.tap("popup.right"));
    // The two steps bracket the end of the dismissal: at 0.29 the popup is still leaving and the
    // completion must wait, and at 0.29 + 0.02 = 0.31 it has run once.
    dispatch::TestMode::advance(0.29);
    EXPECT_EQ(secondary, 0) << "only after the dismissal";
    dispatch::TestMode::advance(0.02);
    EXPECT_EQ(secondary, 1);
    EXPECT_EQ(primary, 0);
    EXPECT_FALSE(presenter->presentedViewController());
}

TEST_F(StyleablePopups, OneButtonOrAMissingRightStyleShowsTheLeftButtonAlone) {
    // The completion is empty, so the tap below also shows that a button without an action just
    // closes the popup.
    PopupSingleActionConfiguration one{PopupStyle::standard(), popupText("Guida"), popupText("Scarica la guida"), "Ok", {}};
    auto single = presentPopup(std::make_shared<PopupViewModel>(one));
    ASSERT_TRUE(single->leftButton);
    EXPECT_FALSE(single->rightButton);
    EXPECT_EQ(single->leftButton->frame().width(), 140);
    EXPECT_DOUBLE_EQ(single->leftButton->superview()->frame().midX(), single->container->bounds().midX()) << "centred";
    test::UIDriver(single->view()).tap("popup.left");
    // The first popup has to be gone before the same presenter can present the second one.
    dispatch::TestMode::advance(0.31);

    int a = 0, b = 0;
    auto model = std::make_shared<PopupViewModel>(doubleAction(&a, &b));
    // The right title and completion stay set; taking away the style alone is enough to drop the
    // button, and the spacer goes with it.
    model->rightButtonStyle.reset();
    auto noRight = presentPopup(model);
    EXPECT_FALSE(noRight->rightButton);
    auto buttons = std::dynamic_pointer_cast<ui::StackView>(noRight->leftButton->superview());
    EXPECT_EQ(buttons->arrangedSubviews().size(), 1u) << "no spacer";
}

TEST_F(StyleablePopups, WithoutButtonsAnyTapClosesAndAnEmptyTitleKeepsItsBand) {
    auto popup = presentPopup(std::make_shared<PopupViewModel>(
        PopupNoActionConfiguration(PopupStyle::standard(), popupText(""), popupText("Salvataggio in corso"))));
    EXPECT_FALSE(popup->leftButton);
    // The title is empty, yet its band keeps a height of 48, so the box has the same shape with
    // and without a title.
    EXPECT_EQ(popup->titleBackground->frame().height(), 48);
    // The recogniser exists only for a popup without buttons, where a tap is the user's only way
    // to close it. It sits on the whole view, so the box and the backdrop both respond.
    ASSERT_TRUE(popup->tapGestureRecognizer);
    EXPECT_EQ(popup->tapGestureRecognizer->view(), popup->view());
    ASSERT_TRUE(popup->tapGestureRecognizer->tap(popup->container->center())) << "on the box";
    dispatch::TestMode::advance(0.31);
    EXPECT_FALSE(presenter->presentedViewController());
}

TEST_F(StyleablePopups, TheBoxIsNeverWiderThan400) {
    // Wide enough for the limit to matter: the margins alone would allow 1024 - 32 = 992, but the
    // box stops at 400.
    window->setFrame({0, 0, 1024, 768});
    int a = 0, b = 0;
    auto popup = presentPopup(std::make_shared<PopupViewModel>(doubleAction(&a, &b)));
    // Gives the popup the wide bounds and lays it out at once, so that the frames read below
    // belong to this size.
    popup->view()->setFrame(window->bounds());
    popup->layoutViewIfNeeded();
    EXPECT_EQ(popup->container->frame().width(), 400);
    EXPECT_EQ(popup->container->frame().midX(), 512);
    EXPECT_EQ(constant(*popup->container, ui::LayoutAttribute::width)->constant(), 400);
    // The limit is an upper bound and not a fixed width, which is what lets the box shrink to 358
    // in a window 390 wide.
    EXPECT_EQ(constant(*popup->container, ui::LayoutAttribute::width)->relation(), ui::LayoutRelation::lessThanOrEqual);
}

} // namespace
} // namespace drovo
