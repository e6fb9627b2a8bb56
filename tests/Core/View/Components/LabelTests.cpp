// The kit's labels: the style's scaled font from the moment they enter a
// view, layout-file labels styled at once, equal styles changing nothing and
// Dynamic Type followed only with the flag on.
#include <gmock/gmock.h>

#include "Core/View/Components/Labels/BodySmall.hpp"
#include "Core/View/Components/Labels/DisplayLargeLabel.hpp"
#include "Core/View/Components/Labels/HeadLineSmall.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/LabelViewModel.hpp"
#include "Core/View/Components/Labels/TitleLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "UIKitTest.hpp"

namespace drovo {
namespace {

using ui::ContentSizeCategory;
using ui::FontWeight;

class Labels : public test::UIKitTest {};

// A plain TEST, as reading the styles needs no window. The table is compared value by value, so
// changing a style's size, weight or curve means changing its row here.
TEST(TextStyles, TheScaleHoldsItsSizesWeightsAndCurves) {
    struct Row {
        // A reference is enough, because the styles are shared objects that outlive the table.
        const TextStyle& style;
        double size;
        FontWeight weight;
        ui::TextStyle curve;
    };
    const Row rows[] = {
        {TextStyle::standard(), 14, FontWeight::regular, ui::TextStyle::body},
        {TextStyle::displayLarge(), 57, FontWeight::regular, ui::TextStyle::largeTitle},
        {TextStyle::displayMedium(), 45, FontWeight::regular, ui::TextStyle::largeTitle},
        {TextStyle::displaySmall(), 36, FontWeight::regular, ui::TextStyle::largeTitle},
        {TextStyle::headlineLarge(), 32, FontWeight::regular, ui::TextStyle::largeTitle},
        {TextStyle::headlineMedium(), 28, FontWeight::regular, ui::TextStyle::title1},
        {TextStyle::headlineSmall(), 24, FontWeight::regular, ui::TextStyle::title2},
        {TextStyle::titleLarge(), 22, FontWeight::regular, ui::TextStyle::title2},
        {TextStyle::titleMedium(), 16, FontWeight::medium, ui::TextStyle::headline},
        {TextStyle::titleSmall(), 14, FontWeight::medium, ui::TextStyle::subheadline},
        {TextStyle::labelLarge(), 14, FontWeight::medium, ui::TextStyle::subheadline},
        {TextStyle::labelMedium(), 12, FontWeight::medium, ui::TextStyle::caption1},
        {TextStyle::labelSmall(), 11, FontWeight::medium, ui::TextStyle::caption2},
        {TextStyle::bodyLarge(), 16, FontWeight::regular, ui::TextStyle::callout},
        {TextStyle::bodyMedium(), 14, FontWeight::regular, ui::TextStyle::footnote},
        {TextStyle::bodySmall(), 12, FontWeight::regular, ui::TextStyle::caption1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style.font.description());
        EXPECT_TRUE(row.style.font.isSystem());
        EXPECT_EQ(row.style.font.pointSize(), row.size);
        EXPECT_EQ(row.style.font.weight(), row.weight);
        EXPECT_EQ(row.style.textStyle, row.curve);
        // Scaling multiplies the base size by the ratio of the curve's size now to its size at the
        // default setting. At the default that ratio is 1, so each size comes back unchanged.
        EXPECT_EQ(row.style.scaledFont().pointSize(), row.size); // the default text size gives the base font
    }
    EXPECT_EQ(&TextStyle::labelLarge(), &TextStyle::labelLarge()); // made once and shared
    EXPECT_EQ(TextStyle::titleSmall(), TextStyle::labelLarge());
    // Equal styles must hash alike, or a hashed container would keep both as separate keys.
    EXPECT_EQ(std::hash<TextStyle>{}(TextStyle::titleSmall()), std::hash<TextStyle>{}(TextStyle::labelLarge()));
    // Both are regular at 14, but one follows the body curve and the other footnote. They would
    // part at another text size, so the curve counts in equality.
    EXPECT_NE(TextStyle::standard(), TextStyle::bodyMedium()); // same font, another curve
}

// A label made in code knows its style from the start but applies it only on entering a view.
// Until then it shows the default system font of 17.
TEST_F(Labels, CodeBuiltLabelKeepsTheDefaultFontUntilItEntersAView) {
    auto label = std::make_shared<TitleMedium>();
    EXPECT_EQ(label->font, ui::Font::system(17));
    EXPECT_FALSE(label->adjustsFontForContentSizeCategory);
    show(label);
    EXPECT_EQ(label->font, TextStyle::titleMedium().scaledFont());
    EXPECT_TRUE(label->adjustsFontForContentSizeCategory);
}

// The base label waits for a view even when it comes from a layout file, while a subclass with its
// own style applies it as soon as it is decoded.
TEST_F(Labels, LayoutFileLabelsStartFromTheStandardStyleAndSubclassesApplyTheirsAtOnce) {
    auto plain = std::make_shared<Label>(ui::fromNib);
    EXPECT_EQ(plain->textStyle(), TextStyle::standard());
    EXPECT_EQ(plain->font, ui::Font::system(17)); // not applied until it enters a view
    show(plain);
    EXPECT_EQ(plain->font->pointSize(), 14);
    EXPECT_EQ(plain->font->weight(), FontWeight::regular);
    EXPECT_EQ(plain->font->scalingStyle(), ui::TextStyle::body);

    auto titled = std::make_shared<TitleMedium>(ui::fromNib);
    EXPECT_EQ(titled->font, TextStyle::titleMedium().scaledFont()); // styled right after decoding
    EXPECT_TRUE(titled->adjustsFontForContentSizeCategory);
}

// Applying a style is skipped when it equals the current one. A font set by hand therefore
// survives, and only a different style overwrites it.
TEST_F(Labels, EqualStylesChangeNothingAndAnotherStyleRestoresTheFont) {
    auto label = show(std::make_shared<LabelLarge>());
    label->font = ui::Font::system(30);             // set by hand
    label->applyTextStyle(TextStyle::titleSmall()); // equal to label large
    label->applyTextStyle(TextStyle::labelLarge());
    EXPECT_EQ(label->font, ui::Font::system(30));
    // Title small and label large are equal, so this cannot tell which of the two is stored; it
    // shows only that the value did not change.
    EXPECT_EQ(label->textStyle(), TextStyle::labelLarge());
    label->applyTextStyle(TextStyle::bodySmall());
    EXPECT_EQ(label->font, TextStyle::bodySmall().scaledFont());
}

TEST_F(Labels, ContentSizeChangesAreFollowedOnlyWithTheFlagOn) {
    auto display = show(std::make_shared<DisplayLargeLabel>());
    auto small = show(std::make_shared<LabelSmall>());
    auto fixed = std::make_shared<BodySmall>();
    // The flag is cleared before the label enters a view, as that is when the style and the
    // system's own flag are applied.
    fixed->adjustsFontForDynamicSize = false;
    show(fixed);
    EXPECT_FALSE(fixed->adjustsFontForContentSizeCategory);

    window->setContentSizeCategory(ContentSizeCategory::accessibilityExtraExtraExtraLarge);
    // The curve goes from 34 at the default to 60 at the largest setting, so 57 grows to about
    // 100.6.
    EXPECT_DOUBLE_EQ(display->font->pointSize(), 57.0 * 60 / 34); // large-title curve
    EXPECT_DOUBLE_EQ(small->font->pointSize(), 11.0 * 40 / 11);   // caption-2 curve
    EXPECT_EQ(fixed->font->pointSize(), 12);                      // scaled once, then kept

    // A new style, applied in the large window, takes the window's size.
    fixed->applyTextStyle(TextStyle::headlineSmall());
    // With the flag off the label ignores later changes, but each newly applied style is still
    // scaled once for the current window: 24 * 56 / 22 is about 61.1.
    EXPECT_DOUBLE_EQ(fixed->font->pointSize(), 24.0 * 56 / 22);
    window->setContentSizeCategory(ContentSizeCategory::large);
    // Back at the default size the fixed label keeps its 61.1, while the display label returns to
    // 57.
    EXPECT_DOUBLE_EQ(fixed->font->pointSize(), 24.0 * 56 / 22);
    EXPECT_EQ(display->font->pointSize(), 57);

    // Two styles on one curve from different bases.
    window->setContentSizeCategory(ContentSizeCategory::extraSmall);
    auto headline = show(std::make_shared<HeadLineSmall>());
    auto title = show(std::make_shared<TitleLarge>());
    // Title 2 shrinks from 22 to 19 here, so the base of 24 gives about 20.7 and the base of 22
    // gives 19. The curve sets the ratio, not the size.
    EXPECT_DOUBLE_EQ(headline->font->pointSize(), 24.0 * 19 / 22);
    EXPECT_DOUBLE_EQ(title->font->pointSize(), 22.0 * 19 / 22);
}

TEST_F(Labels, ConfigureSetsTextColourVisibilityThenStyle) {
    auto label = show(std::make_shared<Label>(TextStyle::standard(), ui::Rect{0, 0, 100, 20}));
    // The fields are given by position: colour, text, hidden, style. The style differs from the
    // label's current one, otherwise applying it would change nothing.
    label->configure({ui::Color::red(), "Classifica", true, TextStyle::titleMedium()});
    EXPECT_EQ(label->text(), "Classifica");
    EXPECT_EQ(label->textColor, ui::Color::red());
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(label->font, TextStyle::titleMedium().scaledFont());
}

// The radius is half the height and is worked out during layout, so a frame change shows only
// after the next pass. A height of 0 gives 0, and 18 gives 9.
TEST_F(Labels, RoundedLabelFollowsItsHeightAtEachLayoutPass) {
    auto label = std::make_shared<Label>(TextStyle::labelSmall(), ui::Rect{0, 0, 40, 0});
    label->isRounded = true;
    show(label);
    EXPECT_EQ(label->layer().cornerRadius, 0);
    label->setFrame({0, 0, 40, 18});
    label->layoutIfNeeded();
    EXPECT_EQ(label->layer().cornerRadius, 9);
    // Turning the flag off stops the updates but does not square the corners: the old 9 stays,
    // where a height of 30 would have given 15.
    label->isRounded = false;
    label->setFrame({0, 0, 40, 30});
    label->layoutIfNeeded();
    EXPECT_EQ(label->layer().cornerRadius, 9);
}

} // namespace
} // namespace drovo
