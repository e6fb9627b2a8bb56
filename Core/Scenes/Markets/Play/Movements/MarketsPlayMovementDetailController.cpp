#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "Core/View/Layout.hpp"

#include <algorithm>

#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsReachedBottom.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

using DetailDataSource = ui::TableViewSectionedReloadDataSource<MarketsPlayMovementDetailSection>;

std::shared_ptr<ui::TableViewCell> movementDetailCell(ui::TableView& table, ui::IndexPath path,
                                                      const MarketsPlayMovementDetailSectionCellType& row) {
    if (const auto* player = std::get_if<MarketsPlayMovementDetailPlayerCellViewModel>(&row)) {
        auto cell = table.dequeue<MarketsPlayMovementDetailPlayerCell>(MarketsPlayMovementDetailPlayerCell::typeName, path);
        if (cell) cell->configure(*player);
        return cell;
    }
    auto cell = table.dequeue<MarketsPlayMovementDetailTeamCell>(MarketsPlayMovementDetailTeamCell::typeName, path);
    if (cell) cell->configure(std::get<MarketsPlayMovementDetailTeamCellViewModel>(row));
    return cell;
}

constexpr double emptyViewTop = 116;

} // namespace

struct MarketsPlayMovementDetailController::State {
    std::shared_ptr<DetailDataSource> dataSource;
};

MarketsPlayMovementDetailController::MarketsPlayMovementDetailController(
    std::shared_ptr<MarketsPlayMovementDetailViewModel> model)
    : BaseXIBController(ClassName(typeName)),
      tableView(std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain)),
      emptyView(std::make_shared<MarketsPlayEmptyView>(ui::Rect{})),
      activityIndicator(std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::medium)),
      tableViewHeader(std::make_shared<MarketsPlayMovementDetailHeader>(ui::Rect{0, 0, 0, 96})),
      viewModel(std::move(model)), state_(std::make_unique<State>()) {
    tableView->accessibilityIdentifier = "MarketsPlayMovementDetail.tableView";
    emptyView->accessibilityIdentifier = "MarketsPlayMovementDetail.emptyView";
    activityIndicator->accessibilityIdentifier = "MarketsPlayMovementDetail.activityIndicator";
    state_->dataSource = std::make_shared<DetailDataSource>(
        [](DetailDataSource&, ui::TableView& table, ui::IndexPath path, const MarketsPlayMovementDetailSectionCellType& row) {
            return movementDetailCell(table, path, row);
        });
}

MarketsPlayMovementDetailController::~MarketsPlayMovementDetailController() = default;

std::optional<std::string> MarketsPlayMovementDetailController::screenName() const {
    return viewModel->analyticsIdentifier();
}

void MarketsPlayMovementDetailController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("surface2"));
    layout::fill(tableView, *root);
    root->addSubview(emptyView);
    setView(root);
}

void MarketsPlayMovementDetailController::viewDidLoad() {
    // The first page is there from the start: its rows' kinds are registered before the bindings deliver it.
    setupTableView();
    BaseXIBController::viewDidLoad();
    setupNavigationBar();
}

void MarketsPlayMovementDetailController::setupTableView() {
    tableView->registerClass<MarketsPlayMovementDetailPlayerCell>(MarketsPlayMovementDetailPlayerCell::typeName);
    tableView->registerClass<MarketsPlayMovementDetailTeamCell>(MarketsPlayMovementDetailTeamCell::typeName);
    tableView->setBackgroundColor(ui::Color::clear());
    tableView->separatorStyle = ui::TableView::SeparatorStyle::none;
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->estimatedRowHeight = 80;
    tableView->contentInset = {0, 0, 40, 0};
    setupLoadingFooter();
    tableView->setTableHeaderView(tableViewHeader);
}

void MarketsPlayMovementDetailController::setupLoadingFooter() {
    activityIndicator->hidesWhenStopped = true;
    auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, tableView->bounds().width(), 80});
    footer->setBackgroundColor(ui::Color::clear());
    footer->addSubview(activityIndicator);
    activityIndicator->setFrame({footer->bounds().width() / 2 - 10, 40 + 16 - 10, 20, 20});
    tableView->setTableFooterView(footer);
}

void MarketsPlayMovementDetailController::setupNavigationBar() {
    setTitle(std::string());
    marketsPlayApplyStandardAppearance(navigationItem());
}

void MarketsPlayMovementDetailController::bindOutputs() {
    tableViewHeader->configure(viewModel->tableHeaderViewModel());
    disposeBag.insert(ui::bindSections(viewModel->dataSource(), tableView, state_->dataSource));
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView, disposeBag);
    marketsPlayBindSpinner(viewModel->showActivityIndicator(), activityIndicator, disposeBag);
}

void MarketsPlayMovementDetailController::bindInputs() {
    std::weak_ptr<MarketsPlayMovementDetailViewModel> weakModel = viewModel;
    marketsReachedBottom(tableView)
        .subscribe([weakModel](const rx::Void&) {
            if (auto m = weakModel.lock()) m->loadNext().accept(rx::Void{});
        })
        .disposed(disposeBag);
}

void MarketsPlayMovementDetailController::viewWillLayoutSubviews() {
    BaseXIBController::viewWillLayoutSubviews();
    // The toolkit keeps constraints as data: the table fills the root, the empty view sits 116 below its top.
    const ui::Rect bounds = view()->bounds();
    tableView->setFrame(bounds);
    emptyView->setFrame({bounds.minX(), bounds.minY() + emptyViewTop, bounds.width(),
                         std::max(0.0, bounds.height() - emptyViewTop)});
    if (auto header = tableView->tableHeaderView()) {
        ui::Rect frame = header->frame();
        frame.size.height = tableViewHeader->fittingHeight();
        if (frame != header->frame()) {
            header->setFrame(frame);
            tableView->setTableHeaderView(header);
        }
    }
}

void MarketsPlayMovementDetailController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (MarketsListCellViewModel::currentIdiom() != ui::UserInterfaceIdiom::phone) return;
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, false);
}

} // namespace drovo
