/*
 * Drives table views without a real screen and checks what they show, from cell reuse and
 * selection to scrolling, headers and animated section changes. Most table tests change a plain
 * list of strings, tell the table, and compare the texts of its visible cells with the list. The
 * order matters throughout: the model changes first, then the table hears of it, since the table
 * checks announced changes against the counts it reads. Later tests compute differences between
 * section lists directly, then send them through a bound stream to a table. Positions follow from
 * 44-point rows and 28-point section titles.
 */
#include <gmock/gmock.h>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ReachedBottom.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedAnimatedDataSource.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;
using testing::ElementsAre;

namespace {

// Counts its trips through the reuse queue, so a test can tell a recycled cell from a new one.
class CountingCell : public ui::TableViewCell {
public:
    void prepareForReuse() override {
        ui::TableViewCell::prepareForReuse();
        ++prepared;
    }
    int prepared = 0;
};

// The editable model behind most tests: each string is one row. Moves and deletes write back into
// it, so the table and the model can be compared after an edit.
struct Rows : ui::TableViewDataSource {
    std::vector<std::vector<std::string>> sections{{"a", "b", "c"}};
    int numberOfSections(ui::TableView&) override { return static_cast<int>(sections.size()); }
    int numberOfRows(ui::TableView&, int s) override { return static_cast<int>(sections[static_cast<std::size_t>(s)].size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tv, ui::IndexPath p) override {
        auto cell = tv.dequeueReusableCell("row", p);
        cell->textLabel()->setText(sections[static_cast<std::size_t>(p.section)][static_cast<std::size_t>(p.item)]);
        ++asked;
        return cell;
    }
    bool canMoveRow(ui::TableView&, ui::IndexPath) override { return true; }
    // The target index counts positions after the removal, hence erase before insert. Moving row 0
    // of a, b, c to 2 leaves b, c and then inserts at 2, giving b, c, a.
    void moveRow(ui::TableView&, ui::IndexPath from, ui::IndexPath to) override {
        auto& src = sections[static_cast<std::size_t>(from.section)];
        // A copy, since erasing the element would leave a reference to it pointing at something
        // else.
        auto v = src[static_cast<std::size_t>(from.item)];
        src.erase(src.begin() + from.item);
        auto& dst = sections[static_cast<std::size_t>(to.section)];
        dst.insert(dst.begin() + to.item, v);
    }
    void commitEditing(ui::TableView& tv, ui::TableViewCellEditingStyle, ui::IndexPath p) override {
        auto& s = sections[static_cast<std::size_t>(p.section)];
        // The row leaves the model before deleteRows announces it; in the other order the table
        // would count a row too many for the deletion.
        s.erase(s.begin() + p.item);
        tv.deleteRows({p});
    }
    int asked = 0;
};

// Reads only the cells on show, so the result depends on the table's height and offset as well as
// on the model. A label without text gives an empty string.
std::vector<std::string> texts(ui::TableView& tv) {
    std::vector<std::string> out;
    for (auto& c : tv.visibleCells()) out.push_back(c->textLabel()->text().value_or(""));
    return out;
}

class Table : public DispatchTestMode {
protected:
    void TearDown() override {
        // Tests install sinks that capture their local variables by reference; the sink must be
        // gone before anything logs after the test body has ended.
        fnd::LogSink::set({});
        DispatchTestMode::TearDown();
    }
    // At 100 points the table shows rows 0-44, 44-88 and 88-132, the third cut off, so three cells
    // are visible at the top.
    std::shared_ptr<ui::TableView> table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 100}, ui::TableViewStyle::plain);
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
};

TEST_F(Table, ScrollingReusesCellsAfterPrepareForReuseAndCreatesOnlyWhatIsNeeded) {
    int made = 0;
    table->registerCellFactory("row", [&] {
        ++made;
        return std::make_shared<CountingCell>();
    });
    rows->sections = {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}};
    table->setDataSource(rows);
    EXPECT_THAT(texts(*table), ElementsAre("0", "1", "2")); // 100 points of 44-point rows
    EXPECT_EQ(table->contentSize().height, 440);
    EXPECT_EQ(made, 3);
    auto first = table->cellForRow({0, 0});
    // The view now covers 170 to 270. Row 3 (132-176) and row 6 (264-308) both show in part, so
    // four cells are needed although only three were on screen.
    table->setContentOffset({0, 170});
    EXPECT_THAT(texts(*table), ElementsAre("3", "4", "5", "6"));
    EXPECT_EQ(made, 4); // three came back from the queue, one was new
    // The cell that first showed row 0, held since before the scroll: prepared once and back in
    // the table means it was recycled, not replaced.
    auto reused = std::dynamic_pointer_cast<CountingCell>(first);
    EXPECT_EQ(reused->prepared, 1);
    EXPECT_TRUE(table->indexPathForCell(*reused).has_value());
    EXPECT_EQ(table->dequeueReusableCell("unknown"), nullptr);
}

