/*
 * Builds the roster page's views and joins them to the view model. loadView makes a table and an
 * empty view that fill the same area, plus a strip of column captions; viewDidLoad prepares the
 * table for its cells and delegate calls. bindOutputs feeds rows and the empty state to the views,
 * and bindInputs sends the chosen row's player id back, leaving the navigation to the view model.
 * Both bind methods need the table from loadView and do nothing without it.
 */
#include "Core/Scenes/Teams/Detail/Roster/TeamRosterController.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Scenes/Shared/Players/TeamRosterCell.hpp"
#include "Core/Scenes/Teams/Detail/Roster/TeamRosterViewModel.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

TeamRosterController::TeamRosterController(std::shared_ptr<TeamRosterViewModel> viewModel)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(viewModel)) {}

TeamRosterController::~TeamRosterController() = default;

void TeamRosterController::loadView() {
    const std::string name = typeName;
    // A page of the team's detail: its table (or the empty state) fills the page.
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    table->rowHeight = 64;
    // The height of 30 equals what heightForHeader returns; change both together.
    header_ = std::make_shared<ui::View>(ui::Rect{0, 0, 0, 30});
    header_->accessibilityIdentifier = name + ".columns";
    // Over the rows' three values, which keep to the trailing edge.
    auto first = std::make_shared<ui::Label>();
    first->setText("Qt.");
    auto second = std::make_shared<ui::Label>();
    second->setText("Val.");
    auto third = std::make_shared<ui::Label>();
    third->setText("Pag.");
    std::vector<ui::LayoutConstraintPtr> columns;
    // Columns are placed from the trailing edge inwards, which is why the loop runs third, second,
    // first. Each is 44 wide and the step is 48, leaving gaps of 4: the trailing insets come out
    // as 14, 62 and 110.
    double trailing = 14;
    for (const auto& column : {third, second, first}) {
        header_->addSubview(column);
        columns.push_back(layout::edgesTo(*column, *header_, {0, 0, 0, trailing}, layout::edges::trailing).front());
        columns.push_back(layout::widthOf(*column, 44));
        columns.push_back(layout::edgesTo(*column, *header_, {}, layout::edges::centerY).front());
        trailing += 48;
    }
    layout::activate({columns});
    auto empty = std::make_shared<EmptyTableView>();
    empty->accessibilityIdentifier = name + ".emptyView";
    empty->setHidden(true);
    layout::fill(table, *root);
    layout::fill(empty, *root);
    // These members are weak, so the views must be held by the tree under root; the header is not
    // added to root here and lives through header_.
    tableView = table;
    tableHeaderView = header_;
    secondColumnLabel = second;
    thirdColumnLabel = third;
    emptyTableView = empty;
    setView(std::move(root));
}

void TeamRosterController::viewDidLoad() {
    if (auto table = tableView.lock()) {
        registerCellNib<TeamRosterCell>(*table);
        table->setTableFooterView(std::make_shared<ui::View>(ui::Rect{}));
        table->sectionHeaderTopPadding = 0;
        // The cast crosses from the controller's base to the delegate base; shared_from_this needs
        // a shared_ptr to own the controller already.
        table->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
    }
    BaseXIBController::viewDidLoad();
}

void TeamRosterController::bindOutputs() {
    auto table = tableView.lock();
    if (!table) return;
    disposeBag.insert(ui::reactive::items<TeamRosterCell, TeamRosterCellViewModel>(
        viewModel->players(), table, TeamRosterCell::typeName,
        [](int, const TeamRosterCellViewModel& model, TeamRosterCell& cell) { cell.configure(model); }));
    // Weak captures: the subscription sits in the controller's bag and must not keep the views
    // alive.
    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<EmptyTableView> weakEmpty = emptyTableView;
    disposeBag.insert(
        viewModel->emptyViewVisible().asObservable().subscribe([weakTable, weakEmpty](const TeamRosterEmptyState& state) {
            if (auto empty = weakEmpty.lock()) {
                // A true flag shows the empty view and hides the table, false does the reverse. A
                // missing text clears the label.
                empty->setHidden(!state.first);
                if (auto label = empty->label.lock()) label->setText(state.second.value_or(""));
            }
            if (auto table = weakTable.lock()) table->setHidden(state.first);
        }));
}

void TeamRosterController::bindInputs() {
    auto table = tableView.lock();
    if (!table) return;
    auto relay = viewModel->selectedPlayer();
    disposeBag.insert(table->modelSelected<TeamRosterCellViewModel>().subscribe(
        [relay](const TeamRosterCellViewModel& row) { relay.accept(row.playerId); }));
}

std::shared_ptr<ui::View> TeamRosterController::viewForHeader(ui::TableView&, int) { return tableHeaderView.lock(); }

} // namespace drovo
