// Styled buttons in every control state, the older fixed-look controls,
// loader, context-menu, check-box and sort buttons.
#include <gmock/gmock.h>

#include <cstdio>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Buttons/AzulButton.hpp"
#include "Core/View/Components/Buttons/AzulSegmentedControl.hpp"
#include "Core/View/Components/Buttons/AzureBorderButton.hpp"
#include "Core/View/Components/Buttons/AzureButton.hpp"
#include "Core/View/Components/Buttons/BottomTextButton.hpp"
#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Buttons/CustomButton.hpp"
#include "Core/View/Components/Buttons/LoaderButton.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeButton.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeLoaderWithShadowButton.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Buttons/SortButton.hpp"
#include "Core/View/Components/Buttons/SurfaceLargeButton.hpp"
#include "Core/View/Components/Buttons/SurfaceTwoLargeButton.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Services/RecordingCrashReporting.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/StackView.hpp"
#include "UIKitTest.hpp"

namespace drovo {
namespace {

// The buttons of a layout file, as a screen's layout would place them.
struct ButtonsLayout {
    // The pointers are null until the layout's builder has run. They share ownership with the view
    // tree, so a test can use a button without searching for it.
    std::shared_ptr<PrimaryLargeButton> primary;
    std::shared_ptr<SurfaceLargeButton> surface;
    std::shared_ptr<SurfaceTwoLargeButton> surfaceTwo;
    std::shared_ptr<PrimaryLargeWithShadowButton> shadowed;
    std::shared_ptr<PrimaryLargeLoaderWithShadowButton> shadowedLoader;
    std::shared_ptr<SortButton> sort;
    std::shared_ptr<CheckBoxButton> checkBox;
    std::shared_ptr<CheckBoxButton> borderless;
    std::shared_ptr<BottomTextButton> bottomText;
};

// Starts each test with a full set of buttons made the way a layout file makes them and already
// shown in the window. Tests change these buttons directly, so a state set early in a test is
// still there later in the same test.
class Buttons : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The builder captures this fixture and fills its layout as it runs, so it may run only
        // while the fixture lives. SetUp registers it again for each test with the new fixture.
        ui::LayoutBuilderRegistry::shared().registerNib("ButtonsLayout", [this](ui::NibOwner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 390, 600});
            // The large buttons are 48 points high, so a rounded corner, half the height, comes to
            // the 24 that the state test expects.
            layout.primary = std::make_shared<PrimaryLargeButton>(ui::fromNib, ui::Rect{16, 0, 358, 48});
            layout.surface = std::make_shared<SurfaceLargeButton>(ui::fromNib, ui::Rect{16, 60, 358, 48});
            layout.surfaceTwo = std::make_shared<SurfaceTwoLargeButton>(ui::fromNib, ui::Rect{16, 120, 358, 48});
            layout.shadowed = std::make_shared<PrimaryLargeWithShadowButton>(ui::fromNib, ui::Rect{16, 180, 358, 48});
            layout.shadowedLoader = std::make_shared<PrimaryLargeLoaderWithShadowButton>(ui::fromNib, ui::Rect{16, 240, 358, 48});
            layout.sort = std::make_shared<SortButton>(ui::fromNib, ui::Rect{16, 300, 80, 20});
            layout.sort->setTitle("Nome");
            // The sort button's test expects its tint to be this title colour.
            layout.sort->setTitleColor(ui::Color::red());
            layout.checkBox = std::make_shared<CheckBoxButton>(ui::fromNib, ui::Rect{16, 340, 24, 24});
            layout.borderless = std::make_shared<CheckBoxButton>(ui::fromNib, ui::Rect{56, 340, 24, 24});
            // Turned off inside the builder, as an attribute of the layout would be. The check-box
            // test compares this box with its neighbour, which keeps the default and has a border
            // 2 points wide.
            layout.borderless->shouldShowBorder = false;
            layout.bottomText = std::make_shared<BottomTextButton>(ui::fromNib, ui::Rect{16, 380, 60, 60});
            layout.bottomText->setText("Rosa");
            layout.primary->setTitle("Salva");
            layout.primary->accessibilityIdentifier = "save";
            // The pointers have different types, and a braced list in a range-for needs one
            // element type, hence the conversions to ui::ViewPtr.
            for (ui::ViewPtr v : {ui::ViewPtr(layout.primary), ui::ViewPtr(layout.surface), ui::ViewPtr(layout.surfaceTwo),
                                  ui::ViewPtr(layout.shadowed), ui::ViewPtr(layout.shadowedLoader), ui::ViewPtr(layout.sort),
                                  ui::ViewPtr(layout.checkBox), ui::ViewPtr(layout.borderless), ui::ViewPtr(layout.bottomText)})
                root->addSubview(v);
            return root;
        });
        // Has to follow the registration: this call runs the builder, and the members of layout
        // are set once it returns.
        show(ui::LayoutBuilderRegistry::shared().instantiateNib("ButtonsLayout"));
    }
    ButtonsLayout layout;
};