TEST_F(Table, SelectionEditingMovesAndDeletes) {
    table->registerClass<ui::TableViewCell>("row");
    struct Delegate : ui::TableViewDelegate {
        std::vector<std::string> log;
        // Returning no path refuses the selection, so row 2 causes neither a delegate call nor an
        // itemSelected event, and the earlier selection stays.
        std::optional<ui::IndexPath> willSelectRow(ui::TableView&, ui::IndexPath p) override {
            if (p.item == 2) return std::nullopt;
            return p;
        }
        void didSelectRow(ui::TableView&, ui::IndexPath p) override { log.push_back("select " + p.description()); }
        void didDeselectRow(ui::TableView&, ui::IndexPath p) override { log.push_back("deselect " + p.description()); }
    };
    auto delegate = std::make_shared<Delegate>();
    table->setDelegate(delegate);
    table->setDataSource(rows);
    std::vector<ui::IndexPath> selectedStream;
    auto sub = table->itemSelected().subscribe([&](const ui::IndexPath& p) { selectedStream.push_back(p); });
    EXPECT_TRUE(table->tapRow({0, 0}));
    EXPECT_TRUE(table->tapRow({0, 1}));
    EXPECT_FALSE(table->tapRow({0, 2})); // refused by the delegate
    EXPECT_FALSE(table->tapRow({0, 7}));
    // Choosing a second row deselects the first before the new selection is reported; the refused
    // row and the row that does not exist leave no trace.
    EXPECT_THAT(delegate->log, ElementsAre("select [0, 0]", "deselect [0, 0]", "select [0, 1]"));
    EXPECT_THAT(selectedStream, ElementsAre(ui::IndexPath{0, 0}, ui::IndexPath{0, 1}));
    EXPECT_TRUE(table->cellForRow({0, 1})->isSelected());
    EXPECT_FALSE(table->cellForRow({0, 0})->isSelected());

    table->setEditing(true);
    EXPECT_TRUE(table->cellForRow({0, 0})->isEditing());
    // Row 0 goes to the end, so the selected "b" slides from index 1 to 0. The selection has to
    // follow the row, not the index.
    EXPECT_TRUE(table->interactiveMove({0, 0}, {0, 2}));
    EXPECT_THAT(texts(*table), ElementsAre("b", "c", "a"));
    EXPECT_EQ(table->indexPathForSelectedRow(), (ui::IndexPath{0, 0})); // "b" stays selected
    // Index 1 is "c" after the move. The deletion runs through the data source's commitEditing,
    // which edits the model and then calls deleteRows.
    EXPECT_TRUE(table->commitDelete({0, 1}));
    EXPECT_THAT(texts(*table), ElementsAre("b", "a"));
    sub.dispose();
}

TEST_F(Table, ATapAtAPointSelectsTheRowThereUnlessAViewLiesOverIt) {
    table->registerClass<ui::TableViewCell>("row");
    rows->sections = {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}};
    table->setDataSource(rows);
    auto screen = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 200});
    // The table starts 50 points down the screen, so a tap's screen y must lose 50 before it is
    // matched to a row.
    table->setFrame({0, 50, 320, 100});
    screen->addSubview(table);
    screen->layoutIfNeeded();
    std::vector<ui::IndexPath> selected;
    auto sub = table->itemSelected().subscribe([&](const ui::IndexPath& p) { selected.push_back(p); });
    ui::ScreenActions actions(screen);

    ASSERT_TRUE(actions.tapAt({100, 50 + 10}));
    // A view over the list (no control of its own) takes the tap: no row is chosen.
    auto cover = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 100});
    // Added last and so above the table, covering screen y 0 to 100. The tap at 60 now lands on
    // it, while the one at 140 passes below it: 140 - 50 = 90 falls in row 2 (88-132).
    screen->addSubview(cover);
    ASSERT_TRUE(actions.tapAt({100, 50 + 10}));
    ASSERT_TRUE(actions.tapAt({100, 50 + 88 + 2}));
    EXPECT_THAT(selected, ElementsAre(ui::IndexPath{0, 0}, ui::IndexPath{0, 2}));
    sub.dispose();
}

