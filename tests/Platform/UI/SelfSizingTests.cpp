/*
 * Checks that table and collection views replace estimated sizes with the ones their cells' and
 * headers' constraints produce. Each data source hands out views holding a Sized block, whose
 * intrinsic size the test chooses and whose edges are pinned to the content, so an expected height
 * is the block plus its margins. A test fills in the sizes, connects the data source and calls
 * layoutIfNeeded, which makes the view ask for its cells and fit them. The results are read back
 * as frames and content heights. Fixed sizes are tested as well, to show that they are left
 * unmeasured.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;

namespace self_sizing_tests {

// Stands in for real content: the layout sees whatever size holds. It is a plain field, so
// changing it notifies nobody, and code that does so on a block already in use must call
// invalidateIntrinsicContentSize as well.
class Sized : public ui::View {
public:
    // Otherwise the block's own frame would be turned into constraints that compete with the edges
    // pinned by its owner.
    Sized() { translatesAutoresizingMaskIntoConstraints = false; }
    ui::Size intrinsicContentSize() const override { return size; }
    ui::Size size{10, 10};
};

// Its content: a block of the row's height with 10 points above and below.
class BlockCell : public ui::TableViewCell {
public:
    BlockCell() : block(std::make_shared<Sized>()) {}
    void install() {
        // cellForRow calls install each time, also on a reused cell, so this check keeps the block
        // and its constraints from being added twice.
        if (block->superview()) return;
        auto& content = contentView();
        content->addSubview(block);
        // The block is pinned at both top and bottom, which lets its height determine the
        // content's: a block of 30 gives 10 + 30 + 10 = 50. The bottom and trailing constants are
        // negative because they point inwards from the content's edges.
        ui::LayoutConstraint::activate({block->topAnchor().constraintEqualTo(content->topAnchor(), 10),
                                        block->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -10),
                                        block->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
                                        block->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16)});
    }
    std::shared_ptr<Sized> block;
};

struct Blocks : ui::TableViewDataSource, ui::TableViewDelegate {
    std::vector<double> heights;
    // Zero means no header. heightForHeader and viewForHeader test the same condition, so a fitted
    // height is never announced without a view to measure.
    double headerBlock = 0;
    int numberOfSections(ui::TableView&) override { return 1; }
    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(heights.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tv, ui::IndexPath p) override {
        // The unchecked cast relies on SetUp registering a factory for "block" that makes
        // BlockCell objects.
        auto cell = std::static_pointer_cast<BlockCell>(tv.dequeueReusableCell("block", p));
        cell->install();
        cell->block->size = {10, heights[static_cast<std::size_t>(p.item)]};
        // A reused cell may still carry the measurement of another row, so the new size has to be
        // announced before the table fits the cell.
        cell->block->invalidateIntrinsicContentSize();
        return cell;
    }
    std::optional<double> heightForHeader(ui::TableView&, int) override {
        return headerBlock > 0 ? std::optional<double>(ui::TableView::automaticDimension) : std::nullopt;
    }
    std::shared_ptr<ui::View> viewForHeader(ui::TableView&, int) override {
        if (headerBlock <= 0) return nullptr;
        auto header = std::make_shared<ui::View>();
        auto block = std::make_shared<Sized>();
        block->size = {10, headerBlock};
        header->addSubview(block);
        // The fitted height is the block plus 4 above and 4 below. No trailing edge is pinned,
        // since the tests look only at the height this header produces.
        ui::LayoutConstraint::activate({block->topAnchor().constraintEqualTo(header->topAnchor(), 4),
                                        block->bottomAnchor().constraintEqualTo(header->bottomAnchor(), -4),
                                        block->leadingAnchor().constraintEqualTo(header->leadingAnchor())});
        return header;
    }
};

class SelfSizing : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        table->registerCellFactory("block", [] { return std::make_shared<BlockCell>(); });
        // The defaults for each test: rows are fitted, and count as 44 high until they have been.
        // A test wanting a fixed height overrides rowHeight before the first layout.
        table->rowHeight = ui::TableView::automaticDimension;
        table->estimatedRowHeight = 44;
    }
    std::shared_ptr<ui::TableView> table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 100}, ui::TableViewStyle::plain);
    std::shared_ptr<Blocks> blocks = std::make_shared<Blocks>();
};

TEST_F(SelfSizing, RowsShownAreFittedAtTheTablesWidthTheOthersKeepTheEstimate) {
    blocks->heights = {30, 50, 100, 20};
    table->setDataSource(blocks);
    table->setDelegate(blocks);
    table->layoutIfNeeded();
    // At the estimate rows 0 to 2 start within the first 100 points and are
    // measured (50, 70, 120); row 3 is not shown and stays at 44.
    EXPECT_EQ(table->rectForRow({0, 0}), (ui::Rect{0, 0, 320, 50}));
    EXPECT_EQ(table->rectForRow({0, 1}), (ui::Rect{0, 50, 320, 70}));
    EXPECT_EQ(table->rectForRow({0, 2}), (ui::Rect{0, 120, 320, 120}));
    // Row 3 starts at 50 + 70 + 120 = 240, so the positions of unmeasured rows already follow the
    // fitted ones. The content height is 240 + 44 = 284.
    EXPECT_EQ(table->rectForRow({0, 3}), (ui::Rect{0, 240, 320, 44}));
    EXPECT_EQ(table->contentSize().height, 284);
    // Row 2 was measured but is not visible: once the rows above it had grown it starts at 120,
    // below the table's 100 points.
    EXPECT_EQ(table->visibleCells().size(), 2u);
    EXPECT_EQ(table->cellForRow({0, 1})->frame(), (ui::Rect{0, 50, 320, 70}));

    // The table now shows 200 to 300, which brings in row 3. It is fitted to 20 + 20 = 40, 4 less
    // than the estimate, and the content shrinks from 284 to 280.
    table->setContentOffset({0, 200});
    EXPECT_EQ(table->rectForRow({0, 3}), (ui::Rect{0, 240, 320, 40}));
    EXPECT_EQ(table->contentSize().height, 280);

    // New content is measured again once reloaded.
    blocks->heights = {10, 10, 10, 10};
    table->reloadData();
    table->setContentOffset({0, 0});
    table->layoutIfNeeded();
    // Four rows of 10 + 20 = 30. Row 3 is fitted too, because with rows this short it starts at
    // 90, inside the visible 100 points.
    EXPECT_EQ(table->contentSize().height, 120);
}

TEST_F(SelfSizing, RowsOfAFixedHeightAreNotMeasured) {
    blocks->heights = {30, 50};
    table->rowHeight = 60;
    table->setDataSource(blocks);
    table->layoutIfNeeded();
    // Fitting row 0 would give 30 + 20 = 50. Row 1 starting at 60 shows that the fixed height was
    // used.
    EXPECT_EQ(table->rectForRow({0, 1}), (ui::Rect{0, 60, 320, 60}));
}

TEST_F(SelfSizing, HeadersAreFittedTheSameWay) {
    blocks->heights = {30};
    blocks->headerBlock = 24;
    table->setDataSource(blocks);
    table->setDelegate(blocks);
    table->layoutIfNeeded();
    // The header takes 4 + 24 + 4 = 32, and the first row, 30 + 20 = 50 high, begins right below
    // it.
    EXPECT_EQ(table->rectForHeader(0), (ui::Rect{0, 0, 320, 32}));
    EXPECT_EQ(table->rectForRow({0, 0}), (ui::Rect{0, 32, 320, 50}));
}

// A block of the item's natural size filling the cell's content.
class BlockItem : public ui::CollectionViewCell {
public:
    void install(ui::Size size) {
        // The size is updated before the superview check, so a reused cell takes its new item's
        // size while its constraints are still added only once.
        block->size = size;
        block->invalidateIntrinsicContentSize();
        if (block->superview()) return;
        auto& content = contentView();
        content->addSubview(block);
        ui::LayoutConstraint::activate({block->topAnchor().constraintEqualTo(content->topAnchor()),
                                        block->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
                                        block->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
                                        block->trailingAnchor().constraintEqualTo(content->trailingAnchor())});
    }
    std::shared_ptr<Sized> block = std::make_shared<Sized>();
};

struct Items : ui::CollectionViewDataSource {
    std::vector<ui::Size> sizes;
    int numberOfItems(ui::CollectionView&, int) override { return static_cast<int>(sizes.size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& cv, ui::IndexPath p) override {
        auto cell = cv.dequeue<BlockItem>("item", p);
        cell->install(sizes[static_cast<std::size_t>(p.item)]);
        return cell;
    }
};

ui::Rect frameOf(ui::CollectionView& cv, int item) {
    auto cell = cv.cellForItem({0, item});
    // An item without a cell gives a rectangle that matches no expected frame, so the comparison
    // fails with a message instead of dereferencing null.
    return cell ? cell->frame() : ui::Rect{-1, -1, -1, -1};
}

TEST_F(SelfSizing, FlowItemsWithAnEstimatedSizeTakeTheirFittedSizes) {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    // The estimate decides only the first arrangement: 3 × 50 + 2 × 10 = 170 fits in the width of
    // 300.
    layout->estimatedItemSize = {50, 50};
    layout->minimumInteritemSpacing = 10;
    layout->minimumLineSpacing = 0;
    auto cv = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 300, 400}, layout);
    cv->registerClass<BlockItem>("item");
    auto items = std::make_shared<Items>();
    items->sizes = {{80, 30}, {100, 20}, {200, 40}};
    cv->setDataSource(items);
    cv->layoutIfNeeded();
    // At their first size (50 x 50) all three share a line; measured, the third no longer
    // fits after 80 + 10 + 100 + 10 and starts the next line under the taller
    // of the first two, alone there and so in the line's middle.
    EXPECT_EQ(frameOf(*cv, 0), (ui::Rect{0, 0, 80, 30}));
    EXPECT_EQ(frameOf(*cv, 1), (ui::Rect{90, 0, 100, 20}));
    // With the third item the first line would need 80 + 10 + 100 + 10 + 200 = 400. Alone on its
    // line it is centred at (300 - 200) / 2 = 50, and y is 30, the height of the taller item
    // above.
    EXPECT_EQ(frameOf(*cv, 2), (ui::Rect{50, 30, 200, 40}));
    EXPECT_EQ(cv->contentSize().height, 70);
}

TEST_F(SelfSizing, CompositionalItemsOfAnEstimatedHeightKeepTheirWidth) {
    auto layout = std::make_shared<ui::CollectionViewCompositionalLayout>([](int, const ui::LayoutEnvironment&) {
        const ui::LayoutSize size{ui::LayoutDimension::fractionalWidth(1), ui::LayoutDimension::estimated(44)};
        ui::LayoutSection section;
        // Each group holds one item of the same size as the group, so every item gets a row of its
        // own and interGroupSpacing is the gap between rows.
        section.group = ui::LayoutGroup::vertical(size, std::vector<ui::LayoutItem>{ui::LayoutItem{size}});
        section.interGroupSpacing = 5;
        return std::optional<ui::LayoutSection>(section);
    });
    auto cv = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 300, 400}, layout);
    cv->registerClass<BlockItem>("item");
    auto items = std::make_shared<Items>();
    items->sizes = {{10, 30}, {10, 60}};
    cv->setDataSource(items);
    cv->layoutIfNeeded();
    // The block asks for a width of 10, but the width is a fraction of the container and stays
    // 300; only the estimated height gives way to the fitted one.
    EXPECT_EQ(frameOf(*cv, 0), (ui::Rect{0, 0, 300, 30}));
    EXPECT_EQ(frameOf(*cv, 1), (ui::Rect{0, 35, 300, 60}));
    // 30 + 5 + 60: the spacing falls between the two groups and is not added after the last.
    EXPECT_EQ(cv->contentSize().height, 95);
}

// A header whose content is a block of a set height, 8 points under its top
// and 4 over its bottom.
class BlockHeader : public ui::CollectionReusableView {
public:
    BlockHeader() {
        addSubview(block);
        // Set up in the constructor, so it happens once per header and needs no superview check.
        // The bottom constraint starts from the header's edge, which is why its constant is
        // positive.
        ui::LayoutConstraint::activate({block->topAnchor().constraintEqualTo(topAnchor(), 8),
                                        bottomAnchor().constraintEqualTo(block->bottomAnchor(), 4),
                                        block->leadingAnchor().constraintEqualTo(leadingAnchor())});
    }
    std::shared_ptr<Sized> block = std::make_shared<Sized>();
};

struct ItemsWithHeader : Items {
    double headerBlock = 40;
    std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElement(ui::CollectionView& cv, const std::string& kind,
                                                                            ui::IndexPath p) override {
        // The unchecked cast relies on the test having registered BlockHeader for this kind and
        // identifier.
        auto header = std::static_pointer_cast<BlockHeader>(cv.dequeueReusableSupplementaryView(kind, "header", p));
        header->block->size = {10, headerBlock};
        header->block->invalidateIntrinsicContentSize();
        return header;
    }
};

TEST_F(SelfSizing, CompositionalHeadersOfAnEstimatedHeightAreFittedAndPushTheItemsDown) {
    // The second pass is the control: the same 40 point block sits in a header of absolute height,
    // which must stay at 10 whatever its content asks for.
    for (const bool estimated : {true, false}) {
        auto layout = std::make_shared<ui::CollectionViewCompositionalLayout>([estimated](int, const ui::LayoutEnvironment&) {
            // The items have an absolute height of 30, so any difference between the two passes
            // comes from the header alone.
            const ui::LayoutSize size{ui::LayoutDimension::fractionalWidth(1), ui::LayoutDimension::absolute(30)};
            ui::LayoutSection section;
            section.group = ui::LayoutGroup::vertical(size, std::vector<ui::LayoutItem>{ui::LayoutItem{size}});
            section.boundarySupplementaryItems.push_back(
                {{ui::LayoutDimension::fractionalWidth(1),
                  estimated ? ui::LayoutDimension::estimated(10) : ui::LayoutDimension::absolute(10)},
                 "header",
                 ui::LayoutBoundarySupplementaryItem::Alignment::top});
            return std::optional<ui::LayoutSection>(section);
        });
        auto cv = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 300, 400}, layout);
        cv->registerClass<BlockItem>("item");
        cv->registerSupplementaryClass<BlockHeader>("header", "header");
        auto items = std::make_shared<ItemsWithHeader>();
        items->sizes = {{10, 30}, {10, 30}};
        cv->setDataSource(items);
        cv->layoutIfNeeded();
        auto header = cv->supplementaryView("header", {0, 0});
        // Stops the test if there is no header, since the next checks dereference it.
        ASSERT_TRUE(header);
        // Estimated: 8 + 40 + 4; absolute: the height it was given.
        const double height = estimated ? 52 : 10;
        EXPECT_EQ(header->frame(), (ui::Rect{0, 0, 300, height})) << estimated;
        EXPECT_EQ(frameOf(*cv, 0), (ui::Rect{0, height, 300, 30})) << estimated;
        // Two items of 30 below the header: 52 + 60 = 112 when estimated, 10 + 60 = 70 when
        // absolute.
        EXPECT_EQ(cv->contentSize().height, height + 60) << estimated;
    }
}

} // namespace self_sizing_tests
