// The event icons' grid of a line-up row: its rows and height, and the
// mirrored away strip.
#include <gtest/gtest.h>

#include <memory>

#include "Core/Scenes/LiveSerieA/LiveSerieAEventsFlowLayout.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

class LiveEventsLayout : public DispatchTestMode {};

TEST_F(LiveEventsLayout, RowsAndHeightForAHundredPointStrip) {
    auto layout = std::make_shared<LiveSerieAEventsFlowLayout>(LiveSerieAEventsFlowLayout::Direction::leftToRight);
    EXPECT_EQ(layout->numberOfRows(3), 1) << "without a collection view";
    EXPECT_EQ(layout->contentHeight(3), 0);
    // The strip has zero width here. Without a usable width the layout answers one row and no
    // height, whatever the count.
    auto strip = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 0, 40}, layout);
    EXPECT_EQ(layout->numberOfRows(7), 1) << "not laid out yet";
    EXPECT_EQ(layout->contentHeight(7), 0);
    // The layout reads the new width straight away, without another prepare().
    strip->setFrame({0, 0, 100, 40});
    // Six icons fit in 100 points and a row is 18 high: 6 icons need one row, the seventh opens a
    // second for 36, and 13 need three for 54. No icons means no rows.
    const std::tuple<int, int, double> cases[] = {{0, 0, 0}, {6, 1, 18}, {7, 2, 36}, {13, 3, 54}};
    for (const auto& [count, rows, height] : cases) {
        EXPECT_EQ(layout->numberOfRows(count), rows) << count;
        EXPECT_EQ(layout->contentHeight(count), height) << count;
    }
    layout->prepare();
    EXPECT_EQ(strip->transform(), ui::AffineTransform::identity());
}

TEST_F(LiveEventsLayout, TheAwayStripIsMirrored) {
    auto layout = std::make_shared<LiveSerieAEventsFlowLayout>(LiveSerieAEventsFlowLayout::Direction::rightToLeft);
    auto strip = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 100, 40}, layout);
    layout->prepare();
    // A horizontal scale of -1 flips the whole strip, so items laid out from the left appear from
    // the right. prepare() is what applies it.
    EXPECT_EQ(strip->transform(), ui::AffineTransform::scale(-1, 1));
    EXPECT_EQ(LiveSerieAEventsFlowLayout::direction(1), LiveSerieAEventsFlowLayout::Direction::rightToLeft);
    // Only known codes have a direction; for 2 the optional is empty.
    EXPECT_FALSE(LiveSerieAEventsFlowLayout::direction(2));
}

} // namespace
} // namespace drovo::test