// The faintness lies in the colour's alpha of 0.15 while the shadow's opacity is 1. That is why a
// button with this shadow is expected to have a layer opacity of 1, not 0.15.
ShadowStyle dropShadow() { return {ui::Color::black().withAlpha(0.15), {0, 4}, 1, std::nullopt, 8}; }

// The rows run in order on shared buttons, so a row starts from the state the previous row for
// that button left behind. Moving, adding or removing a row can change what later ones see:
// "primary enabled again" means something only after "primary disabled".
TEST_F(Buttons, EachStateShowsItsStyleEntryAndStatesWithoutOneKeepTheirLook) {
    auto primary = assetColor("primary");
    auto onPrimary = assetColor("onPrimary");
    // One step of the table: the change is made to the button first, then its look is compared
    // with the three expected values. The text in what names the step in a failure message.
    struct Row {
        const char* what;
        std::shared_ptr<Button> button;
        std::function<void(Button&)> change;
        ui::Color background;
        ui::Color title;
        float shadowOpacity;
    };
    const Row rows[] = {
        {"primary", layout.primary, [](Button&) {}, primary, onPrimary, 0},
        {"primary disabled", layout.primary, [](Button& b) { b.setEnabled(false); }, primary.withAlpha(0.5), onPrimary, 0},
        {"primary enabled again", layout.primary, [](Button& b) { b.setEnabled(true); }, primary, onPrimary, 0},
        {"surface disabled", layout.surface, [](Button& b) { b.setEnabled(false); }, assetColor("surface").withAlpha(0.5),
         assetColor("onSurfaceVariant").withAlpha(0.5), 1},
        {"surface two disabled", layout.surfaceTwo, [](Button& b) { b.setEnabled(false); }, assetColor("surface2"),
         assetColor("onSurface"), 0},
        {"primary highlighted", layout.primary, [](Button& b) { b.setHighlighted(true); }, primary, onPrimary, 0},
        {"primary selected and highlighted (raw 5)", layout.primary,
         [](Button& b) {
             // The row before left the button highlighted, so that is undone first. Disabling then
             // gives the background at half alpha. Selecting, highlighting and enabling lead on to
             // selected plus highlighted, 4 + 1 = 5, which has no entry of its own, so the
             // half-alpha background of the disabled state is still there at the end.
             b.setHighlighted(false);
             b.setEnabled(false);
             b.setSelected(true);
             b.setHighlighted(true);
             b.setEnabled(true);
         },
         primary.withAlpha(0.5), onPrimary, 0},
        {"shadowed disabled", layout.shadowed, [](Button& b) { b.setEnabled(false); }, primary.withAlpha(0.5), onPrimary, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.change(*row.button);
        EXPECT_EQ(row.button->backgroundColor(), row.background);
        EXPECT_EQ(row.button->currentTitleColor(), row.title);
        EXPECT_EQ(row.button->layer().shadowOpacity, row.shadowOpacity);
        EXPECT_EQ(row.button->layer().cornerRadius, 24); // rounded
        EXPECT_EQ(row.button->titleLabel()->font, TextStyle::labelLarge().scaledFont());
    }
    // Confirms that the table really ended in the combined state. The last row works on another
    // button and leaves this one alone.
    EXPECT_EQ(layout.primary->state(), ui::controlStateSelected | ui::controlStateHighlighted);
}

TEST_F(Buttons, LayoutButtonsHoldTheirStylesAndFollowTheTextSize) {
    EXPECT_EQ(layout.primary->style(), ButtonStyle::primaryLarge());
    EXPECT_EQ(layout.shadowed->style(), ButtonStyle::primaryLargeWithShadow());
    // The loader variant has no style of its own: it uses the same one as the plain shadowed
    // button.
    EXPECT_EQ(layout.shadowedLoader->style(), ButtonStyle::primaryLargeWithShadow());
    EXPECT_EQ(layout.shadowed->layer().shadowOffset, (ui::Size{0, 4}));
    EXPECT_EQ(layout.shadowed->layer().shadowColor, ui::Color::black().withAlpha(0.15));
    EXPECT_EQ(ButtonStyle::primaryLargeWithShadow().stateStyles.at(ControlState::disabled()).shadowStyle, dropShadow());
    EXPECT_TRUE(layout.primary->titleLabel()->adjustsFontForContentSizeCategory);
    EXPECT_EQ(ButtonStyle::surfaceTwoLarge(), ButtonStyle::popupSecondary());

    window->setContentSizeCategory(ui::ContentSizeCategory::accessibilityExtraExtraExtraLarge);
    // The 14 point font grows by the ratio 49 / 15, to about 45.7 points. No style is applied
    // again here; the label itself follows the text size, as its flag above says.
    EXPECT_DOUBLE_EQ(layout.primary->titleLabel()->font->pointSize(), 14.0 * 49 / 15); // subheadline curve
    EXPECT_EQ(layout.primary->currentTitle(), "Salva");                                // measured again, same title
    window->setUserInterfaceStyle(ui::UserInterfaceStyle::dark);                       // colours were resolved for light
    EXPECT_EQ(layout.primary->backgroundColor(), assetColor("primary"));
    EXPECT_EQ(layout.primary->backgroundColor()->light(), ui::Color::named("primary").light());
}

// The font is measured when a style entry is applied and then stays as it is, because the label of
// a button built in code does not adjust by itself. A change of text size therefore shows only
// after the next change to a state that has an entry.
TEST_F(Buttons, CodeBuiltButtonFollowsTheTextSizeOnlyWhenItsStyleIsAppliedAgain) {
    auto button = show(std::make_shared<Button>(ButtonStyle::popupPrimary(), ui::Rect{0, 0, 120, 40}));
    EXPECT_FALSE(button->titleLabel()->adjustsFontForContentSizeCategory);
    window->setContentSizeCategory(ui::ContentSizeCategory::extraSmall);
    EXPECT_EQ(button->titleLabel()->font->pointSize(), 14);
    button->setSelected(true); // no selected entry: nothing is applied
    EXPECT_EQ(button->titleLabel()->font->pointSize(), 14);
    // Going back to the normal state applies its entry again, now measured for extraSmall: 14 * 12
    // / 15 = 11.2 points.
    button->setSelected(false);
    EXPECT_DOUBLE_EQ(button->titleLabel()->font->pointSize(), 14.0 * 12 / 15);
}

// Title colours are kept per control state. The first style sets one for the disabled state; the
// second has no disabled entry and so does not replace it. After disabling, the title takes the
// first style's colour while the background is still the second style's, so changing styles does
// not wipe the previous one completely.
TEST_F(Buttons, AnOldDisabledTitleColourSurvivesANewStyleWithoutOne) {
    auto button = std::make_shared<Button>(ButtonStyle::surfaceLarge(), ui::Rect{0, 0, 200, 40});
    button->setStyle(ButtonStyle::popupError());
    button->setEnabled(false);
    EXPECT_EQ(button->currentTitleColor(), assetColor("onSurfaceVariant").withAlpha(0.5));
    EXPECT_EQ(button->backgroundColor(), assetColor("error")); // no disabled entry: the normal look stays
    EXPECT_EQ(button->titleColor(ui::controlStateNormal), assetColor("onPrimary"));
}

TEST_F(Buttons, CornerShapeFollowsTheHeightAtEachLayoutPass) {
    // The height drops from 48 to 30, so the radius goes from 24 to 15. It is worked out during
    // layout, which is why the pass is forced before the check.
    layout.primary->setFrame({16, 0, 358, 30});
    layout.primary->layoutIfNeeded();
    EXPECT_EQ(layout.primary->layer().cornerRadius, 15);
    auto square = std::make_shared<Button>(
        ButtonStyle{CornerRadiusStyle::custom(6), TextStyle::labelLarge(), ButtonStyle::popupPrimary().stateStyles},
        ui::Rect{0, 0, 80, 30});
    // A custom radius does not depend on the height: it is 6 here, where a rounded button 30
    // points high would have 15. It is in place without a layout pass being asked for.
    EXPECT_EQ(square->layer().cornerRadius, 6);
    // Equality looks at the kind of corner as well as the number, so a custom radius of zero is
    // not the same style as none.
    EXPECT_NE(CornerRadiusStyle::custom(0), CornerRadiusStyle::none());
    EXPECT_EQ(CornerRadiusStyle::custom(2.5), CornerRadiusStyle::custom(2.5));
    EXPECT_NE(CornerRadiusStyle::custom(2.5), CornerRadiusStyle::custom(3));
    EXPECT_EQ(CornerRadiusStyle::rounded().radius(18), 9);
}

// Crash reporting whose log lines also reach stderr, where a death test reads them.
class EchoingCrashReporting : public services::RecordingCrashReporting {
public:
    // What the base class records is lost with the child process in which a death test runs its
    // statement. The line is therefore written out first and recorded afterwards.
    void log(const std::string& line) override {
        std::fputs((line + "\n").c_str(), stderr);
        RecordingCrashReporting::log(line);
    }
};

// The button gets no style, neither when it is made nor later, and is then disabled. The reporter
// is replaced inside the death statement, so the replacement happens in the child process and does
// not reach other tests.
TEST(ButtonDeathTest, AButtonWithoutAStyleStopsTheProgram) {
    // In this style the child process starts the test program afresh and runs this test up to the
    // statement, rather than going on from a fork of a process that may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            services::CrashReporting::setShared(std::make_shared<EchoingCrashReporting>());
            auto button = std::make_shared<Button>(ui::fromNib);
            button->setEnabled(false);
        },
        "\\[Button\\] Fatal error: Style should not be null");
}

