// The dashboard's masonry layout on a real collection view: columns and
// headers on phone and tablet widths, the hold rule, the stretched first
// header, what re-measures and what does not, and throttled invalidations.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "Core/Scenes/Dashboard/Cards/DashboardFlowLayout.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

// Cards of fixed heights per section, with header heights; counts the size questions.
class FlowLayoutSource : public ui::CollectionViewDataSource,
                         public ui::CollectionViewDelegate,
                         public ui::CollectionViewDelegateFlowLayout {
public:
    // Indexed by section, then by item. An empty inner list is a section without cards.
    std::vector<std::vector<double>> heights;
    // Left empty, no section has a header; otherwise it needs one entry for each section, since it
    // is indexed by section number.
    std::vector<double> headers;
    double headerWidth = 0;
    int sizeQuestions = 0;

    int numberOfSections(ui::CollectionView&) override { return static_cast<int>(heights.size()); }
    int numberOfItems(ui::CollectionView&, int section) override {
        return static_cast<int>(heights[static_cast<std::size_t>(section)].size());
    }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, ui::IndexPath p) override {
        return view.dequeueReusableCell("card", p);
    }
    std::optional<ui::Size> sizeForItem(ui::CollectionView&, ui::IndexPath p) override {
        ++sizeQuestions;
        // The width is left at 0 because the tests expect the layout to supply the column's width
        // and take just the height from this answer.
        return ui::Size{0, heights[static_cast<std::size_t>(p.section)][static_cast<std::size_t>(p.item)]};
    }
    std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElement(ui::CollectionView& view, const std::string& kind,
                                                                            ui::IndexPath p) override {
        return view.dequeueReusableSupplementaryView(kind, "header", p);
    }
    std::optional<ui::Size> referenceSizeForHeader(ui::CollectionView&, int section) override {
        // No answer differs from a zero-sized one: without an answer there are no header
        // attributes at all, while a zero size still gives a header with a position and the
        // spacing after it.
        if (headers.empty()) return std::nullopt;
        return ui::Size{headerWidth, headers[static_cast<std::size_t>(section)]};
    }
};

// Builds a fresh layout and collection view for a given device idiom and width, then reads frames
// back from the layout's attributes. The source's heights and headers have to be filled in before
// the view is shown, because showing runs the first layout pass.
class DashboardFlowLayoutTest : public DispatchTestMode {
protected:
    void show(ui::UserInterfaceIdiom idiom, double width) {
        layout = std::make_shared<DashboardFlowLayout>(idiom);
        view = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, width, 2000}, layout);
        // Both classes are registered before the data source is set and the view laid out, since
        // the source dequeues cells and headers by these identifiers.
        view->registerClass<ui::CollectionViewCell>("card");
        view->registerSupplementaryClass<ui::CollectionReusableView>(ui::elementKindSectionHeader, "header");
        source->headerWidth = width;
        view->setDataSource(source);
        view->setDelegate(source);
        view->layoutIfNeeded();
    }
    // Missing attributes make value() throw, so a wrong index fails the test instead of comparing
    // an empty frame.
    ui::Rect item(int section, int index) { return layout->layoutAttributesForItem({section, index}).value().frame; }
    ui::Rect header(int section) {
        return layout->layoutAttributesForSupplementaryView(ui::elementKindSectionHeader, {section, 0}).value().frame;
    }

    std::shared_ptr<FlowLayoutSource> source = std::make_shared<FlowLayoutSource>();
    std::shared_ptr<DashboardFlowLayout> layout;
    std::shared_ptr<ui::CollectionView> view;
};

