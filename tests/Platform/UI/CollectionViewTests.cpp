/*
 * Checks the collection view's layout, offset, selection, dragging and cell reuse, and the
 * playback of a vector animation on the test clock. Board holds the data and answers as data
 * source and as drag and drop delegate, so a reorder passes from the drag session through its
 * proposals to performDrop, which changes the items and tells the view in one batch. The
 * Collection fixture wires layout, view and board together, setting the data source last, and its
 * numbers are what the expected frames are worked out from.
 */
#include <gmock/gmock.h>

#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;
using testing::ElementsAre;

namespace {

class TextCell : public ui::CollectionViewCell {
public:
    std::string text;
};

// The vector is the single source of truth: counts, cell texts and drag contents are read from it
// by index, so a change to it has to be matched by a reload or by item updates on the view. The
// log keeps the order in which the end callbacks arrive.
struct Board : ui::CollectionViewDataSource, ui::CollectionViewDragDelegate, ui::CollectionViewDropDelegate {
    std::vector<std::string> items{"GK", "DF", "MF", "FW"};
    std::vector<std::string> log;
    int numberOfItems(ui::CollectionView&, int) override { return static_cast<int>(items.size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& cv, ui::IndexPath p) override {
        // The identifier must be the one SetUp registers TextCell under. The text is written on
        // every request because a recycled cell still carries the text of its former item.
        auto cell = cv.dequeue<TextCell>("cell", p);
        cell->text = items[static_cast<std::size_t>(p.item)];
        return cell;
    }
    std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElement(ui::CollectionView& cv, const std::string& kind,
                                                                            ui::IndexPath p) override {
        return cv.dequeueReusableSupplementaryView(kind, "header", p);
    }
    std::vector<ui::DragItem> itemsForBeginning(ui::CollectionView&, ui::DragSession&, ui::IndexPath p) override {
        if (items[static_cast<std::size_t>(p.item)] == "GK") return {}; // the keeper stays put
        ui::DragItem item{
            ui::ItemProvider::text(items[static_cast<std::size_t>(p.item)]), items[static_cast<std::size_t>(p.item)], {}};
        return {item};
    }
    std::optional<ui::DragPreviewParameters> dragPreviewParameters(ui::CollectionView&, ui::IndexPath) override {
        return ui::DragPreviewParameters{ui::Rect{0, 0, 40, 40}, 8, ui::Color::clear()};
    }
    // The order of the tests matters: the destination is checked for presence before it is read,
    // and the keeper's place is refused before the source is considered. So FW dragged onto item 0
    // is forbidden, while FW onto item 1 is a move because the session has a source path.
    ui::DropProposal dropSessionDidUpdate(ui::CollectionView&, ui::DragSession& s, std::optional<ui::IndexPath> to) override {
        if (!to) return {ui::DropOperation::cancel, ui::DropIntent::unspecified};
        if (to->item == 0) return {ui::DropOperation::forbidden, ui::DropIntent::unspecified};
        if (s.sourceIndexPath()) return {ui::DropOperation::move, ui::DropIntent::insertAtDestinationIndexPath};
        return {ui::DropOperation::copy, ui::DropIntent::insertAtDestinationIndexPath};
    }
    void performDrop(ui::CollectionView& cv, ui::DropCoordinator& c) override {
        auto to = *c.destinationIndexPath;
        for (auto& item : c.items) {
            auto from = *item.sourceIndexPath;
            // The removal comes before the insertion, so the destination counts places in the list
            // without the dragged item. FW from 3 to 1: erasing leaves GK, DF, MF, and inserting
            // at 1 gives GK, FW, DF, MF. The view hears of both changes inside the same batch as
            // the vector, so the two agree on the count when it ends.
            cv.performBatchUpdates([&] {
                auto v = items[static_cast<std::size_t>(from.item)];
                items.erase(items.begin() + from.item);
                items.insert(items.begin() + to.item, v);
                cv.deleteItems({from});
                cv.insertItems({to});
            });
            c.drop(item.dragItem, to);
        }
        log.push_back("drop");
    }
    void dropSessionDidEnd(ui::CollectionView&, ui::DragSession&) override { log.push_back("drop end"); }
    void dragSessionDidEnd(ui::CollectionView&, ui::DragSession&) override { log.push_back("drag end"); }
};

// The static cast holds because Board hands out TextCell and no other cell type.
std::vector<std::string> shown(ui::CollectionView& cv) {
    std::vector<std::string> out;
    for (auto& c : cv.visibleCells()) out.push_back(std::static_pointer_cast<TextCell>(c)->text);
    return out;
}

class Collection : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        // Across 140 points the insets leave 120; two items and a gap take 50 + 10 + 50 = 110, so
        // a row holds two. Changing one of these numbers moves the frames expected by the tests
        // below.
        layout->itemSize = {50, 40};
        layout->minimumInteritemSpacing = 10;
        layout->minimumLineSpacing = 5;
        layout->sectionInset = {10, 10, 10, 10};
        layout->headerReferenceSize = {0, 30};
        cv = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 140, 400}, layout);
        // Registration and delegates come before the data source, so the identifiers are known by
        // the time a first cell or header can be requested.
        cv->registerClass<TextCell>("cell");
        cv->registerSupplementaryClass<ui::CollectionReusableView>(ui::elementKindSectionHeader, "header");
        cv->dragInteractionEnabled = true;
        cv->dragDelegate = board;
        cv->dropDelegate = board;
        cv->setDataSource(board);
    }
    std::shared_ptr<ui::CollectionViewFlowLayout> layout = std::make_shared<ui::CollectionViewFlowLayout>();
    std::shared_ptr<ui::CollectionView> cv;
    std::shared_ptr<Board> board = std::make_shared<Board>();
};