TEST_F(Buttons, SortButtonCyclesThroughItsArrows) {
    auto& sort = *layout.sort;
    EXPECT_EQ(sort.currentState, SortButton::SortingState::wild);
    EXPECT_EQ(sort.titleLabel()->font, ui::Font::named("Lato-Bold", 12));
    EXPECT_EQ(sort.tintColor(), ui::Color::red());
    EXPECT_EQ(sort.imageEdgeInsets, (ui::EdgeInsets{0, 0, 0, 4}));
    // The states in the order toggle() reaches them from the initial wild state. A null name means
    // that the button shows no arrow.
    const std::pair<SortButton::SortingState, const char*> cycle[] = {
        {SortButton::SortingState::ascending, "sort_arrow_ascending"},
        {SortButton::SortingState::descending, "sort_arrow_descending"},
        {SortButton::SortingState::wild, nullptr},
    };
    // The second round proves that the cycle closes: after wild the next toggle gives ascending
    // again.
    for (int round = 0; round < 2; ++round)
        for (const auto& [state, image] : cycle) {
            sort.toggle();
            EXPECT_EQ(sort.currentState, state);
            // The name is read only where an image is expected, since the wild state has none to
            // ask.
            if (image) {
                EXPECT_EQ(sort.currentImage()->name(), image);
            } else {
                EXPECT_EQ(sort.currentImage(), nullptr);
            }
        }
}