TEST_F(Table, ATapInAScrolledListSelectsTheRowShownUnderTheFinger) {
    table->registerClass<ui::TableViewCell>("row");
    rows->sections = {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}};
    table->setDataSource(rows);
    auto screen = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 200});
    table->setFrame({0, 50, 320, 100});
    screen->addSubview(table);
    screen->layoutIfNeeded();
    std::vector<ui::IndexPath> selected;
    auto sub = table->itemSelected().subscribe([&](const ui::IndexPath& p) { selected.push_back(p); });
    ui::ScreenActions actions(screen);

    struct Case {
        double offset;
        double y; // in the screen
        int row;
    };
    // The row is (y - 50 + offset) / 44, rounded down. With offset 176 and y 60 that is 186 / 44,
    // row 4; with offset 300 and y 140 it is 390 / 44, row 8.
    for (const Case& c :
         {Case{0, 50 + 10, 0}, Case{176, 50 + 10, 4}, Case{176, 50 + 44 + 10, 5}, Case{200, 50 + 5, 4}, Case{300, 50 + 90, 8}}) {
        table->setContentOffset({0, c.offset});
        screen->layoutIfNeeded();
        // Each tap is judged alone; without clearing, earlier selections would pile up in the
        // list.
        selected.clear();
        ASSERT_TRUE(actions.tapAt({100, c.y})) << "offset " << c.offset;
        EXPECT_THAT(selected, ElementsAre(ui::IndexPath{0, c.row})) << "offset " << c.offset << ", y " << c.y;
    }
    sub.dispose();
}

// A list scrolled far down and then given shorter content (another tab's
// rows) shows that content, not the blank space past its end.
TEST_F(Table, NewShorterContentBringsTheOffsetBackWithinIt) {
    table->registerClass<ui::TableViewCell>("row");
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool batch;    // deleted in a batch update instead of a reload
        double offset; // where the list ends up
        std::vector<std::string> shown;
    };
    const std::vector<std::string> twenty = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                             "10", "11", "12", "13", "14", "15", "16", "17", "18", "19"};
    // The furthest offset is the content height less the 100 of the view, and never below 0. Four
    // rows give 176 - 100 = 76, showing rows 1 to 3; one row is shorter than the view and gives 0.
    // Twenty rows allow 780, so 600 stays and shows rows 13 to 15.
    const Case cases[] = {
        {"reloaded with four rows", {"a", "b", "c", "d"}, false, 4 * 44 - 100, {"b", "c", "d"}},
        {"reloaded with one row", {"a"}, false, 0, {"a"}},
        {"reloaded empty", {}, false, 0, {}},
        {"rows deleted in a batch", {"0", "1", "2", "3"}, true, 4 * 44 - 100, {"1", "2", "3"}},
        {"reloaded with more rows than the offset needs", twenty, false, 600, {"13", "14", "15"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts again from twenty rows scrolled to 600, so a clamped offset from the
        // case before cannot carry over.
        rows->sections = {twenty};
        table->setDataSource(rows);
        table->reloadData();
        table->layoutIfNeeded();
        table->setContentOffset({0, 600});
        if (c.batch) {
            table->performBatchUpdates([&] {
                std::vector<ui::IndexPath> gone;
                // Announces the rows from the new count up to 19, which leaves the first four;
                // that is why this case keeps the names "0" to "3" instead of new ones.
                for (int r = static_cast<int>(c.rows.size()); r < 20; ++r) gone.push_back({0, r});
                rows->sections = {c.rows};
                table->deleteRows(gone);
            });
        } else {
            rows->sections = {c.rows};
            table->reloadData();
        }
        table->layoutIfNeeded();
        EXPECT_EQ(table->contentOffset().y, c.offset);
        EXPECT_EQ(texts(*table), c.shown);
    }
}

TEST_F(Table, InconsistentBatchIsLoggedAndReloadedInsteadOfCrashing) {
    std::vector<std::string> log;
    fnd::LogSink::set([&](const std::string&, const std::string& m) { log.push_back(m); });
    table->registerClass<ui::TableViewCell>("row");
    table->setDataSource(rows);
    // The table knows of three rows before the model grows. One announced insertion makes four,
    // but the model then answers five, and that mismatch is what gets logged.
    EXPECT_EQ(table->numberOfRows(0), 3);
    rows->sections[0].push_back("d");
    rows->sections[0].push_back("e");
    table->insertRows({{0, 3}}); // two were added, one announced
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], testing::HasSubstr("section 0"));
    EXPECT_THAT(texts(*table), ElementsAre("a", "b", "c"));
    // At 100 points only three rows fit, so the reload cannot be seen in full. At 400 all five fit
    // (220 points), which shows that the unannounced row was picked up too.
    table->setFrame({0, 0, 320, 400});
    EXPECT_THAT(texts(*table), ElementsAre("a", "b", "c", "d", "e"));
}

