/*
 * Builds the controller's table on demand: tableView() asks for the view first, and loadView makes
 * the table, wires the controller in as data source and delegate, and installs it.
 */
#include "Platform/UI/TableViewController.hpp"

#include "Platform/UI/TableViewCell.hpp"

namespace ui {

TableViewController::TableViewController(TableViewStyle style) : style_(style) {}

TableViewController::~TableViewController() = default;

const std::shared_ptr<TableView>& TableViewController::tableView() {
    (void)view();
    return tableView_;
}

void TableViewController::loadView() {
    tableView_ = std::make_shared<TableView>(style_);
    // shared_from_this needs a shared_ptr owner, so the view can't load inside a constructor.
    auto self = std::dynamic_pointer_cast<TableViewController>(shared_from_this());
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    setView(tableView_);
}

int TableViewController::numberOfRows(TableView&, int) { return 0; }

std::shared_ptr<TableViewCell> TableViewController::cellForRow(TableView&, IndexPath) { return nullptr; }

} // namespace ui
