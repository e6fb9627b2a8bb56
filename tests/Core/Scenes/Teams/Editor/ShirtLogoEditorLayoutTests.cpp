// The editors' collection layout at the widths of real phones.
#include <gtest/gtest.h>

#include "Core/Scenes/Teams/Editor/ShirtLogoEditorCollectionLayout.hpp"
#include "Platform/UI/CollectionView.hpp"

namespace drovo::test {
namespace {

TEST(ShirtLogoEditorLayout, SizesItemsForTheSectionAndWidth) {
    using Type = ShirtLogoElementType;
    // The expected values follow from the width less 32 for the insets. At 375 that leaves 343:
    // seven colours take 49 each, 40 plus 9 of spacing; four items of 72 leave 55, or 13.75 each;
    // two sponsors share 343 - 16, or 163.5 each. At 320 seven colours of 40 would leave only 8 in
    // all, so the spacing stays at 8 and the items shrink to 288/7 - 8.
    struct Case {
        Type type;
        double collectionWidth;
        ui::Size item;
        double spacing;
    } cases[] = {
        {Type::color, 375, {40, 40}, 9},
        {Type::color, 320, {288.0 / 7 - 8, 288.0 / 7 - 8}, 8},
        {Type::logoShape, 375, {72, 72}, 13.75},
        {Type::shirtTemplate, 414, {72, 72}, 4.4},
        {Type::shirtSponsor, 375, {163.5, 72}, 16},
    };
    for (const auto& c : cases) {
        auto layout = std::make_shared<ShirtLogoEditorCollectionLayout>();
        // The collection is not named again, but it gives the layout its width and must live until
        // the end of the pass.
        auto collection = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, c.collectionWidth, 500}, layout);
        layout->setSection(c.type);
        layout->prepare();
        EXPECT_NEAR(layout->itemSize.width, c.item.width, 1e-9) << c.collectionWidth;
        EXPECT_NEAR(layout->itemSize.height, c.item.height, 1e-9) << c.collectionWidth;
        EXPECT_NEAR(layout->minimumInteritemSpacing, c.spacing, 1e-9) << c.collectionWidth;
        EXPECT_NEAR(layout->minimumLineSpacing, c.spacing, 1e-9) << c.collectionWidth;
        EXPECT_EQ(layout->sectionInset, (ui::EdgeInsets{16, 16, 16, 16}));
    }
}

TEST(ShirtLogoEditorLayout, ChangingTheSectionInvalidatesOnce) {
    auto layout = std::make_shared<ShirtLogoEditorCollectionLayout>();
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 375, 500}, layout);
    // A first layout pass with the starting section gives the later checks a settled layout.
    collection->layoutIfNeeded();
    layout->prepare();
    // These five types share one section, so moving between them leaves section() the same.
    for (auto type : {ShirtLogoElementType::logoShape, ShirtLogoElementType::logoPattern, ShirtLogoElementType::logoSymbol,
                      ShirtLogoElementType::shirtTemplate, ShirtLogoElementType::shirtBadge}) {
        layout->setSection(type);
        EXPECT_EQ(layout->section(), ShirtLogoEditorCollectionLayout::Section::defaultSection);
    }
    layout->setSection(ShirtLogoElementType::color);
    EXPECT_EQ(layout->section(), ShirtLogoEditorCollectionLayout::Section::colors);
    EXPECT_TRUE(layout->isInvalid());
    collection->layoutIfNeeded();
    EXPECT_FALSE(layout->isInvalid());
    // Choosing the current type again must leave the layout valid, or each repeated tap would cost
    // a new layout pass.
    layout->setSection(ShirtLogoElementType::color);
    EXPECT_FALSE(layout->isInvalid());
}

} // namespace
} // namespace drovo::test
