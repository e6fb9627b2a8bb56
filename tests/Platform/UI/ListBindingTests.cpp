/*
 * Feeds arrays through publish subjects into collection and table views and checks the cells,
 * headers, batch counts and taps that come out. The sectioned tests take one path: a view from
 * makeCollection, a data source whose factories dequeue under the identifiers registered there,
 * and bindSections joining stream, view and source. Expectations mostly read the view back through
 * titles, so they see configured cells and not just models. Binding has to come before the first
 * onNext, because a publish subject does not replay earlier values to a late subscriber.
 */
#include <gmock/gmock.h>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "Platform/UI/CollectionViewSectionedAnimatedDataSource.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;
using testing::ElementsAre;

namespace {

struct Card {
    int id = 0;
    std::string title;
    // The diff matches cards by this id, while operator== also compares the title: an id kept with
    // a new title is an update, not a removal and an insertion.
    int identity() const { return id; }
    bool operator==(const Card&) const = default;
};
using CardSection = ui::AnimatableSectionModel<std::string, Card>;

// cards("A", {1, 2}) gives section A with {1, "c1"} and {2, "c2"}. Repeated ids pass through as
// they are, which the duplicate case needs.
CardSection cards(std::string id, std::vector<int> ids) {
    CardSection s{std::move(id), {}};
    for (int i : ids) s.items.push_back({i, "c" + std::to_string(i)});
    return s;
}

class TitleCell : public ui::CollectionViewCell {
public:
    std::string title;
};
class HeaderView : public ui::CollectionReusableView {
public:
    std::string title;
};

// The cast is static, so the visible cells must be TitleCells, as they are when dequeued under
// "card".
std::vector<std::string> titles(ui::CollectionView& cv) {
    std::vector<std::string> out;
    for (auto& p : cv.indexPathsForVisibleItems()) out.push_back(std::static_pointer_cast<TitleCell>(cv.cellForItem(p))->title);
    return out;
}

std::shared_ptr<ui::CollectionView> makeCollection() {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->headerReferenceSize = {320, 20};
    // 2000 points of height keep the few items used here visible at once, so titles returns the
    // whole list.
    auto cv = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 320, 2000}, layout);
    cv->registerClass<TitleCell>("card");
    cv->registerSupplementaryClass<HeaderView>(ui::elementKindSectionHeader, "header");
    return cv;
}

class CollectionSource : public DispatchTestMode {
protected:
    // The sink is emptied here because a test installs a lambda holding a reference to its local
    // log vector, which is gone once the body returns, also when an ASSERT ends it early.
    void TearDown() override {
        fnd::LogSink::set({});
        DispatchTestMode::TearDown();
    }
};

TEST_F(CollectionSource, AnimatedEmissionsBecomeBatchesWithCellsAndHeadersFromTheFactories) {
    auto cv = makeCollection();
    int configured = 0;
    using DS = ui::CollectionViewSectionedAnimatedDataSource<CardSection>;
    auto ds = std::make_shared<DS>(
        [&](auto&, ui::CollectionView& v, ui::IndexPath p, const Card& card) -> std::shared_ptr<ui::CollectionViewCell> {
            ++configured;
            auto cell = v.dequeue<TitleCell>("card", p);
            cell->title = card.title;
            return cell;
        },
        [](auto& source, ui::CollectionView& v, const std::string& kind, ui::IndexPath p) {
            auto header = std::static_pointer_cast<HeaderView>(v.dequeueReusableSupplementaryView(kind, "header", p));
            // The title is looked up in the source at the time of the call, so the header follows
            // the sections held then.
            header->title = source.sectionAt(p.section).model;
            return std::static_pointer_cast<ui::CollectionReusableView>(header);
        });
    rx::PublishSubject<std::vector<CardSection>> stream;
    auto sub = ui::bindSections(stream.asObservable(), cv, ds);
    std::vector<std::string> selected;
    auto msub = cv->modelSelected<Card>().subscribe([&](const Card& c) { selected.push_back(c.title); });

    stream.onNext({cards("A", {1, 2}), cards("B", {3})});
    EXPECT_THAT(titles(*cv), ElementsAre("c1", "c2", "c3"));
    auto header = std::dynamic_pointer_cast<HeaderView>(cv->supplementaryView(ui::elementKindSectionHeader, {1, 0}));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->title, "B");
    // Only the difference from this count matters, so the test does not depend on how the first
    // emission was applied.
    int batches = cv->batchUpdateCount();
    auto cellOf2 = cv->cellForItem({0, 1});
    configured = 0;

    // 2 moves to the other section, 3 is renamed, 4 arrives.
    auto next = cards("B", {2, 3});
    // Only the title changes; id 3 stays, so the card is still the same item to the diff.
    next.items[1].title = "renamed";
    stream.onNext({cards("A", {1, 4}), next});
    EXPECT_EQ(cv->batchUpdateCount(), batches + 1);
    // Card 2 sat at {0, 1} in A {1, 2} and ends at {1, 0} in B {2, 3}: the pair is old path, then
    // new path.
    EXPECT_EQ(cv->lastChangeset().movedItems, (std::vector<std::pair<ui::IndexPath, ui::IndexPath>>{{{0, 1}, {1, 0}}}));
    EXPECT_THAT(cv->lastChangeset().insertedItems, ElementsAre(ui::IndexPath{0, 1}));
    // The path is the one after the change: 3 was at {1, 0} and is pushed to {1, 1} by the arrival
    // of 2, which is not reported as a move.
    EXPECT_THAT(cv->lastChangeset().updatedItems, ElementsAre(ui::IndexPath{1, 1}));
    EXPECT_THAT(titles(*cv), ElementsAre("c1", "c4", "c2", "renamed"));
    EXPECT_EQ(cv->cellForItem({1, 0}), cellOf2); // the moved item kept its cell
    // Four cells are visible but only the new 4 and the renamed 3 went through the factory; 1 and
    // 2 kept theirs.
    EXPECT_EQ(configured, 2);

    cv->tapItem({1, 1});
    EXPECT_THAT(selected, ElementsAre("renamed"));

    // Duplicate identities: a clear error, and the list is shown by a reload.
    std::vector<std::string> log;
    fnd::LogSink::set([&](const std::string&, const std::string& m) { log.push_back(m); });
    stream.onNext({cards("A", {7, 7})});
    // An ASSERT, since the next two lines dereference the optional.
    ASSERT_TRUE(ds->lastError().has_value());
    EXPECT_EQ(ds->lastError()->domain(), ui::SectionDiffError::domain);
    EXPECT_EQ(ds->lastError()->code(), ui::SectionDiffError::duplicateItem);
    EXPECT_THAT(titles(*cv), ElementsAre("c7", "c7"));
    EXPECT_FALSE(log.empty());
    sub.dispose();
    msub.dispose();
}

