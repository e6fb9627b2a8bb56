/*
 * Builds the screen's views and ties them to the view model, keeping no bonus data of its own.
 * Rows flow from the view model's data source into the cells, and the empty state decides whether
 * the table and its buttons or a message is seen. Only cancel and assign are wired here; a row's
 * tap travels through the relay carried by its cell model.
 */
#include "Core/Scenes/Calculation/Bonus/CalculationBonusController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusCell.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusCellViewModel.hpp"
#include "Core/Scenes/Calculation/CalculationResources.hpp"
#include "Core/Scenes/Calculation/CalculationTableScreen.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

CalculationBonusController::CalculationBonusController(std::shared_ptr<CalculationBonusViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    registerCalculationResources();
}

CalculationBonusController::~CalculationBonusController() = default;

// The outlets other than the header are weak, so the views depend on the root, which setView hands
// over at the end. The header is held strongly because it joins the table only in viewDidLoad.
void CalculationBonusController::loadView() {
    const std::string name = typeName;
    auto screen = makeCalculationTableScreen(name, 48);
    tableViewHeader = screen.header;
    addCalculationHeaderText(*screen.header, "calculation_bonus.header");
    auto buttons = addCalculationAssignButtons(*screen.root, name);
    auto empty = std::make_shared<EmptyTableView>(ui::Rect{0, 100, 390, 300});
    empty->accessibilityIdentifier = name + ".emptyView";
    // Hidden from the start, since the day's teams are not known yet and the message would be
    // premature.
    empty->setHidden(true);
    screen.root->addSubview(empty);
    tableView = screen.table;
    cancelButton = buttons.cancel;
    assignButton = buttons.assign;
    emptyView = empty;
    buttonsView = buttons.bar;
    setView(screen.root);
}

void CalculationBonusController::viewDidLoad() {
    setNavigationTitle(*this, viewModel->title(), "");
    if (auto table = tableView.lock()) {
        // Cells are registered and the header is set before the base class continues, so the table
        // is ready for whatever that starts.
        registerCellNib<CalculationBonusCell>(*table);
        table->setTableHeaderView(tableViewHeader);
    }
    BaseXIBController::viewDidLoad();
}

void CalculationBonusController::bindOutputs() {
    if (auto table = tableView.lock())
        disposeBag.insert(ui::reactive::items<CalculationBonusCell, CalculationBonusCellViewModel>(
            viewModel->dataSource(), table, CalculationBonusCell::typeName,
            [](int, const CalculationBonusCellViewModel& row, CalculationBonusCell& cell) { cell.configure(row); }));
    // Weak copies let the subscription outlast the views without holding them or the controller.
    std::weak_ptr<EmptyTableView> empty = emptyView;
    std::weak_ptr<ui::TableView> table = tableView;
    std::weak_ptr<ui::View> buttons = buttonsView;
    // One event switches all three views, so the message never shares the screen with the table or
    // the buttons. The relay replays its current value, so the first pass happens on subscribing.
    disposeBag.insert(viewModel->emptyViewVisible().asObservable().subscribe(
        [empty, table, buttons](const std::pair<bool, std::optional<std::string>>& state) {
            if (auto view = empty.lock()) emptyState(view).onNext(state);
            if (auto t = table.lock()) t->setHidden(state.first);
            if (auto b = buttons.lock()) b->setHidden(state.first);
        }));
}

// Both taps go straight to the view model's relays: cancel stays on the screen, and assign leaves
// it through the router.
void CalculationBonusController::bindInputs() {
    if (auto b = cancelButton.lock()) disposeBag.insert(ui::reactive::tap(b).bind(viewModel->cancelbuttonTapped()));
    if (auto b = assignButton.lock()) disposeBag.insert(ui::reactive::tap(b).bind(viewModel->assignButtonTapped()));
}

} // namespace drovo
