// The choice chips of the league forms: the row's layout (shared width, or
// the minimum width with the last visible chip cut in half) and the chip's
// two looks.
#include <gtest/gtest.h>

#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCell.hpp"
#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCollectionLayout.hpp"
#include "Core/View/Components/UIKitTest.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo::test {
namespace {

// Supplies `count` chips whatever section is asked for. Cells come from the view's reuse pool, so
// the cell class must be registered under the same name before the first reload.
struct FormPickChips : ui::CollectionViewDataSource {
    int count = 0;
    int numberOfItems(ui::CollectionView&, int) override { return count; }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, ui::IndexPath path) override {
        return view.dequeueReusableCell(OnboardingFormPickCell::typeName, path);
    }
};

class OnboardingFormPickTest : public UIKitTest {
protected:
    // The width of the chips of a row of `count` on a view 375 points wide.
    double chipWidth(int count) {
        // Measures through a real collection view, so the insets, spacing and minimum width are
        // the layout's own and not numbers passed in by the test.
        auto layout = std::make_shared<OnboardingFormPickCollectionLayout>();
        auto row = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 375, 44}, layout);
        row->registerClass<OnboardingFormPickCell>(OnboardingFormPickCell::typeName);
        // The local reference keeps the source alive until the layout has been read.
        auto chips = std::make_shared<FormPickChips>();
        chips->count = count;
        row->setDataSource(chips);
        show(row);
        row->reloadData();
        // Forces the layout now, so the attributes of the first chip exist when they are asked
        // for.
        row->layoutIfNeeded();
        auto attributes = layout->layoutAttributesForItem(ui::IndexPath::forItem(0, 0));
        EXPECT_TRUE(attributes);
        // An expectation and an early return, because gtest's ASSERT macros cannot be used in a
        // function that returns a value.
        if (!attributes) return 0;
        EXPECT_EQ(attributes->frame.size.height, 44);
        EXPECT_EQ(layout->sectionInset.left, 16);
        EXPECT_EQ(layout->minimumLineSpacing, 16);
        EXPECT_EQ(layout->scrollDirection, ui::ScrollDirection::horizontal);
        return attributes->frame.size.width;
    }
};

TEST_F(OnboardingFormPickTest, HalfStepRoundingAlwaysEndsInAHalf) {
    // The result is the nearest number ending in .5, and a whole number, halfway between two of
    // them, goes down: 3.2 gives 3.5, while 3 gives 2.5.
    struct Case {
        double in, out;
    } cases[] = {{3, 2.5}, {3.2, 3.5}, {4.72, 4.5}, {2.75, 2.5}, {2.5, 2.5}, {0.9, 0.5}, {1, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_DOUBLE_EQ(OnboardingFormPickCollectionLayout::halfStepRound(c.in), c.out);
    }
}

TEST_F(OnboardingFormPickTest, ChipsShareTheWidthOrShowTheRowScrolls) {
    // Insets of 16 on both sides and two gaps of 16 leave 311 points, so each of three chips gets
    // 103.67, above the minimum of 60.
    EXPECT_NEAR(chipWidth(3), (375.0 - 32 - 32) / 3, 1e-9);
    EXPECT_NEAR(chipWidth(3), 103.67, 0.005);
    // How many chips of 60 with their gap of 16 fit; one gap is added back because the last chip
    // needs none. 359 / 76 is 4.72, which rounds to 4.5, and the chips widen to 60 * 4.72 / 4.5 =
    // 62.98.
    const double fitting = (375.0 - 32 + 16) / 76;
    EXPECT_NEAR(chipWidth(10), 60 * fitting / 4.5, 1e-9);
    EXPECT_NEAR(chipWidth(10), 62.98, 0.005);
    // A single chip is one spacing narrower than the free width.
    EXPECT_NEAR(chipWidth(1), 375.0 - 32 - 16, 1e-9);
    // No chips gives a width of 0 and no division by the count.
    EXPECT_EQ(OnboardingFormPickCollectionLayout::itemWidth(375, 0, 32, 16, 60), 0);
}

TEST_F(OnboardingFormPickTest, ASelectedChipIsAzulOnPaleAzul) {
    OnboardingFormPickCell cell(ui::Rect{0, 0, 100, 44});
    ASSERT_TRUE(cell.label);
    EXPECT_EQ(cell.contentView()->layer().cornerRadius, 10);
    EXPECT_EQ(cell.label->textAlignment, ui::TextAlignment::center);
    EXPECT_EQ(cell.label->frame(), cell.bounds()) << "the label fills the cell";
    EXPECT_FALSE(cell.hasBeenSelected);
    cell.label->setText("Classico");
    // The look changes only when this is called, so the flag has to be set first and the style
    // applied after it.
    cell.applySelectionStyle();
    const ui::Color grey(113.0 / 255, 118.0 / 255, 130.0 / 255, 1);
    EXPECT_EQ(cell.label->textColor, grey);
    EXPECT_EQ(cell.contentView()->backgroundColor(), ui::Color::white());
    EXPECT_EQ(cell.contentView()->layer().borderColor, grey);
    EXPECT_EQ(cell.contentView()->layer().borderWidth, 1);

    cell.hasBeenSelected = true;
    cell.applySelectionStyle();
    EXPECT_EQ(cell.label->textColor, assetColor("azul"));
    // The pale background is the same azul at an alpha of 0.2, while text and border keep the full
    // colour.
    EXPECT_EQ(cell.contentView()->backgroundColor(), assetColor("azul").withAlpha(0.2));
    EXPECT_EQ(cell.contentView()->layer().borderColor, assetColor("azul"));
}

} // namespace
} // namespace drovo::test