TEST_F(Table, HeadersFootersAndScrollToRow) {
    struct Titled : Rows {
        std::optional<std::string> titleForHeader(ui::TableView&, int s) override { return "Section " + std::to_string(s); }
    };
    auto titled = std::make_shared<Titled>();
    titled->sections = {{"a", "b"}, {"c", "d", "e", "f"}};
    table->registerClass<ui::TableViewCell>("row");
    auto header = std::make_shared<ui::View>(ui::Rect{0, 0, 0, 50});
    table->setTableHeaderView(header);
    table->setDataSource(titled);
    // Above this row lie the table header (50), the first title (28), two rows (88) and the second
    // title (28), so it starts at 194.
    EXPECT_EQ(table->rectForRow({1, 0}), (ui::Rect{0, 50 + 28 + 88 + 28, 320, 44}));
    EXPECT_EQ(table->contentSize().height, 50 + 2 * 28 + 6 * 44);
    // Keeps the header view alive after the table lets it go, so the test can check that it lost
    // its superview.
    auto h = std::dynamic_pointer_cast<ui::TableViewHeaderFooterView>(table->headerView(0));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->textLabel()->text(), "Section 0");
    std::vector<ui::Size> sizes;
    table->observeContentSize([&](ui::Size s) { sizes.push_back(s); });
    table->scrollToRow({1, 3}, ui::TableViewScrollPosition::bottom, false);
    // The last row ends at 370, the end of the content, so aligning it to the bottom gives offset
    // 270, well past the first section's end at 166.
    EXPECT_EQ(table->contentOffset().y, table->rectForRow({1, 3}).maxY() - 100);
    // The first section is out of sight now: its header left the table, as its rows did.
    EXPECT_FALSE(table->headerView(0));
    EXPECT_FALSE(h->superview());
    EXPECT_FALSE(ui::ScreenActions(table).findByText("Section 0"));
    table->setContentOffset({0, 0}, false);
    ASSERT_TRUE(table->headerView(0));
    EXPECT_EQ(std::dynamic_pointer_cast<ui::TableViewHeaderFooterView>(table->headerView(0))->textLabel()->text(), "Section 0");
    EXPECT_EQ(table->headerView(0)->frame().minY(), 50);
    table->scrollToRow({1, 3}, ui::TableViewScrollPosition::bottom, false);
    titled->sections[1].push_back("g");
    table->insertRows({{1, 4}});
    // The observer was added after the content had its size and heard nothing from the scrolling
    // in between; only the inserted row, which makes the height 414, reaches it.
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].height, 50 + 2 * 28 + 7 * 44);
}

