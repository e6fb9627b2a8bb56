#pragma once
// The battle-royale day of one team, built in code: a plain table of the
// team's matches of the day under the day's header.
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

class CalendarBattleRoyaleViewModel;
struct CalendarSection;

class CORE_EXPORT CalendarBattleRoyaleController : public BaseViewController, public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "CalendarBattleRoyaleController";
    // Becomes the view model's reference controller once it is owned.
    explicit CalendarBattleRoyaleController(std::shared_ptr<CalendarBattleRoyaleViewModel> viewModel);
    ~CalendarBattleRoyaleController() override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<CalendarBattleRoyaleViewModel> viewModel;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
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
