// A row's trailing swipe: the actions the table's delegate offers, none for
// rows outside the table, refused by the data source or of a delegate that
// offers nothing, and a tap that runs the action's handler on the row's cell.
#include <gtest/gtest.h>

#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSwipeActions.hpp"

namespace {

// One object serves as data source, delegate and swipe delegate. The test hands it over only
// through setDataSource and setDelegate, so the swipe interface has to be found on the delegate.
struct SwipeRows : ui::TableViewDataSource, ui::TableViewDelegate, ui::TableViewSwipeActionsDelegate {
    int rows = 3;
    int lockedRow = -1;
    std::vector<std::string> tapped;
    // Kept only to compare addresses with the row's cell; it is not dereferenced.
    const ui::View* source = nullptr;
    int numberOfRows(ui::TableView&, int) override { return rows; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath p) override {
        return table.dequeueReusableCell("row", p);
    }
    bool canEditRow(ui::TableView&, ui::IndexPath p) override { return p.item != lockedRow; }
    std::optional<ui::SwipeActionsConfiguration> trailingSwipeActionsConfiguration(ui::TableView&, ui::IndexPath p) override {
        // A configuration without actions, which differs from std::nullopt; the swipe must treat
        // it as no offer too.
        if (p.item == 1) return ui::SwipeActionsConfiguration{};
        // The handler copies the path, so it still knows its row when tapped later. It reports
        // success for row 0 and failure for other rows, which lets the test see both answers come
        // back through tapSwipeAction.
        auto action = std::make_shared<ui::ContextualAction>(
            ui::ContextualActionStyle::normal, "row " + std::to_string(p.item),
            [this, p](ui::ContextualAction&, ui::View& view, ui::ContextualAction::Completion done) {
                tapped.push_back("row " + std::to_string(p.item));
                source = &view;
                done(p.item == 0);
            });
        return ui::SwipeActionsConfiguration{{action}};
    }
};

// Implements no swipe interface at all, unlike SwipeRows, which implements it and may still offer
// nothing.
struct PlainDelegate : ui::TableViewDelegate {};

TEST(TableViewSwipeActions, OfferedActionsRunOnTheRowsCell) {
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 480}, ui::TableViewStyle::plain);
    table->registerClass<ui::TableViewCell>("row");
    auto rows = std::make_shared<SwipeRows>();
    rows->lockedRow = 2;
    table->setDataSource(rows);
    table->setDelegate(rows);

    auto offered = ui::swipeTrailing(*table, {0, 0});
    ASSERT_TRUE(offered);
    ASSERT_EQ(offered->actions.size(), 1u);
    EXPECT_EQ(offered->actions[0]->title, "row 0");
    EXPECT_TRUE(ui::tapSwipeAction(*table, {0, 0}, *offered->actions[0])) << "the handler reported success";
    EXPECT_EQ(rows->tapped, std::vector<std::string>{"row 0"});
    EXPECT_EQ(rows->source, table->cellForRow({0, 0}).get());

    EXPECT_FALSE(ui::swipeTrailing(*table, {0, 1})) << "an empty configuration offers nothing";
    EXPECT_FALSE(ui::swipeTrailing(*table, {0, 2})) << "a row the data source does not edit";
    EXPECT_FALSE(ui::swipeTrailing(*table, {0, 3})) << "outside the table";
    EXPECT_FALSE(ui::swipeTrailing(*table, {1, 0})) << "no such section";

    // Unlocks row 2, refused a moment ago, so the same row now gives an action; its handler calls
    // done(false), and the tap returns that.
    rows->lockedRow = -1;
    auto refused = ui::swipeTrailing(*table, {0, 2});
    ASSERT_TRUE(refused);
    EXPECT_FALSE(ui::tapSwipeAction(*table, {0, 2}, *refused->actions[0])) << "the handler reported failure";

    auto plain = std::make_shared<PlainDelegate>();
    table->setDelegate(plain);
    EXPECT_FALSE(ui::swipeTrailing(*table, {0, 0})) << "a delegate that offers no actions";
}

} // namespace
