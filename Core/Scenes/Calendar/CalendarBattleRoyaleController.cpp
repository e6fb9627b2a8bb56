/*
 * Shows the view model's sections in a plain table and passes taps back to it. `loadView` builds
 * the table, `viewDidLoad` prepares it before the base class takes over, and the bind methods
 * connect the two streams for as long as `disposeBag` lives. The data source keeps the sections
 * last bound, and the delegate methods read from it, so headers and heights follow the same data
 * as the rows.
 */
#include "Core/Scenes/Calendar/CalendarBattleRoyaleController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Calendar/CalendarBattleRoyaleViewModel.hpp"
#include "Core/Scenes/Calendar/Cells/CalendarTableFilling.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

// The index path is ignored: a cell is made from the table and the row value alone, so everything
// a cell shows has to be in its `CalendarCellType`.
struct CalendarBattleRoyaleController::DataSource : ui::TableViewSectionedReloadDataSource<CalendarSection> {
    DataSource()
        : ui::TableViewSectionedReloadDataSource<CalendarSection>(
              [](auto&, ui::TableView& table, ui::IndexPath, const CalendarCellType& row) { return calendarCell(table, row); }) {}
};

CalendarBattleRoyaleController::CalendarBattleRoyaleController(std::shared_ptr<CalendarBattleRoyaleViewModel> viewModel)
    : BaseViewController(ClassName(typeName)),
      tableView(std::make_shared<ui::TableView>(ui::TableViewStyle::plain)),
      viewModel(std::move(viewModel)),
      dataSource_(std::make_shared<DataSource>()) {}

CalendarBattleRoyaleController::~CalendarBattleRoyaleController() = default;

void CalendarBattleRoyaleController::loadView() {
    auto root = layout::rootView();
    root->setBackgroundColor(assetColor("iceBlueTwo"));
    tableView->accessibilityIdentifier = std::string(typeName) + ".tableView";
    layout::fill(tableView, *root);
    setView(std::move(root));
}

void CalendarBattleRoyaleController::viewDidLoad() {
    // The view model opens what a tap asks for from this screen.
    viewModel->referenceController = std::static_pointer_cast<ui::ViewController>(shared_from_this());
    // The cells and the delegate are in place before the base call below, so the table is ready
    // for whatever the base class starts. `shared_from_this` needs an owning shared pointer, which
    // the constructor does not have yet.
    registerCalendarTable(*tableView);
    tableView->separatorStyle = ui::TableView::SeparatorStyle::none;
    tableView->setBackgroundColor(assetColor("iceBlueTwo"));
    tableView->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
    BaseViewController::viewDidLoad();
}

void CalendarBattleRoyaleController::bindOutputs() {
    disposeBag.insert(ui::bindSections(viewModel->data(), tableView, dataSource_));
}

void CalendarBattleRoyaleController::bindInputs() {
    // The closure holds the relay by value and not the controller, so the subscription in
    // `disposeBag` does not keep this screen alive.
    auto relay = viewModel->selectedItem();
    disposeBag.insert(
        tableView->modelSelected<CalendarCellType>().subscribe([relay](const CalendarCellType& row) { relay.accept(row); }));
}

void CalendarBattleRoyaleController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

std::shared_ptr<ui::View> CalendarBattleRoyaleController::viewForHeader(ui::TableView& table, int section) {
    // Before any sections are bound the size is 0 and no index passes. With one section only index
    // 0 does, and `sectionAt` is never asked for a section that is not there.
    if (section < 0 || section >= static_cast<int>(dataSource_->sectionModels().size())) return nullptr;
    return calendarSectionHeader(table, dataSource_->sectionAt(section).model);
}

std::optional<double> CalendarBattleRoyaleController::heightForRow(ui::TableView&, ui::IndexPath path) {
    return calendarRowHeight(dataSource_->sectionModels(), path.section, path.item);
}

} // namespace drovo
