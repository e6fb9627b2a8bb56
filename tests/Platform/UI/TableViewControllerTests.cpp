// The table-view controller (its view is a table it feeds, held weakly) and
// the subtitle content of list cells.
#include <gtest/gtest.h>

#include "Platform/UI/Label.hpp"
#include "Platform/UI/ListContentConfiguration.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TableViewController.hpp"

namespace {

// Feeds two subtitle cells of which only row 1 has a second line, so one reload covers both a
// hidden and a filled detail label.
class TwoRowsController : public ui::TableViewController {
public:
    void viewDidLoad() override {
        ui::TableViewController::viewDidLoad();
        // cellForRow dequeues by this same identifier and fills the result at once, so the class
        // has to be registered before the table first asks for a row.
        tableView()->registerClass<ui::TableViewCell>("Cell");
    }
    int numberOfRows(ui::TableView&, int) override { return 2; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
        auto cell = table.dequeueReusableCell("Cell", path);
        auto content = ui::ListContentConfiguration::subtitleCell();
        content.text = "row " + std::to_string(path.row());
        if (path.row() == 1) content.secondaryText = "second";
        content.apply(*cell);
        return cell;
    }
    void didSelectRow(ui::TableView&, ui::IndexPath path) override { selected = path.row(); }
    // Stays -1 until a tap arrives; rows count from 0, so -1 cannot be mistaken for a chosen row.
    int selected = -1;
};

TEST(TableViewController, FeedsItsTableAndHearsTaps) {
    auto controller = std::make_shared<TwoRowsController>();
    // A strong reference of the test's own: the table must outlive the controller for the
    // weak-reference checks at the end.
    auto table = controller->tableView();
    ASSERT_TRUE(table);
    EXPECT_EQ(controller->view(), table);
    EXPECT_EQ(table->dataSource(), controller);
    table->reloadData();
    ASSERT_EQ(table->numberOfRows(0), 2);
    auto first = table->cellForRow(ui::IndexPath::forRow(0, 0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->textLabel()->text(), "row 0");
    EXPECT_TRUE(first->detailTextLabel()->isHidden());
    auto second = table->cellForRow(ui::IndexPath::forRow(1, 0));
    EXPECT_EQ(second->detailTextLabel()->text(), "second");
    EXPECT_FALSE(second->detailTextLabel()->isHidden());
    EXPECT_TRUE(table->tapRow(ui::IndexPath::forRow(1, 0)));
    EXPECT_EQ(controller->selected, 1);

    std::weak_ptr<ui::TableViewController> weak = controller;
    // Drops the test's only strong reference. Had the table or a cell kept another, the weak
    // pointer would not expire; the table itself lives on and must now report no data source.
    controller.reset();
    EXPECT_TRUE(weak.expired()) << "the table holds its controller weakly";
    EXPECT_FALSE(table->dataSource());
}

TEST(TableViewController, NoRowsByDefault) {
    auto controller = std::make_shared<ui::TableViewController>(ui::TableViewStyle::grouped);
    controller->tableView()->reloadData();
    EXPECT_EQ(controller->tableView()->numberOfRows(0), 0);
    EXPECT_EQ(controller->tableView()->style(), ui::TableViewStyle::grouped);
}

} // namespace