TEST_F(Buttons, LoaderButtonSpinsDisabledUntilItsOwnerEnablesIt) {
    auto loader = show(std::make_shared<LoaderButton>(ButtonStyle::primaryLarge(), ui::Rect{0, 0, 200, 48}));
    auto spinner = loader->activityindicator();
    EXPECT_EQ(spinner->superview(), loader);
    EXPECT_EQ(spinner->color, ui::Color::white());
    EXPECT_TRUE(spinner->isHidden());
    // Gives the button an image, so that there is something to see fading to alpha 0 when loading
    // starts.
    loader->setImage(ui::Image::named("Chiudi"));
    rx::PublishRelay<bool> loading;
    auto subscription = loading.asObservable().bind(isLoadingBinder(loader));
    loading.accept(true);
    // The same value is sent twice on purpose: a repeated start must not add a second spinner,
    // which the count of subviews below checks.
    loading.accept(true);
    // Runs whatever the two sends have queued before the button's state is read.
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(loader->isLoading());
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_FALSE(spinner->isHidden());
    EXPECT_EQ(loader->imageView()->alpha(), 0);
    EXPECT_FALSE(loader->isEnabled());
    EXPECT_EQ(loader->backgroundColor(), assetColor("primary").withAlpha(0.5));
    EXPECT_EQ(std::count(loader->subviews().begin(), loader->subviews().end(), spinner), 1);
    // Ending the load takes back the spinner and nothing else. The button remains disabled and its
    // image remains at alpha 0, so code that uses it has to restore both if it wants them.
    loading.accept(false);
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_TRUE(spinner->isHidden());
    EXPECT_FALSE(loader->isEnabled()); // the owner enables it
    EXPECT_EQ(loader->imageView()->alpha(), 0);
    subscription.dispose();
}

