#pragma once
// A controller whose view is a table it is the data source and delegate of
// (held weakly by the table, as on the platform). Subclasses answer the
// data-source and delegate questions; by default the table has no rows.
#include <memory>

#include "Platform/UI/TableView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "UIExport.hpp"

namespace ui {

class UI_EXPORT TableViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
public:
    explicit TableViewController(TableViewStyle style = TableViewStyle::plain);
    ~TableViewController() override;

    // The controller's view (made on first access of either).
    const std::shared_ptr<TableView>& tableView();

    void loadView() override;
    int numberOfRows(TableView&, int section) override;
    std::shared_ptr<TableViewCell> cellForRow(TableView&, IndexPath indexPath) override;

private:
    TableViewStyle style_;
    std::shared_ptr<TableView> tableView_;
};

} // namespace ui
