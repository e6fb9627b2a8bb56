#include "Core/Scenes/Teams/Detail/Roster/TeamRosterController.hpp"

#include "Core/Scenes/Shared/Players/TeamRosterCell.hpp"
#include "Core/Scenes/Teams/Detail/Roster/TeamRosterViewModel.hpp"
#include "Core/View/Components/EmptyTableView.hpp"
#include "Core/View/Components/TableViewRegistration.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

TeamRosterController::TeamRosterController(std::shared_ptr<TeamRosterViewModel> viewModel)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(viewModel)) {}

TeamRosterController::~TeamRosterController() = default;

void TeamRosterController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 684});
    root->setBackgroundColor(ui::Color::white());
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 390, 684}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    table->rowHeight = 64;
    header_ = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 30});
    header_->accessibilityIdentifier = name + ".columns";
    auto first = std::make_shared<ui::Label>(ui::Rect{236, 5, 44, 20});
    first->setText("Qt.");
    auto second = std::make_shared<ui::Label>(ui::Rect{284, 5, 44, 20});
    second->setText("Val.");
    auto third = std::make_shared<ui::Label>(ui::Rect{332, 5, 44, 20});
    third->setText("Pag.");
    for (ui::ViewPtr v : {ui::ViewPtr(first), ui::ViewPtr(second), ui::ViewPtr(third)}) header_->addSubview(v);
    auto empty = std::make_shared<EmptyTableView>(ui::Rect{0, 0, 390, 684});
    empty->accessibilityIdentifier = name + ".emptyView";
    empty->setHidden(true);
    root->addSubview(table);
    root->addSubview(empty);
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
    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<EmptyTableView> weakEmpty = emptyTableView;
    disposeBag.insert(viewModel->emptyViewVisible().asObservable().subscribe([weakTable, weakEmpty](const TeamRosterEmptyState& state) {
        if (auto empty = weakEmpty.lock()) {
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
