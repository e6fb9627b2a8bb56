/*
 * Shows one movement's detail as a page: a header on top and a table of player or team rows below.
 * The view model supplies the sections, and the data source held in State turns each row into a
 * configured cell. Outputs flow from the view model into the views, with their subscriptions kept
 * in the dispose bag, and the one input, a request for the next page, flows back to it.
 */
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementPageController.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

using DetailDataSource = ui::TableViewSectionedReloadDataSource<MarketsPlayMovementDetailSection>;

// The kind decides which model is read, so a player row must carry playerModel and a row of any
// other kind teamModel; neither is checked before it is dereferenced.
std::shared_ptr<ui::TableViewCell> movementDetailCell(ui::TableView& table, ui::IndexPath path,
                                                      const MarketsPlayMovementDetailSectionCellType& row) {
    if (row.kind == MarketsPlayMovementDetailSectionCellType::Kind::player)
        return marketsPlayConfiguredRow<MarketsPlayMovementDetailPlayerCell>(table, path, *row.playerModel);
    return marketsPlayConfiguredRow<MarketsPlayMovementDetailTeamCell>(table, path, *row.teamModel);
}

} // namespace

struct MarketsPlayMovementDetailController::State {
    std::shared_ptr<DetailDataSource> dataSource;
};

MarketsPlayMovementDetailController::MarketsPlayMovementDetailController(
    std::shared_ptr<MarketsPlayMovementDetailViewModel> model)
    : MarketsPlayKindMovementPageController(
          {.typeName = typeName, .outletPrefix = "MarketsPlayMovementDetail", .headerFrame = {0, 0, 0, 96}}),
      viewModel(std::move(model)),
      state_(std::make_unique<State>()) {
    // The closure captures nothing and works only from its arguments, so the data source holds no
    // reference back to this controller.
    state_->dataSource = std::make_shared<DetailDataSource>(
        [](DetailDataSource&, ui::TableView& table, ui::IndexPath path, const MarketsPlayMovementDetailSectionCellType& row) {
            return movementDetailCell(table, path, row);
        });
}

// Defined here, after State, because deleting state_ needs the complete type.
MarketsPlayMovementDetailController::~MarketsPlayMovementDetailController() = default;

std::optional<std::string> MarketsPlayMovementDetailController::screenName() const { return viewModel->analyticsIdentifier(); }

void MarketsPlayMovementDetailController::setupRows() {
    // Both classes are registered under the names their rows are dequeued by, which has to happen
    // before the table asks for its first cell.
    tableView->registerClass<MarketsPlayMovementDetailPlayerCell>(MarketsPlayMovementDetailPlayerCell::typeName);
    tableView->registerClass<MarketsPlayMovementDetailTeamCell>(MarketsPlayMovementDetailTeamCell::typeName);
    tableView->rowHeight = ui::TableView::automaticDimension;
    // Stands in for a row's height until its constraints have been measured.
    tableView->estimatedRowHeight = 80;
}

void MarketsPlayMovementDetailController::bindOutputs() {
    // The header is filled once, from the value at this moment; unlike the sections, the empty
    // view and the spinner, it doesn't follow later changes.
    tableViewHeader->configure(viewModel->tableHeaderViewModel());
    disposeBag.insert(ui::bindSections(viewModel->dataSource(), tableView, state_->dataSource));
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView, disposeBag);
    marketsPlayBindSpinner(viewModel->showActivityIndicator(), activityIndicator, disposeBag);
}

void MarketsPlayMovementDetailController::bindInputs() {
    // The handler holds the view model weakly, so it doesn't prolong its life; once the model is
    // gone, asking for another page does nothing.
    std::weak_ptr<MarketsPlayMovementDetailViewModel> weakModel = viewModel;
    bindNextPage([weakModel] {
        if (auto m = weakModel.lock()) m->loadNext().accept(rx::Void{});
    });
}

} // namespace drovo
