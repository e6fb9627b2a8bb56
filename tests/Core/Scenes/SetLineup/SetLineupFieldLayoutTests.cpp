// The two pitch layouts: line rows, right-to-left short lines, two-row wide
// lines, the Velandra reshaping, the guards and the cache.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Scenes/SetLineup/Editor/SetLineupFieldLayout.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

// Sections of plain cells, as many items as asked.
struct FieldLayoutItems : ui::CollectionViewDataSource {
    // One entry per section, holding that section's item count. {11} is a single section for the
    // whole team, while {1, 3, 4, 3} gives every line a section of its own.
    std::vector<int> counts;
    int numberOfSections(ui::CollectionView&) override { return static_cast<int>(counts.size()); }
    int numberOfItems(ui::CollectionView&, int s) override { return counts[static_cast<std::size_t>(s)]; }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& cv, ui::IndexPath p) override {
        return cv.dequeueReusableCell("cell", p);
    }
};

// Tests set the module and any Velandra flag on a layout before passing it to pitch(), because
// pitch() runs the layout pass before it returns.
class FieldLayoutTest : public DispatchTestMode {
protected:
    // Builds a view of w by h around the layout and forces one pass, which leaves the frames in
    // the layout's cachedAttributes. Several tests drop the returned view and read only that
    // cache; they keep the view when they query it or lay it out again.
    std::shared_ptr<ui::CollectionView> pitch(const std::shared_ptr<ui::CollectionViewLayout>& layout, std::vector<int> counts,
                                              double w = 300, double h = 400) {
        items = std::make_shared<FieldLayoutItems>();
        items->counts = std::move(counts);
        auto cv = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, w, h}, layout);
        // The identifier has to match the one cellForItem() dequeues.
        cv->registerClass<ui::CollectionViewCell>("cell");
        cv->setDataSource(items);
        cv->layoutIfNeeded();
        return cv;
    }
    // Each pitch() call replaces this, so the fixture then holds only the latest view's source.
    std::shared_ptr<FieldLayoutItems> items;
};

// Keeps the cache order, so an index here is the item number in a one-section pitch: 0 is the
// goalkeeper, and the lines follow from the back.
std::vector<ui::Rect> fieldLayoutFrames(const SetLineupFieldLayout& layout) {
    std::vector<ui::Rect> frames;
    for (const auto& a : layout.cachedAttributes) frames.push_back(a.frame);
    return frames;
}

TEST_F(FieldLayoutTest, ClassicLinesFillRowsFromTheRight) {
    const double W = 300, H = 400, s = 4;
    auto layout = std::make_shared<SetLineupFieldLayout>();
    layout->currentModule = "343";
    auto cv = pitch(layout, {11}, W, H);
    auto frames = fieldLayoutFrames(*layout);
    ASSERT_EQ(frames.size(), 11u);
    // Four rows share the height left by six gaps of 4: (400 - 24) / 4 = 94. Three cells share the
    // width left by four gaps: (300 - 16) / 3 = 94.67. Rows therefore start at 0, 98, 196 and 294.
    const double h = (H - 24) / 4, w = (W - 16) / 3;
    EXPECT_DOUBLE_EQ(layout->cellHeight, h);
    EXPECT_EQ(frames[0], (ui::Rect{W / 2 - W / 6, 0, W / 3, h})) << "the goalkeeper, centred";
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(frames[static_cast<std::size_t>(1 + j)], (ui::Rect{W - s - w - j * (w + s), h + s, w, h})) << j;
    EXPECT_DOUBLE_EQ(frames[4].minY(), 2 * (h + s));
    EXPECT_DOUBLE_EQ(frames[10].minY(), 3 * (h + s));
    // Every cached frame, whatever the rectangle.
    EXPECT_EQ(layout->layoutAttributesForElements({0, 0, 1, 1}).size(), 11u);
    // The pitch's own cells stand there.
    EXPECT_EQ(cv->layoutAttributesForItem({0, 1})->frame, frames[1]);
}