TEST_F(DashboardFlowLayoutTest, ATabletPlacesTwoColumnsWithTheHoldRuleAndFullWidthFirstHeader) {
    source->heights = {{60}, {100, 50, 80, 40}, {}, {30}};
    source->headers = {120, 20, 25, 15};
    show(ui::UserInterfaceIdiom::pad, 1024);
    const double s = layout->minimumLineSpacing;

    // The insets take 16 on each side and the gap between columns another 16: (1024 - 32 - 16) / 2
    // = 488. The second column therefore starts at 16 + 488 + 16 = 520 and ends at 1008.
    EXPECT_EQ(layout->columnWidth(), 488);
    EXPECT_EQ(header(0), (ui::Rect{0, 0, 1024, 120})) << "the first header spans the full width";
    EXPECT_EQ(item(0, 0), (ui::Rect{16, 120 + s, 488, 60}));
    // Adds up from the top: the first header, its card and the second header, each followed by one
    // line spacing.
    const double y0 = 120 + s + 60 + s + 20 + s;
    EXPECT_EQ(header(1), (ui::Rect{16, 120 + s + 60 + s, 992, 20})) << "later headers sit inside the insets";
    EXPECT_EQ(item(1, 0), (ui::Rect{16, y0, 488, 100}));
    EXPECT_EQ(item(1, 1), (ui::Rect{520, y0, 488, 50}));
    // The 50 high card is followed by an 80 high one, so both land in the second column. The 80
    // high card is followed by one of 40, which goes back to the first column under the 100 high
    // card.
    EXPECT_EQ(item(1, 2), (ui::Rect{520, y0 + 50 + s, 488, 80})) << "a card shorter than the next holds its column";
    EXPECT_EQ(item(1, 3), (ui::Rect{16, y0 + 100 + s, 488, 40})) << "the last card never holds";

    // The first column ends at 100 + s + 40 and the second at 50 + s + 80, so the first is the
    // taller by 10 and sets where the next section begins.
    const double belowTallest = y0 + 100 + s + 40 + s;
    EXPECT_EQ(header(2).minY(), belowTallest) << "each section starts below the tallest column";
    EXPECT_EQ(header(3).minY(), belowTallest + 25 + s) << "an empty section still pushes the next one down";
    EXPECT_EQ(item(3, 0).minX(), 16);
    EXPECT_EQ(layout->collectionViewContentSize(), (ui::Size{1024, belowTallest + 25 + s + 15 + s + 30 + s}));
}

TEST_F(DashboardFlowLayoutTest, APhoneStacksOneColumnAndNeverHolds) {
    // The same heights as the tablet's second section, where one card holds its column; here they
    // have to come out in plain order, each 390 - 32 = 358 wide.
    source->heights = {{100, 50, 80, 40}};
    source->headers = {30};
    show(ui::UserInterfaceIdiom::phone, 390);
    const double s = layout->minimumLineSpacing;
    double y = 30 + s;
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(item(0, k), (ui::Rect{16, y, 358, source->heights[0][static_cast<std::size_t>(k)]}));
        y += source->heights[0][static_cast<std::size_t>(k)] + s;
    }
    EXPECT_EQ(layout->collectionViewContentSize().height, y);
}

// The empty headers of the later sections are zero-sized: never narrower than nothing.
TEST_F(DashboardFlowLayoutTest, AZeroSizedHeaderStaysZeroSizedAtBothSizes) {
    for (const auto& [idiom, width] :
         {std::pair{ui::UserInterfaceIdiom::phone, 390.0}, std::pair{ui::UserInterfaceIdiom::pad, 1024.0}}) {
        source->heights = {{60}, {40}};
        source->headers = {0, 0};
        show(idiom, width);
        // Showing the view sets the header width to the view's width, so the zero has to be put in
        // afterwards and the layout invalidated for the source to be asked again.
        source->headerWidth = 0;
        layout->invalidateLayout();
        view->layoutIfNeeded();
        const double s = layout->minimumLineSpacing;
        EXPECT_EQ(header(0), (ui::Rect{0, 0, 0, 0})) << width;
        // A later header is narrowed by both insets, which would turn a width of 0 into -32; the
        // width must stop at 0.
        EXPECT_EQ(header(1), (ui::Rect{16, s + 60 + s, 0, 0})) << width;
        // A header of no height still adds its line spacing, hence the two spacings in a row
        // before the second section's card.
        EXPECT_EQ(item(1, 0).minY(), s + 60 + s + s) << width;
    }
}

TEST_F(DashboardFlowLayoutTest, WithoutHeaderAnswersANewSectionStartsInTheFirstColumn) {
    source->heights = {{40, 70}, {10}};
    show(ui::UserInterfaceIdiom::pad, 1024);
    const double s = layout->minimumLineSpacing;
    EXPECT_FALSE(layout->layoutAttributesForSupplementaryView(ui::elementKindSectionHeader, {0, 0}));
    // The top of 40 + s clears the 40 high card but not the 70 high one, so without a header the
    // section continues from the first column's own end and does not wait for the tallest column.
    EXPECT_EQ(item(1, 0), (ui::Rect{16, 40 + s, 488, 10}));
}