// The spinner sits 8 points before the title, centred on the button's
// height, wherever the button's layout puts the title (and follows it).
TEST_F(Buttons, LoaderButtonsSpinnerEndsEightPointsBeforeItsTitle) {
    auto loader = show(std::make_shared<LoaderButton>(ButtonStyle::primaryLarge(), ui::Rect{0, 0, 200, 48}));
    loader->setTitle("Avanti");
    loader->setLoading(true);
    auto spinner = loader->activityindicator();
    auto title = loader->titleLabel();
    // The longer second text moves the title's left edge, so a spinner placed just once would fail
    // the second pass. The button is 200 by 48, hence the expected middles of 100 across and 24
    // down.
    for (const char* text : {"Avanti", "Salva le modifiche"}) {
        SCOPED_TRACE(text);
        loader->setTitle(text);
        // Frames change only in a layout pass, so one is forced after the new title and before
        // measuring.
        loader->window()->layoutIfNeeded();
        // A title without width would let the distance below hold without proving anything, so the
        // test stops here.
        ASSERT_GT(title->frame().width(), 0);
        EXPECT_NEAR(title->frame().midX(), 100, 0.5) << "the title centred by the button";
        EXPECT_GT(spinner->frame().width(), 0);
        EXPECT_NEAR(spinner->frame().maxX(), title->frame().minX() - 8, 1e-6);
        EXPECT_NEAR(spinner->frame().midY(), 24, 1e-6);
    }
}

// Notes during the call itself whether an animation block is open. Asked after the call, the
// answer would be lost, because the block has ended by then.
class RecordingContextDelegate : public ContextMenuTappedDelegate {
public:
    std::vector<std::pair<bool, bool>> calls; // isEnding, inside an animation
    void contextMenuChanged(bool isEnding) override { calls.emplace_back(isEnding, ui::View::isInsideAnimation()); }
};