TEST_F(FieldLayoutTest, FiveDefendersTakeTwoRows) {
    const double W = 300, H = 400, s = 4;
    auto layout = std::make_shared<SetLineupFieldLayout>();
    layout->currentModule = "532";
    pitch(layout, {11}, W, H);
    auto frames = fieldLayoutFrames(*layout);
    ASSERT_EQ(frames.size(), 11u);
    // The line of five takes two rows, so four lines need five: h = (400 - 28) / 5 = 74.4 and row
    // = 78.4. A cell is 73 wide.
    const double h = (H - (5 + 2) * s) / 5, w = W / 4 - s / 2, row = h + s;
    // Positions advance by half a cell: x(0) = 4, x(1) = 40.5, x(6) = 223. Neighbours two steps
    // apart on a row touch without a gap, and x(6) + 73 = 296 leaves the right margin of 4.
    auto x = [&](int p) { return w / 2 * p + s; };
    // Three on the upper row at p 5, 3, 1, the wide two below at p 6 and 0.
    EXPECT_EQ(frames[1], (ui::Rect{x(6), 2 * row, w, h}));
    EXPECT_EQ(frames[2], (ui::Rect{x(5), row, w, h}));
    EXPECT_EQ(frames[3], (ui::Rect{x(3), row, w, h}));
    EXPECT_EQ(frames[4], (ui::Rect{x(1), row, w, h}));
    EXPECT_EQ(frames[5], (ui::Rect{x(0), 2 * row, w, h}));
    EXPECT_DOUBLE_EQ(frames[6].minY(), 3 * row) << "the midfield starts on the next row";
}

TEST_F(FieldLayoutTest, VelandraReshapesItsFormations) {
    const double W = 300, H = 400, s = 4;
    {
        auto layout = std::make_shared<SetLineupFieldLayout>();
        layout->currentModule = "442";
        layout->isVelandra = true;
        pitch(layout, {11}, W, H);
        auto frames = fieldLayoutFrames(*layout);
        ASSERT_EQ(frames.size(), 11u);
        // The midfield counts as two rows, so h = 74.4, its top y is 156.8 and its depth d is
        // 148.8.
        const double h = (H - 28) / 5, y = 2 * (h + s), d = 2 * h;
        EXPECT_DOUBLE_EQ(layout->cellHeight, h);
        // The four midfielders zigzag: items 5 and 7 sit at 172.48, items 6 and 8 a third of the
        // depth lower at 222.08.
        for (int j : {0, 2}) EXPECT_DOUBLE_EQ(frames[static_cast<std::size_t>(5 + j)].minY(), 1.1 * y) << j;
        for (int j : {1, 3}) EXPECT_DOUBLE_EQ(frames[static_cast<std::size_t>(5 + j)].minY(), 1.1 * y + d / 3) << j;
        for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(frames[static_cast<std::size_t>(5 + j)].height(), h);
        EXPECT_DOUBLE_EQ(frames[9].minY(), y + d + s) << "the strikers after the doubled line";
    }
    {
        auto layout = std::make_shared<SetLineupFieldLayout>();
        layout->currentModule = "4312";
        layout->isVelandra = true;
        pitch(layout, {11}, W, H);
        const double h = (H - 28) / 5;
        // Index 8 follows 1 + 4 + 3 players, so it is the lone player of the fourth line. Its row
        // would start at 235.2; the factor 1.07 pushes it down to about 251.66.
        EXPECT_DOUBLE_EQ(fieldLayoutFrames(*layout)[8].minY(), 1.07 * 3 * (h + s)) << "the withdrawn striker";
    }
    {
        // Velandra's "343" goalkeeper is 7/8 of a row; a classic one is a whole row.
        for (bool velandra : {true, false}) {
            auto layout = std::make_shared<SetLineupFieldLayout>();
            layout->currentModule = "343";
            layout->isVelandra = velandra;
            pitch(layout, {11}, W, H);
            const double h = (H - 24) / 4;
            EXPECT_DOUBLE_EQ(fieldLayoutFrames(*layout)[0].height(), velandra ? 7 * h / 8 : h);
        }
    }
}