TEST_F(Table, PlainHeadersFloatAtTheTopUntilTheirSectionEndsGroupedOnesScrollWithTheirRows) {
    struct Titled : Rows {
        std::optional<std::string> titleForHeader(ui::TableView&, int s) override { return "Section " + std::to_string(s); }
    };
    auto titled = std::make_shared<Titled>();
    titled->sections = {{"a", "b"}, {"c", "d", "e", "f"}};
    // Section 0: header 0-28, rows 28-116; section 1: header 116-144, rows 144-320.
    const auto headerTops = [&](ui::TableView& t, double offset) {
        t.setContentOffset({0, offset}, false);
        std::vector<double> tops;
        for (int s = 0; s < 2; ++s) tops.push_back(t.headerView(s) ? t.headerView(s)->frame().minY() : -1);
        return tops;
    };
    table->setFrame({0, 0, 320, 150});
    table->registerClass<ui::TableViewCell>("row");
    table->setDataSource(titled);
    EXPECT_THAT(headerTops(*table, 0), ElementsAre(0, 116));
    EXPECT_THAT(headerTops(*table, 40), ElementsAre(40, 116));  // pinned over its rows
    // The next header starts at 116, so a 28-point header can reach no lower than 88, though the
    // view's top is at 100. By 160 the first section has ended and its header is gone.
    EXPECT_THAT(headerTops(*table, 100), ElementsAre(88, 116)); // pushed up by the next section
    EXPECT_THAT(headerTops(*table, 160), ElementsAre(-1, 160));
    // Drawn over the rows it floats on.
    EXPECT_EQ(table->subviews().back(), table->headerView(1));

    auto grouped = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 100}, ui::TableViewStyle::grouped);
    grouped->registerClass<ui::TableViewCell>("row");
    grouped->setDataSource(titled);
    // Measured rather than written out, because the test is only about the header not moving: its
    // place in the content stays the same when the offset does not.
    const double firstHeader = headerTops(*grouped, 0)[0];
    EXPECT_EQ(headerTops(*grouped, 10)[0], firstHeader);
}

// -- Differences between section lists --

struct Player {
    // The id alone says which player this is, while equality compares the name too. The same id
    // with another name is therefore an update, not a deletion and an insertion.
    int id;
    std::string name;
    int identity() const { return id; }
    bool operator==(const Player&) const = default;
};
using Section = ui::AnimatableSectionModel<std::string, Player>;

struct DiffCase {
    const char* name;
    std::vector<Section> from, to;
    ui::Changeset expected;
};

// Deletions carry indexes in the old list, insertions and updates indexes in the new one, and a
// move pairs old with new.
ui::Changeset cs(std::vector<int> ds, std::vector<int> is, std::vector<std::pair<int, int>> ms, std::vector<ui::IndexPath> di,
                 std::vector<ui::IndexPath> ii, std::vector<std::pair<ui::IndexPath, ui::IndexPath>> mi,
                 std::vector<ui::IndexPath> ui_) {
    ui::Changeset c;
    c.deletedSections = ds;
    c.insertedSections = is;
    c.movedSections = ms;
    c.deletedItems = di;
    c.insertedItems = ii;
    c.movedItems = mi;
    c.updatedItems = ui_;
    return c;
}

// Names derive from ids, so a player built twice with one id compares equal unless a test renames
// it.
Section sec(std::string id, std::vector<int> ids) {
    Section s{std::move(id), {}};
    for (int i : ids) s.items.push_back({i, "p" + std::to_string(i)});
    return s;
}

TEST(SectionDiff, MapsOldAndNewListsToTheExpectedChanges) {
    Section renamed = sec("A", {1, 2, 3});
    renamed.items[1].name = "changed";
    // Only what must move is listed: when C goes to the front, A's shift from 0 to 1 is no move.
    // An item coming out of a deleted section is a plain insertion, and one going into a new
    // section a plain deletion, since the section's own change covers the other half.
    const std::vector<DiffCase> cases = {
        {"nothing", {sec("A", {1, 2})}, {sec("A", {1, 2})}, {}},
        {"insert and delete", {sec("A", {1, 2, 3})}, {sec("A", {1, 3, 4})}, cs({}, {}, {}, {{0, 1}}, {{0, 2}}, {}, {})},
        {"update in place", {sec("A", {1, 2, 3})}, {renamed}, cs({}, {}, {}, {}, {}, {}, {{0, 1}})},
        {"move within a section",
         {sec("A", {1, 2, 3, 4})},
         {sec("A", {2, 3, 4, 1})},
         cs({}, {}, {}, {}, {}, {{{0, 0}, {0, 3}}}, {})},
        {"move between sections",
         {sec("A", {1, 2}), sec("B", {3})},
         {sec("A", {1}), sec("B", {2, 3})},
         cs({}, {}, {}, {}, {}, {{{0, 1}, {1, 0}}}, {})},
        {"section inserted, deleted and moved",
         {sec("A", {1}), sec("B", {2}), sec("C", {3})},
         {sec("C", {3}), sec("A", {1}), sec("D", {4})},
         cs({1}, {2}, {{2, 0}}, {}, {}, {}, {})},
        {"item leaves a deleted section",
         {sec("A", {1}), sec("B", {2, 3})},
         {sec("A", {1, 3})},
         cs({1}, {}, {}, {}, {{0, 1}}, {}, {})},
        {"item moves into a new section",
         {sec("A", {1, 2})},
         {sec("A", {1}), sec("N", {2})},
         cs({}, {1}, {}, {{0, 1}}, {}, {}, {})},
    };
    for (const auto& c : cases) {
        auto diff = ui::differencesBetween(c.from, c.to);
        ASSERT_TRUE(diff.isSuccess()) << c.name;
        EXPECT_EQ(diff.value(), c.expected) << c.name << "\n" << diff.value().description();
        // Whatever the difference, the counts it implies must match the new list.
        std::vector<int> oldCounts, newCounts;
        for (auto& s : c.from) oldCounts.push_back(static_cast<int>(s.items.size()));
        for (auto& s : c.to) newCounts.push_back(static_cast<int>(s.items.size()));
        // A check that does not lean on the hand-written expectations: old counts with the changes
        // applied must equal the new ones, as 3 - 1 + 1 = 3 in the insert and delete case.
        EXPECT_EQ(ui::ChangesetMapping::validate(diff.value(), oldCounts, newCounts), "") << c.name;
    }
}