TEST_F(Buttons, CustomButtonTellsItsDelegateInsideAnAnimation) {
    auto button = show(std::make_shared<CustomButton>(ui::Rect{0, 0, 40, 40}));
    auto delegate = std::make_shared<RecordingContextDelegate>();
    button->contextDelegate = delegate;
    ASSERT_TRUE(button->showContextMenu());
    button->dismissContextMenu();
    // Two calls are expected in this order: showing reports false and dismissing reports true,
    // both from inside an animation.
    EXPECT_THAT(delegate->calls, testing::ElementsAre(std::pair{false, true}, std::pair{true, true}));
    // The button does not own its delegate. Dropping the test's pointer destroys it, so whoever
    // sets a delegate must keep it alive for as long as it should be told.
    delegate.reset();
    EXPECT_TRUE(button->showContextMenu()); // no delegate any more: the menu still shows and ends
    button->dismissContextMenu();
    EXPECT_FALSE(button->isContextMenuVisible());
}

// The box leaves toggling to the code that uses it: setChecked() changes the state and the image,
// while a tap changes neither.
TEST_F(Buttons, CheckBoxShowsItsImagesAndItsBorderOnlyWhenAsked) {
    auto& box = *layout.checkBox;
    EXPECT_EQ(box.layer().borderWidth, 2);
    EXPECT_EQ(box.layer().borderColor, ui::Color(153 / 255.0, 164 / 255.0, 182 / 255.0));
    EXPECT_EQ(layout.borderless->layer().borderWidth, 0);
    EXPECT_EQ(box.currentImage(), nullptr);
    box.setChecked(true);
    EXPECT_EQ(box.currentImage()->name(), "Chiudi");
    box.tap(); // tapping does not toggle
    EXPECT_TRUE(box.isChecked());
    box.setChecked(false);
    EXPECT_EQ(box.currentImage(), nullptr); // no unchecked image
    auto coded = std::make_shared<CheckBoxButton>();
    EXPECT_EQ(coded->layer().borderWidth, 0); // the border comes with the layout file only
}

TEST_F(Buttons, OlderControlsKeepTheirFixedLooks) {
    // One azure serves as fill and shadow of the first button and as border and title of the
    // bordered one.
    auto azure = ui::Color(0, 170 / 255.0, 229 / 255.0);
    auto azureButton = std::make_shared<AzureButton>();
    EXPECT_EQ(azureButton->layer().cornerRadius, 8);
    EXPECT_EQ(azureButton->backgroundColor(), azure);
    EXPECT_EQ(azureButton->layer().shadowColor, azure);
    // 0.7 has no exact binary form, so the opacity is compared as a float with a small tolerance
    // instead of exactly.
    EXPECT_FLOAT_EQ(static_cast<float>(azureButton->layer().shadowOpacity), 0.7f);

    auto azul = std::make_shared<AzulButton>();
    EXPECT_EQ(azul->backgroundColor(), assetColor("azul"));
    EXPECT_EQ(azul->titleLabel()->font, ui::Font::named("Lato-SemiBold", 16));
    // The two greys below belong to the disabled state; before this call the button has its normal
    // fill.
    azul->setEnabled(false);
    EXPECT_EQ(azul->backgroundColor(), ui::Color(236 / 255.0, 241 / 255.0, 248 / 255.0));
    EXPECT_EQ(azul->currentTitleColor(), ui::Color(163 / 255.0, 179 / 255.0, 204 / 255.0));

    auto border = std::make_shared<AzureBorderButton>(ui::fromNib);
    EXPECT_EQ(border->layer().borderColor, azure);
    EXPECT_EQ(border->layer().borderWidth, 1);
    EXPECT_EQ(border->currentTitleColor(), azure);
    EXPECT_EQ(border->layer().shadowRadius, 1.5);

    AzulSegmentedControl segments({"Classica", "Velandra"});
    EXPECT_EQ(segments.selectedSegmentTintColor, assetColor("azul"));
    EXPECT_EQ(segments.tintColor(), assetColor("iceBlueTwo"));
    EXPECT_EQ(segments.titleTextAttributes(ui::controlStateSelected)->foregroundColor, ui::Color::white());
    EXPECT_EQ(segments.titleTextAttributes(ui::controlStateNormal)->font, ui::Font::named("Lato-SemiBold", 14));
}