TEST_F(FieldLayoutTest, GuardsAndCache) {
    auto layout = std::make_shared<SetLineupFieldLayout>();
    layout->currentModule = "343";
    // "343" plus the goalkeeper needs eleven items, so ten fail the count check.
    auto cv = pitch(layout, {10});
    EXPECT_TRUE(layout->cachedAttributes.empty()) << "ten cells get no frames";
    EXPECT_FALSE(cv->layoutAttributesForItem({0, 0}));

    auto dashed = std::make_shared<SetLineupFieldLayout>();
    // A dash falls back to "433", which the frames of a real "433" layout confirm below.
    dashed->currentModule = "-";
    pitch(dashed, {11});
    EXPECT_EQ(dashed->lastCalculatedModule, "433");
    auto reference = std::make_shared<SetLineupFieldLayout>();
    reference->currentModule = "433";
    pitch(reference, {11});
    EXPECT_EQ(fieldLayoutFrames(*dashed), fieldLayoutFrames(*reference));

    // Key 0 is the goalkeeper, and each following key is a digit's position in the code.
    EXPECT_EQ(SetLineupFieldLayout::lineCounts("4312").second, (std::map<int, int>{{0, 1}, {1, 4}, {2, 3}, {3, 1}, {4, 2}}));
    // A character that is not a digit keeps its key with a count of zero; at() would throw if the
    // key were absent.
    EXPECT_EQ(SetLineupFieldLayout::lineCounts("4x2").second.at(2), 0);

    // The same code twice invalidates nothing; a new one animates 0.1 s later.
    auto live = std::make_shared<SetLineupFieldLayout>();
    live->updateModule("343", false);
    auto view = pitch(live, {11});
    const auto before = fieldLayoutFrames(*live);
    live->updateModule("343", false);
    // Longer than the 0.1 s delay, so an update wrongly scheduled for the same code would already
    // have fired.
    dispatch::TestMode::advance(0.2);
    EXPECT_FALSE(live->isInvalid());
    live->updateModule("352", false);
    dispatch::TestMode::advance(0.05);
    EXPECT_EQ(live->lastCalculatedModule, "343") << "not before 0.1 s";
    // Brings the total to 0.15 s, past the delay. The queue is then drained and the view laid out
    // before the new module is checked.
    dispatch::TestMode::advance(0.1);
    dispatch::TestMode::runUntilIdle();
    view->layoutIfNeeded();
    EXPECT_EQ(live->lastCalculatedModule, "352");
    EXPECT_NE(fieldLayoutFrames(*live), before);
}

TEST_F(FieldLayoutTest, SuggestedPitchHasOneSectionPerLine) {
    auto layout = std::make_shared<DeployFormationFieldCollectionLayout>();
    layout->currentModule = "343";
    const double W = 320;
    pitch(layout, {1, 3, 4, 3}, W, 300);
    // (300 - 24) / 4 = 69, so the second row starts at 73.
    EXPECT_DOUBLE_EQ(layout->cellHeight, 69);
    ASSERT_EQ(layout->cachedAttributes.size(), 11u);
    const double a = (W - 16) / 3;
    EXPECT_EQ(layout->cachedAttributes[1].indexPath, (ui::IndexPath{1, 0}));
    EXPECT_EQ(layout->cachedAttributes[1].frame, (ui::Rect{W - 4 - a, 73, a, 69}));
    // The rectangle filters.
    EXPECT_EQ(layout->layoutAttributesForElements({0, 0, W, 60}).size(), 1u);
    // Velandra "352": item 0 of the five rises a whole row.
    auto velandra = std::make_shared<DeployFormationFieldCollectionLayout>();
    velandra->currentModule = "352";
    velandra->isVelandra = true;
    pitch(velandra, {1, 3, 5, 2}, W, 300);
    const double H = (300 - 7 * 4.0) / 5;
    // Cache index 4 comes after 1 + 3 items, making it the first of section 2.
    const auto& item0 = velandra->cachedAttributes[4];
    EXPECT_EQ(item0.indexPath, (ui::IndexPath{2, 0}));
    // With H = 54.4 the upper row starts at 116.8 and the lower one at 175.2.
    EXPECT_DOUBLE_EQ(item0.frame.minY(), 2 * (H + 4)) << "from the lower row up to the upper";
}

} // namespace
} // namespace drovo::test
