// How tall a player's grid of event icons is at a given width.
#include <gtest/gtest.h>

#include <memory>

#include "Core/Scenes/Shared/MatchDetail/MatchDetailImagesCollectionFlowLayout.hpp"
#include "Platform/UI/CollectionView.hpp"

namespace drovo::test {
namespace {

// Row count and height depend on the width of the collection view that owns the layout. Until one
// is attached, twelve icons count as one row of height 0.
TEST(MatchDetailImagesCollectionFlowLayout, RowsAndHeightAtTheGridsWidth) {
    auto layout = std::make_shared<MatchDetailImagesCollectionFlowLayout>();
    EXPECT_EQ(layout->numberOfRows(12), 1);
    EXPECT_EQ(layout->contentHeight(12), 0);
    auto grid = std::make_shared<ui::CollectionView>(layout);
    grid->setFrame({0, 0, 100, 40});
    // 100 points hold about 5.56 icons a row.
    const std::pair<std::int64_t, double> cases[] = {{5, 20}, {6, 40}, {12, 60}, {0, 20}};
    // Rows round up and take 20 points each, 18 of icon plus 2 of spacing: 12 / 5.56 is 2.16, so
    // three rows and 60. No icons still keep one row's 20.
    for (const auto& [count, height] : cases) EXPECT_EQ(layout->contentHeight(count), height) << count;
    EXPECT_EQ(layout->numberOfRows(6), 2);
    EXPECT_EQ(layout->itemSize.width, 18);
    EXPECT_EQ(layout->minimumLineSpacing, 2);
    // Zero width behaves like no collection view: one row, height 0.
    grid->setFrame({0, 0, 0, 40});
    EXPECT_EQ(layout->numberOfRows(6), 1);
    EXPECT_EQ(layout->contentHeight(6), 0);
    EXPECT_FALSE(layout->flipsHorizontallyInOppositeLayoutDirection());
    EXPECT_TRUE(MatchDetailFlippedImagesCollectionFlowLayout().flipsHorizontallyInOppositeLayoutDirection());
}

} // namespace
} // namespace drovo::test