TEST_F(Buttons, BottomTextButtonHighlightsAndCountsATouchEndingOutside) {
    auto& bottom = *layout.bottomText;
    auto grey = ui::Color(143 / 255.0, 156 / 255.0, 179 / 255.0);
    EXPECT_EQ(bottom.textLabel()->text(), "Rosa");
    EXPECT_EQ(bottom.textLabel()->textColor, grey);
    EXPECT_EQ(bottom.stackView()->spacing, 8);
    int insideTaps = 0, outside = 0;
    bottom.addAction(ui::touchUpInside, [&](ui::Control&) { ++insideTaps; });
    bottom.addAction(ui::touchUpOutside, [&](ui::Control&) { ++outside; });
    bottom.setHighlighted(true);
    EXPECT_EQ(bottom.textLabel()->textColor, assetColor("azul"));
    EXPECT_EQ(bottom.imageView()->tintColor(), assetColor("azul"));
    // The point is in the control's own coordinates, and the control measures 60 by 60, so (200,
    // 200) lies outside. Such a touch sends touchUpOutside and touchUpInside as well, so an action
    // for touches inside also runs when the finger has slid off.
    ASSERT_TRUE(bottom.endTouch({200, 200}));
    EXPECT_EQ(insideTaps, 1);
    EXPECT_EQ(outside, 1);
    ASSERT_TRUE(bottom.endTouch({10, 10}));
    EXPECT_EQ(insideTaps, 2); // once per touch
    // The highlight was set by hand above and nothing here clears it explicitly: ending the touch
    // brings the grey back.
    EXPECT_EQ(bottom.textLabel()->textColor, grey);

    auto coded = std::make_shared<BottomTextButton>(ui::Rect{0, 0, 60, 60});
    EXPECT_NE(coded->textLabel()->textColor, grey); // no highlight colours before the first highlight
    coded->setSpacing(4);
    EXPECT_EQ(coded->stackView()->spacing, 4);
}

// Its image stands above its text; without one the text alone fills the
// control, with no empty band where an image would be.
TEST_F(Buttons, BottomTextButtonKeepsNoBandForAnImageItHasNot) {
    auto button = std::make_shared<BottomTextButton>(ui::Rect{0, 0, 100, 56});
    button->setText("Maglia");
    show(button);
    // The frames are measured after a layout pass, so a pass follows each change of image below as
    // well.
    button->layoutIfNeeded();
    EXPECT_TRUE(button->imageView()->isHidden());
    EXPECT_NEAR(button->textLabel()->frame().height(), 56, 0.5) << "the text takes the whole control";

    auto pixels = std::make_shared<ui::Bitmap>(8, 8);
    // Image and text now share the 56 points: the image gets some height and the text begins at or
    // below its lower edge.
    button->setImage(ui::Image::withBitmap(pixels));
    button->layoutIfNeeded();
    EXPECT_FALSE(button->imageView()->isHidden());
    EXPECT_GT(button->imageView()->frame().height(), 0);
    EXPECT_GE(button->textLabel()->frame().minY(), button->imageView()->frame().maxY()) << "the image above the text";

    button->setImage(nullptr);
    button->layoutIfNeeded();
    EXPECT_TRUE(button->imageView()->isHidden()) << "an image taken away takes its band along";
    EXPECT_NEAR(button->textLabel()->frame().height(), 56, 0.5);
}

} // namespace
} // namespace drovo
