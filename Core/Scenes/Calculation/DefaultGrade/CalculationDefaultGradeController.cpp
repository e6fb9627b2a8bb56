#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Calculation/CalculationResources.hpp"
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeCell.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Components/TableViewRegistration.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

CalculationDefaultGradeController::CalculationDefaultGradeController(std::shared_ptr<CalculationDefaultGradeViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    registerCalculationResources();
}

CalculationDefaultGradeController::~CalculationDefaultGradeController() = default;

void CalculationDefaultGradeController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 100, 390, 644}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    table->rowHeight = 56;
    tableViewHeader = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 48});
    auto headerText = std::make_shared<ui::Label>(ui::Rect{16, 12, 358, 24});
    headerText->setText(localizedString("calculation_default_grade.header"));
    tableViewHeader->addSubview(headerText);
    auto cancel = std::make_shared<ui::Button>(ui::Rect{16, 768, 170, 48});
    cancel->accessibilityIdentifier = name + ".cancel";
    cancel->setTitle(localizedString("calculation_bonus.cancel"));
    auto assign = std::make_shared<ui::Button>(ui::Rect{204, 768, 170, 48});
    assign->accessibilityIdentifier = name + ".assign";
    assign->setTitle(localizedString("calculation_bonus.assign"));
    for (ui::ViewPtr v : {ui::ViewPtr(table), ui::ViewPtr(cancel), ui::ViewPtr(assign)}) root->addSubview(v);
    tableView = table;
    cancelButton = cancel;
    assignButton = assign;
    setView(root);
}

void CalculationDefaultGradeController::viewDidLoad() {
    setNavigationTitle(*this, viewModel->title(), "");
    if (auto table = tableView.lock()) {
        registerCellNib<CalculationDefaultGradeCell>(*table);
        table->setTableHeaderView(tableViewHeader);
    }
    BaseXIBController::viewDidLoad();
}

void CalculationDefaultGradeController::bindOutputs() {
    if (auto table = tableView.lock())
        disposeBag.insert(ui::reactive::items<CalculationDefaultGradeCell, CalculationDefaultGradeCellViewModel>(
            viewModel->dataSource(), table, CalculationDefaultGradeCell::typeName,
            [](int, const CalculationDefaultGradeCellViewModel& row, CalculationDefaultGradeCell& cell) { cell.configure(row); }));
}

void CalculationDefaultGradeController::bindInputs() {
    if (auto b = cancelButton.lock()) disposeBag.insert(ui::reactive::tap(b).bind(viewModel->cancelbuttonTapped()));
    if (auto b = assignButton.lock()) disposeBag.insert(ui::reactive::tap(b).bind(viewModel->assignButtonTapped()));
}

} // namespace drovo