TEST_F(CollectionSource, ReloadSourceAndDeciderReplaceTheWholeList) {
    auto cv = makeCollection();
    using DS = ui::CollectionViewSectionedAnimatedDataSource<CardSection>;
    auto ds = std::make_shared<DS>(
        [](auto&, ui::CollectionView& v, ui::IndexPath p, const Card& card) -> std::shared_ptr<ui::CollectionViewCell> {
            auto cell = v.dequeue<TitleCell>("card", p);
            cell->title = card.title;
            return cell;
        });
    // Going from {1} to {1, 2, 3} inserts two items, and 2 > 1 chooses the reload; a single
    // insertion would stay animated.
    ds->decideViewTransition = [](DS&, ui::CollectionView&, const ui::Changeset& c) {
        return c.insertedItems.size() > 1 ? ui::ViewTransition::reload : ui::ViewTransition::animated;
    };
    ds->canMoveItemAtIndexPath = [](auto&, ui::IndexPath p) { return p.item > 0; };
    rx::PublishSubject<std::vector<CardSection>> stream;
    auto sub = ui::bindSections(stream.asObservable(), cv, ds);
    stream.onNext({cards("A", {1})});
    int batches = cv->batchUpdateCount();
    stream.onNext({cards("A", {1, 2, 3})});
    EXPECT_EQ(cv->batchUpdateCount(), batches); // the decider asked for a reload
    EXPECT_THAT(titles(*cv), ElementsAre("c1", "c2", "c3"));
    EXPECT_FALSE(ds->canMoveItem(*cv, {0, 0}));
    EXPECT_TRUE(ds->canMoveItem(*cv, {0, 2}));
    ds->moveItem(*cv, {0, 2}, {0, 0}); // a person's reorder moves the model
    // Card 3 went from index 2 to index 0 with no new emission, so the source changed its own
    // sections.
    EXPECT_EQ(ds->model({0, 0})->id, 3);
    // A path past the end of the section gives an empty optional.
    EXPECT_FALSE(ds->model({0, 9}).has_value());
    sub.dispose();
}

TEST_F(CollectionSource, ItemsBindingFillsTablesAndCollectionsAndAnswersModelSelected) {
    rx::PublishSubject<std::vector<std::string>> names;

    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 500}, ui::TableViewStyle::plain);
    table->registerClass<ui::TableViewCell>("row");
    // Table and collection bind to the same subject, so one onNext fills both. The row number goes
    // into the text to show that the index reaches the closure.
    auto tsub = ui::reactive::items<ui::TableViewCell, std::string>(
        names.asObservable(), table, "row",
        [](int row, const std::string& name, ui::TableViewCell& cell) { cell.textLabel()->setText(std::to_string(row) + name); });
    std::vector<std::string> tableModels;
    auto tmsub = table->modelSelected<std::string>().subscribe([&](const std::string& s) { tableModels.push_back(s); });

    auto cv = makeCollection();
    auto csub = ui::reactive::items<TitleCell, std::string>(
        names.asObservable(), cv, "card", [](int, const std::string& name, TitleCell& cell) { cell.title = name; });
    std::vector<std::string> collectionModels;
    auto cmsub = cv->modelSelected<std::string>().subscribe([&](const std::string& s) { collectionModels.push_back(s); });

    names.onNext({"anna", "bruno"});
    names.onNext({"carla", "dario", "elio"}); // each emission replaces the list
    std::vector<std::string> rows;
    for (auto& c : table->visibleCells()) rows.push_back(c->textLabel()->text().value_or(""));
    EXPECT_THAT(rows, ElementsAre("0carla", "1dario", "2elio"));
    EXPECT_THAT(titles(*cv), ElementsAre("carla", "dario", "elio"));
    table->tapRow({0, 2});
    cv->tapItem({0, 1});
    EXPECT_THAT(tableModels, ElementsAre("elio"));
    EXPECT_THAT(collectionModels, ElementsAre("dario"));

    // The binding holds the lists weakly: a released list drops later values.
    std::weak_ptr<ui::CollectionView> weak = cv;
    cmsub.dispose();
    cv.reset();
    // csub is still undisposed at this point, so the expiry shows that the binding itself does not
    // keep the view alive.
    EXPECT_TRUE(weak.expired());
    names.onNext({"fabio"});
    rows.clear();
    for (auto& c : table->visibleCells()) rows.push_back(c->textLabel()->text().value_or(""));
    // The table goes on receiving from the shared subject after the collection has gone.
    EXPECT_THAT(rows, ElementsAre("0fabio"));
    for (auto* d : {&tsub, &tmsub, &csub}) d->dispose();
}

} // namespace