TEST_F(Collection, FlowLayoutPlacesItemsInRowsWithInsetsAndHeader) {
    // The vertical place is the header's 30 plus the top inset of 10. The next item starts at 10 +
    // 50 + 10 = 70, and the second row at 40 + 40 + 5 = 85.
    EXPECT_EQ(cv->layoutAttributesForItem({0, 0})->frame, (ui::Rect{10, 40, 50, 40}));
    EXPECT_EQ(cv->layoutAttributesForItem({0, 1})->frame, (ui::Rect{70, 40, 50, 40}));
    EXPECT_EQ(cv->layoutAttributesForItem({0, 2})->frame, (ui::Rect{10, 85, 50, 40})); // 130 leaves no room for a third
    EXPECT_EQ(cv->contentSize(), (ui::Size{140, 30 + 10 + 40 + 5 + 40 + 10}));
    ASSERT_TRUE(cv->supplementaryView(ui::elementKindSectionHeader, {0, 0}));
    EXPECT_EQ(cv->supplementaryView(ui::elementKindSectionHeader, {0, 0})->frame(), (ui::Rect{0, 0, 140, 30}));
    EXPECT_THAT(shown(*cv), ElementsAre("GK", "DF", "MF", "FW"));
    EXPECT_EQ(cv->indexPathForItem({75, 50}), (ui::IndexPath{0, 1}));
}

// Fewer items after a reload: the offset comes back within the content, and a
// plain scroll view whose content shrinks does the same.
TEST_F(Collection, ShorterContentBringsTheOffsetBackWithinIt) {
    // Forty items make twenty rows: 30 + 10 + 20 * 40 + 19 * 5 + 10 = 945 points, so the offset
    // set below is 545, the last one that still fills the 400 point view.
    board->items.assign(40, "X");
    cv->reloadData();
    cv->layoutIfNeeded();
    const double full = cv->contentSize().height;
    ASSERT_GT(full, 800);
    cv->setContentOffset({0, full - 400});
    board->items = {"GK", "DF", "MF", "FW"};
    cv->reloadData();
    cv->layoutIfNeeded();
    EXPECT_EQ(cv->contentOffset().y, 0); // 135 points of content fit in 400
    EXPECT_THAT(shown(*cv), ElementsAre("GK", "DF", "MF", "FW"));

    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 100, 100});
    struct Case {
        ui::Size content;
        ui::Point offset;
    };
    for (const Case& c :
         {Case{{100, 150}, {0, 50}}, Case{{100, 50}, {0, 0}}, Case{{250, 100}, {150, 0}}, Case{{100, 1000}, {0, 800}}}) {
        // Starting again from a large content gives each case the same offset to come back from.
        // Each axis is then limited to content minus view: for 250 x 100 in a view of 100 x 100, x
        // goes from 200 to 150 and y from 800 to 0.
        scroll->setContentSize({300, 1000});
        scroll->setContentOffset({200, 800});
        scroll->setContentSize(c.content);
        EXPECT_EQ(scroll->contentOffset(), c.offset) << c.content.width << " x " << c.content.height;
    }
}

