#pragma once
// The calendar tab of the main tab bar: the current competition's league
// days (day header, group headers, team rows, footers) with a side index of
// the day numbers, under the competition header; an empty view when the
// league has no competition to show. A thin screen over `CalendarViewModel`.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/MainBaseController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

class CalendarViewModel;
class EmptyTableView;

class CORE_EXPORT CalendarController : public MainBaseController, public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "CalendarController";
    CalendarController();
    ~CalendarController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<EmptyTableView> emptyView;
    std::shared_ptr<CalendarViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "dashboard_fixtures"; }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForRow(ui::TableView& table, ui::IndexPath path) override;
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 0; }

private:
    struct DataSource;
    std::shared_ptr<DataSource> dataSource_;
};

} // namespace drovo