TEST(SectionDiff, DuplicateIdentitiesAreAClearError) {
    // Player 2 appears once in each of two sections, so identities must be unique across the whole
    // list, not just within a section.
    auto items =
        ui::differencesBetween(std::vector<Section>{sec("A", {1})}, std::vector<Section>{sec("A", {1, 2}), sec("B", {2})});
    ASSERT_TRUE(items.isFailure());
    EXPECT_EQ(items.error().domain(), ui::SectionDiffError::domain);
    EXPECT_EQ(items.error().code(), ui::SectionDiffError::duplicateItem);
    EXPECT_EQ(items.error().localizedDescription(), "duplicate item identity \"2\" in the new sections");
    // Here the repeated section is in the old list and the new one has no sections: both sides are
    // checked for duplicates.
    auto sections = ui::differencesBetween(std::vector<Section>{sec("A", {1}), sec("A", {2})}, std::vector<Section>{});
    ASSERT_TRUE(sections.isFailure());
    EXPECT_EQ(sections.error().code(), ui::SectionDiffError::duplicateSection);
}

class AnimatedSource : public DispatchTestMode {};

TEST_F(AnimatedSource, EmissionsBecomeBatchesAndCellsFollowTheirItems) {
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 1000}, ui::TableViewStyle::plain);
    table->registerClass<ui::TableViewCell>("p");
    int configured = 0;
    auto ds = std::make_shared<ui::TableViewSectionedAnimatedDataSource<Section>>(
        [&](auto&, ui::TableView& tv, ui::IndexPath p, const Player& player) {
            ++configured;
            auto cell = tv.dequeueReusableCell("p", p);
            cell->textLabel()->setText(player.name);
            return cell;
        });
    ds->animationConfiguration.insertAnimation = ui::TableViewRowAnimation::fade;
    rx::PublishSubject<std::vector<Section>> stream;
    auto sub = ui::bindSections(stream.asObservable(), table, ds);
    std::vector<std::string> models;
    auto msub = table->modelSelected<Player>().subscribe([&](const Player& p) { models.push_back(p.name); });

    stream.onNext({sec("A", {1, 2, 3})});
    EXPECT_THAT(texts(*table), ElementsAre("p1", "p2", "p3"));
    EXPECT_EQ(table->reloadCount(), 2); // setting the data source, then the first emission
    auto cellOf3 = table->cellForRow({0, 2});
    // Starts the count afresh, so that it covers the second emission only.
    configured = 0;

    auto next = sec("A", {3, 1, 4});
    next.items[1].name = "renamed";
    stream.onNext({next});
    EXPECT_EQ(table->batchUpdateCount(), 1);
    // Player 2 was at old index 1 and is deleted, 4 arrives at new index 2, and 3 moves from 2 to
    // 0. Player 1 is updated at its new index 1; its shift from 0 is not reported as a move.
    EXPECT_EQ(table->lastChangeset(), cs({}, {}, {}, {{0, 1}}, {{0, 2}}, {{{0, 2}, {0, 0}}}, {{0, 1}}));
    EXPECT_THAT(texts(*table), ElementsAre("p3", "renamed", "p4"));
    EXPECT_EQ(table->cellForRow({0, 0}), cellOf3); // the moved row kept its cell
    EXPECT_EQ(configured, 2);                      // only the updated and the inserted rows were asked for

    table->tapRow({0, 1});
    EXPECT_THAT(models, ElementsAre("renamed"));

    std::vector<std::string> log;
    fnd::LogSink::set([&](const std::string&, const std::string& m) { log.push_back(m); });
    // Two players with one identity cannot be compared, so the data source keeps the error and
    // falls back to a reload; the rows still appear.
    stream.onNext({sec("A", {5, 5})});
    ASSERT_TRUE(ds->lastError().has_value());
    EXPECT_EQ(ds->lastError()->code(), ui::SectionDiffError::duplicateItem);
    EXPECT_THAT(texts(*table), ElementsAre("p5", "p5")); // shown by a full reload
    // This fixture has no TearDown that clears the sink, and the sink refers to the local log.
    fnd::LogSink::set({});
    sub.dispose();
    msub.dispose();
}