TEST_F(DashboardFlowLayoutTest, PullingDownStretchesTheFirstHeaderWithoutMeasuringAgain) {
    source->heights = {{100, 100, 100}};
    source->headers = {150};
    show(ui::UserInterfaceIdiom::phone, 390);
    const int asked = source->sizeQuestions;

    view->setContentOffset({0, -80});
    // The header moves up by the 80 points pulled and grows by the same amount, 150 + 80 = 230.
    // Its lower edge stays at 150, so the cards below keep their places.
    EXPECT_EQ(header(0), (ui::Rect{0, -80, 390, 230}));
    // Read without a layout call in between: changing the offset alone has to update the view on
    // screen, not just the layout's attributes.
    auto shownHeader = view->supplementaryView(ui::elementKindSectionHeader, {0, 0});
    ASSERT_NE(shownHeader, nullptr);
    EXPECT_EQ(shownHeader->frame(), (ui::Rect{0, -80, 390, 230})) << "the shown header follows";
    view->setContentOffset({0, 0});
    EXPECT_EQ(header(0), (ui::Rect{0, 0, 390, 150})) << "releasing restores it";
    view->setContentOffset({0, 300});
    view->setContentOffset({0, 120});
    EXPECT_EQ(source->sizeQuestions, asked) << "scrolling never measures again";

    view->setFrame({0, 0, 400, 2000});
    view->layoutIfNeeded();
    // One question for each of the three cards. The width changes from 390 to 400, which makes the
    // column 400 - 32 = 368.
    EXPECT_EQ(source->sizeQuestions, asked + 3) << "a new width measures every card again";
    EXPECT_EQ(item(0, 0).width(), 368);
}

TEST_F(DashboardFlowLayoutTest, RectQueriesAnswerTheVisibleRunOnly) {
    source->heights = {{100, 100, 100, 100, 100}};
    show(ui::UserInterfaceIdiom::phone, 390);
    const double s = layout->minimumLineSpacing;
    EXPECT_EQ(layout->layoutAttributesForElements({0, 0, 390, 1e6}).size(), 5u);
    // The third card starts at 2 * (100 + s); the query covers points 10 to 30 inside it and so
    // touches neither neighbour.
    auto middle = layout->layoutAttributesForElements({0, 2 * (100 + s) + 10, 390, 20});
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_EQ(middle[0].indexPath, (ui::IndexPath{0, 2}));
    // The rectangle begins 50 points into the second card and ends 50 points into the third,
    // crossing the gap between them.
    auto two = layout->layoutAttributesForElements({0, 100 + s + 50, 390, 100 + s});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_TRUE(layout->layoutAttributesForElements({0, 1e5, 390, 100}).empty());
    // An item past the end and a kind the layout does not know give an empty optional instead of
    // failing.
    EXPECT_FALSE(layout->layoutAttributesForItem({0, 9}));
    EXPECT_FALSE(layout->layoutAttributesForSupplementaryView("footer", {0, 0}));
}

TEST_F(DashboardFlowLayoutTest, ResizeRequestsCollapseIntoOneRelayoutPerWindow) {
    source->heights = {{100, 100}};
    show(ui::UserInterfaceIdiom::phone, 390);
    const int asked = source->sizeQuestions;
    auto relayouts = [&] {
        view->layoutIfNeeded();
        // Each relayout asks the size of both cards, so half of the new questions is the number of
        // relayouts.
        return (source->sizeQuestions - asked) / 2;
    };
    for (int i = 0; i < 10; ++i) {
        layout->layoutInvalidator().accept({});
        // Ten steps of 0.019 seconds reach 0.19, which must still be inside the window opened by
        // the first request. The next advance brings the clock to 0.39, by which time it must have
        // closed.
        dispatch::TestMode::advance(0.019);
        EXPECT_EQ(relayouts(), 1) << "the first request lays out at once, the others wait (" << i << ")";
    }
    dispatch::TestMode::advance(0.2);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(relayouts(), 2) << "the latest of the others when the window closes";
    // Another second with no new request checks that the trailing relayout happens once and does
    // not repeat.
    dispatch::TestMode::advance(1);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(relayouts(), 2);
}

TEST(DashboardFlowLayoutAlone, WithoutACollectionViewEverythingIsEmpty) {
    DashboardFlowLayout layout(ui::UserInterfaceIdiom::pad);
    // Preparing with no view attached must leave empty results rather than fail.
    layout.prepare();
    EXPECT_EQ(layout.collectionViewContentSize(), (ui::Size{}));
    EXPECT_TRUE(layout.layoutAttributesForElements({0, 0, 100, 100}).empty());
    EXPECT_TRUE(layout.shouldInvalidateLayoutForBoundsChange({0, 0, 10, 10}));
    // The column count follows from the idiom alone, so it is known before there is any width to
    // measure.
    EXPECT_EQ(layout.columns(), 2);
}

} // namespace
} // namespace drovo::test