// A tap recogniser of a view inside an item (a title that opens a menu) takes
// the tap before the item's selection, as under a finger; a view inside the
// item without one selects the item.
TEST_F(Collection, ATapOnARecogniserInsideAnItemReachesTheRecogniserNotTheSelection) {
    cv->layoutIfNeeded();
    auto cell = cv->cellForItem({0, 1});
    ASSERT_TRUE(cell);
    // The two views share the 40 point height of the cell, title above and plain below, so a tap
    // in the middle of one cannot land on the other.
    auto title = std::make_shared<ui::View>(ui::Rect{0, 0, 40, 20});
    title->accessibilityIdentifier = "Item.title";
    int recognised = 0;
    title->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([&](ui::GestureRecognizer&) { ++recognised; }));
    cell->contentView()->addSubview(title);
    auto plain = std::make_shared<ui::View>(ui::Rect{0, 20, 40, 20});
    plain->accessibilityIdentifier = "Item.plain";
    cell->contentView()->addSubview(plain);
    ui::ScreenActions actions(cv);
    struct Case {
        const char* target;
        int recognised;
        std::vector<ui::IndexPath> selected;
    } cases[] = {{"Item.title", 1, {}}, {"Item.plain", 1, {{0, 1}}}};
    // The counter runs on through both cases, so the 1 expected for the plain view means that its
    // tap added nothing to the recogniser's count.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        ASSERT_TRUE(actions.tap(c.target)) << c.target;
        EXPECT_EQ(recognised, c.recognised);
        EXPECT_EQ(cv->indexPathsForSelectedItems(), c.selected);
    }
}

// A layout that keeps its own caches: counts preparations and what it was asked.
class AskedLayout : public ui::CollectionViewFlowLayout {
public:
    int preparations = 0, invalidations = 0;
    std::vector<ui::Rect> asked;
    bool invalidateOnScroll = false;
    void prepare() override {
        ++preparations;
        ui::CollectionViewFlowLayout::prepare();
    }
    void invalidateLayout() override {
        ++invalidations;
        ui::CollectionViewFlowLayout::invalidateLayout();
    }
    bool shouldInvalidateLayoutForBoundsChange(ui::Rect newBounds) override {
        asked.push_back(newBounds);
        // The base class is asked only while the flag is off, so switching it off again restores
        // the default answer. The bounds are recorded first in either case.
        return invalidateOnScroll || ui::CollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(newBounds);
    }
};

TEST_F(Collection, ScrollsAndResizesAskTheLayoutBeforeTheBoundsMove) {
    auto asking = std::make_shared<AskedLayout>();
    asking->itemSize = {50, 40};
    cv->setCollectionViewLayout(asking);
    cv->layoutIfNeeded();
    const int prepared = asking->preparations;

    cv->setContentOffset({0, 30});
    ASSERT_EQ(asking->asked.size(), 1u);
    EXPECT_EQ(asking->asked[0], (ui::Rect{0, 30, 140, 400}));
    EXPECT_EQ(asking->preparations, prepared) << "by default a scroll keeps the layout";

    asking->invalidateOnScroll = true;
    cv->setContentOffset({0, 10});
    EXPECT_EQ(asking->preparations, prepared + 1) << "a layout that asks is invalidated and prepared at once";

    // With the flag off, the invalidation counted below can come only from the change of size, not
    // from the layout's own wish to follow a scroll.
    asking->invalidateOnScroll = false;
    const int invalidated = asking->invalidations;
    cv->setFrame({0, 0, 200, 400});
    EXPECT_EQ(asking->asked.back().size, (ui::Size{200, 400}));
    EXPECT_EQ(asking->invalidations, invalidated + 1) << "a new size invalidates through the layout's own operation";
}

TEST_F(Collection, DropProposalSequenceReordersTheCollection) {
    EXPECT_EQ(cv->beginDrag({0, 0}), nullptr); // no items for the keeper
    auto session = cv->beginDrag({0, 3});
    ASSERT_TRUE(session);
    EXPECT_TRUE(cv->hasActiveDrag());
    EXPECT_EQ(session->previewParameters()->cornerRadius, 8);
    EXPECT_EQ(std::any_cast<std::string>(session->items()[0].itemProvider->object), "FW");
    // This point is inside the view but far below the 135 points of content, so no item lies
    // there, the destination is empty and Board answers cancel.
    auto outside = session->moveTo({135, 390});
    EXPECT_EQ(outside.operation, ui::DropOperation::cancel);
    auto onKeeper = session->moveToItem({0, 0});
    EXPECT_EQ(onKeeper.operation, ui::DropOperation::forbidden);
    auto onDefender = session->moveTo({20, 50 + 0}); // over GK's cell: still forbidden
    EXPECT_EQ(onDefender.operation, ui::DropOperation::forbidden);
    auto proposal = session->moveTo({75, 50}); // over DF
    EXPECT_EQ(proposal.operation, ui::DropOperation::move);
    EXPECT_EQ(proposal.intent, ui::DropIntent::insertAtDestinationIndexPath);
    EXPECT_TRUE(session->drop());
    EXPECT_THAT(board->items, ElementsAre("GK", "FW", "DF", "MF"));
    EXPECT_THAT(shown(*cv), ElementsAre("GK", "FW", "DF", "MF"));
    EXPECT_EQ(cv->batchUpdateCount(), 1);
    EXPECT_THAT(board->log, ElementsAre("drop", "drop end", "drag end"));
    EXPECT_FALSE(cv->hasActiveDrag());

    // A drop on a forbidden place performs nothing.
    auto again = cv->beginDrag({0, 1});
    again->moveToItem({0, 0});
    EXPECT_FALSE(again->drop());
    EXPECT_THAT(board->items, ElementsAre("GK", "FW", "DF", "MF"));
}