TEST_F(AnimatedSource, ReachedBottomFiresOncePerArrival) {
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 100}, ui::TableViewStyle::plain);
    table->registerClass<ui::TableViewCell>("row");
    auto rows = std::make_shared<Rows>();
    rows->sections = {{"1", "2", "3", "4", "5"}}; // 220 points
    table->setDataSource(rows);
    table->layoutIfNeeded();
    int pages = 0;
    // With 220 points of content in a 100-point view the bottom is offset 120, and the signal's
    // zone begins 10 earlier, at 110. Offset 115 enters it and fires; 120 is still inside and does
    // not fire again.
    auto sub = ui::reachedBottom(table, {.offset = 10}).subscribe([&](const rx::Void&) { ++pages; });
    table->drag({0, 50});
    EXPECT_EQ(pages, 0);
    table->drag({0, 115}); // within 10 points of the end
    table->drag({0, 120});
    EXPECT_EQ(pages, 1);
    rows->sections[0].insert(rows->sections[0].end(), {"6", "7"});
    // Two more rows make 308 points, so the zone now begins at 198. Offset 125 lies outside, which
    // readies the signal again, and 208 fires it a second time.
    table->insertRows({{0, 5}, {0, 6}});
    table->drag({0, 125}); // the next page moved the bottom away
    EXPECT_EQ(pages, 1);
    table->drag({0, 208});
    EXPECT_EQ(pages, 2);
    sub.dispose();
}

// Rows of one kind share their buttons' identifier: "IDENTIFIER@TEXT" taps
// the one in the row showing TEXT, and nothing when no shown row shows it.
TEST(ScreenActionsInRow, TapsTheIdentifiedViewOfTheRowShowingTheText) {
    auto screen = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 300});
    std::vector<std::string> tapped;
    std::vector<std::shared_ptr<ui::TableViewCell>> cells;
    for (const std::string name : {"Gettoni", "Asta", "Buste"}) {
        auto cell = std::make_shared<ui::TableViewCell>();
        auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, 200, 20});
        label->setText(name);
        auto more = std::make_shared<ui::Button>(ui::Rect{260, 0, 40, 40});
        more->accessibilityIdentifier = "row.more";
        // The name is copied because the loop variable is gone by the time a button is tapped; the
        // shared list is captured by reference and records which row's button ran.
        more->addAction(ui::touchUpInside, [&tapped, name](ui::Control&) { tapped.push_back(name); });
        cell->contentView()->addSubview(label);
        cell->contentView()->addSubview(more);
        cell->setFrame({0, 60.0 * cells.size(), 320, 60});
        screen->addSubview(cell);
        cells.push_back(cell);
    }
    // The Buste row still has its label and its button, so only its being hidden can make the tap
    // fail; for Mercato no row has the text at all.
    cells[2]->setHidden(true);
    ui::ScreenActions actions(screen);
    EXPECT_TRUE(actions.tap("row.more@Asta"));
    EXPECT_TRUE(actions.tap("row.more@Gettoni"));
    EXPECT_FALSE(actions.tap("row.more@Buste")) << "a hidden row is out of reach";
    EXPECT_FALSE(actions.tap("row.more@Mercato"));
    EXPECT_THAT(tapped, ElementsAre("Asta", "Gettoni"));
}

} // namespace
