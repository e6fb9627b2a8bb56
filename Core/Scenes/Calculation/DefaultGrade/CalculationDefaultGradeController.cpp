/*
 * Builds the list of postponed matches with its two buttons and ties it to the view model.
 * loadView creates the views and keeps mostly weak pointers to them, viewDidLoad prepares the
 * table, and the two bind methods connect rows and buttons. No selection is kept here: a tap goes
 * to the view model, which answers with a fresh list of rows.
 */
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Calculation/CalculationResources.hpp"
#include "Core/Scenes/Calculation/CalculationTableScreen.hpp"
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeCell.hpp"
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeCellViewModel.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

CalculationDefaultGradeController::CalculationDefaultGradeController(std::shared_ptr<CalculationDefaultGradeViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    // Done in the constructor, ahead of loadView, which builds views from these resources.
    registerCalculationResources();
}

CalculationDefaultGradeController::~CalculationDefaultGradeController() = default;

void CalculationDefaultGradeController::loadView() {
    const std::string name = typeName;
    auto screen = makeCalculationTableScreen(name, 48);
    tableViewHeader = screen.header;
    addCalculationHeaderText(*screen.header, "calculation_default_grade.header");
    auto buttons = addCalculationAssignButtons(*screen.root, name);
    tableView = screen.table;
    cancelButton = buttons.cancel;
    assignButton = buttons.assign;
    // From here the root is held as the controller's view; until then the local screen value keeps
    // the weakly held table and buttons alive.
    setView(screen.root);
}

void CalculationDefaultGradeController::viewDidLoad() {
    setNavigationTitle(*this, viewModel->title(), "");
    if (auto table = tableView.lock()) {
        // The table must know the cell type before the first row is bound, because rows are
        // dequeued by its type name.
        registerCellNib<CalculationDefaultGradeCell>(*table);
        table->setTableHeaderView(tableViewHeader);
    }
    BaseXIBController::viewDidLoad();
}

void CalculationDefaultGradeController::bindOutputs() {
    if (auto table = tableView.lock())
        disposeBag.insert(ui::reactive::items<CalculationDefaultGradeCell, CalculationDefaultGradeCellViewModel>(
            viewModel->dataSource(), table, CalculationDefaultGradeCell::typeName,
            [](int, const CalculationDefaultGradeCellViewModel& row, CalculationDefaultGradeCell& cell) {
                // Runs for a reused cell as well, so configure has to set everything that differs
                // between rows.
                cell.configure(row);
            }));
}

void CalculationDefaultGradeController::bindInputs() {
    // Cancel goes to the view model as a plain event; it empties the ticks and leaves the screen
    // open.
    if (auto b = cancelButton.lock()) disposeBag.insert(ui::reactive::tap(b).bind(viewModel->cancelbuttonTapped()));
    if (auto b = assignButton.lock()) disposeBag.insert(ui::reactive::tap(b).bind(viewModel->assignButtonTapped()));
}

} // namespace drovo