TEST_F(Collection, SelectionAndReuseOfCells) {
    std::vector<ui::IndexPath> selected;
    auto sub = cv->itemSelected().subscribe([&](const ui::IndexPath& p) { selected.push_back(p); });
    EXPECT_TRUE(cv->tapItem({0, 2}));
    EXPECT_TRUE(cv->cellForItem({0, 2})->isSelected());
    EXPECT_FALSE(cv->tapItem({0, 9}));
    auto cell = cv->cellForItem({0, 3});
    // The data shrinks before the view is told of the deletion, and grows before the insertion, so
    // the count the view reads matches the change it was given.
    board->items.pop_back();
    cv->deleteItems({{0, 3}});
    board->items.push_back("ST");
    cv->insertItems({{0, 3}});
    EXPECT_EQ(cv->cellForItem({0, 3}), cell); // the deleted row's cell came back
    EXPECT_EQ(cell->reuseCount(), 1);
    EXPECT_EQ(std::static_pointer_cast<TextCell>(cell)->text, "ST");
    EXPECT_THAT(selected, ElementsAre(ui::IndexPath{0, 2}));
    // The view outlives this test body as a fixture member, so the subscription is ended before
    // the vector its callback refers to goes away.
    sub.dispose();
}

class VectorAnimationPlayer : public DispatchTestMode {
protected:
    void TearDown() override {
        // Names are registered with the class rather than with a view, so they would otherwise
        // still be there for the next test.
        ui::VectorAnimation::removeAllNamed();
        DispatchTestMode::TearDown();
    }
};

TEST_F(VectorAnimationPlayer, PlaysOnTheClockAndCompletes) {
    // Sixty frames at 30 a second last 2 seconds, so half a second in the progress is 0.25 and the
    // frame 15.
    ui::VectorAnimation::registerNamed("bell", R"({"v":"5.7","fr":30,"ip":0,"op":60,"w":24,"h":24,"nm":"bell","layers":[]})");
    auto view = std::make_shared<ui::AnimationView>("bell");
    ASSERT_TRUE(view->animation());
    EXPECT_EQ(view->animation()->duration(), 2);
    EXPECT_EQ(view->intrinsicContentSize(), (ui::Size{24, 24}));
    std::vector<bool> done;
    view->play([&](bool finished) { done.push_back(finished); });
    EXPECT_TRUE(view->isAnimationPlaying());
    dispatch::TestMode::advance(0.5);
    EXPECT_DOUBLE_EQ(view->currentProgress(), 0.25);
    EXPECT_DOUBLE_EQ(view->currentFrame(), 15);
    // The clock now stands at 1.9 seconds, just short of the end, so the completion must still be
    // waiting; the next 0.2 takes it past 2.
    dispatch::TestMode::advance(1.4);
    EXPECT_TRUE(done.empty());
    dispatch::TestMode::advance(0.2);
    EXPECT_THAT(done, ElementsAre(true));
    EXPECT_FALSE(view->isAnimationPlaying());
    EXPECT_EQ(view->currentProgress(), 1);

    view->loopMode = ui::AnimationLoopMode::loop;
    view->play([&](bool finished) { done.push_back(finished); });
    // Five seconds are two and a half rounds of 2 seconds, hence a progress of 0.5. A loop does
    // not finish by itself, so its completion comes with false from stop.
    dispatch::TestMode::advance(5);
    EXPECT_TRUE(view->isAnimationPlaying());
    EXPECT_DOUBLE_EQ(view->currentProgress(), 0.5);
    view->stop();
    EXPECT_THAT(done, ElementsAre(true, false));

    EXPECT_FALSE(ui::VectorAnimation::fromJSON(R"({"fr":0,"ip":0,"op":10})").isSuccess());
    EXPECT_FALSE(ui::VectorAnimation::fromJSON("not json").isSuccess());
    EXPECT_EQ(ui::VectorAnimation::named("../etc/passwd"), nullptr);
}

} // namespace
