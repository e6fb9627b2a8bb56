/*
 * Shows a card over the current screen with a list of competitions, where tapping a row picks one
 * and dragging a row changes the order. The view model supplies the sections and receives the
 * tapped identifier, the new order as text and a signal when the screen goes away. One data source
 * serves the binding, the move handler and the display callback, so all three see the same rows.
 * The current competition is marked through the row's selected state, not when the cell is
 * configured.
 */
#include "Core/Scenes/Calendar/Competitions/CompetitionSwitchController.hpp"

#include "Core/Scenes/Calendar/Competitions/CompetitionSwitchCellViewModel.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionSwitchViewModel.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

// ---- cell

void CompetitionSwitchCell::configure(const CompetitionSwitchCellViewModel& model) {
    if (auto label = competitionNameLabel.lock()) label->setText(model.competitionName);
}

// The icon follows the selected state alone, so configure does not need to know which competition
// is current.
void CompetitionSwitchCell::setSelected(bool selected, bool animated) {
    BaseXIBTableCell::setSelected(selected, animated);
    if (auto icon = isSelectedIcon.lock()) icon->setHidden(!selected);
}

// The cell may have shown the selected competition before; without this its icon could appear on
// another row until willDisplayCell sets the state.
void CompetitionSwitchCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    if (auto icon = isSelectedIcon.lock()) icon->setHidden(true);
}

// ---- screen

struct CompetitionSwitchController::DataSource : ui::TableViewSectionedReloadDataSource<CompetitionSwitchSection> {
    DataSource()
        : ui::TableViewSectionedReloadDataSource<CompetitionSwitchSection>(
              [](auto&, ui::TableView& table, ui::IndexPath,
                 const CompetitionSwitchCellViewModel& model) -> std::shared_ptr<ui::TableViewCell> {
                  auto cell = dequeueReusableCell<CompetitionSwitchCell>(table);
                  if (cell) cell->configure(model);
                  return cell;
              }) {
        // Both answers go with the editing mode switched on in setUpTable, which is what lets the
        // user drag rows.
        canMoveRowAtIndexPath = [](auto&, ui::IndexPath) { return true; };
        canEditRowAtIndexPath = [](auto&, ui::IndexPath) { return true; };
    }
};

CompetitionSwitchController::CompetitionSwitchController()
    : CompetitionSwitchController(std::make_shared<CompetitionSwitchViewModel>()) {}

// The parameter has the same name as the member and is moved from in the initialiser list, so code
// added to the body must write this->viewModel to reach the stored one.
CompetitionSwitchController::CompetitionSwitchController(std::shared_ptr<CompetitionSwitchViewModel> viewModel)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(viewModel)), dataSource_(std::make_shared<DataSource>()) {
    // This style keeps the presenting screen in place, so it stays visible through the
    // half-transparent root view.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

CompetitionSwitchController::~CompetitionSwitchController() = default;

void CompetitionSwitchController::viewDidLoad() {
    // The table is ready before the base binds the rows to it.
    if (auto table = tableView.lock()) setUpTable(table);
    BaseXIBController::viewDidLoad();
}

void CompetitionSwitchController::setUpTable(const std::shared_ptr<ui::TableView>& table) {
    // The controller must already be owned by a shared_ptr here, since shared_from_this needs an
    // owner. The delegate link is what brings willDisplayCell into play.
    table->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
    std::weak_ptr<ui::LayoutConstraint> height = tableViewHeightConstraint;
    // The table grows and shrinks with its content, and the card with it: a 48-point header and
    // three rows of 48 points make 192. The 388 given in registerLayout only holds until the first
    // size arrives.
    disposeBag.insert(ui::reactive::contentSize(table).subscribe([height](const ui::Size& size) {
        if (auto constraint = height.lock()) constraint->setConstant(size.height);
    }));
    registerCellNib<CompetitionSwitchCell>(*table);
    table->setTableHeaderView(tableHeaderView);
    table->setTableFooterView(std::make_shared<ui::View>());
    // The table stays in editing mode so that rows can be dragged at once. Taps are ignored in
    // that mode unless selection is allowed explicitly, and the subscription to modelSelected
    // would then receive nothing.
    table->allowsSelectionDuringEditing = true;
    table->setEditing(true, false);
}

void CompetitionSwitchController::bindOutputs() {
    auto table = tableView.lock();
    if (!table) return;
    // The sections go into dataSource_ itself, which willDisplayCell and the move handler read
    // later; binding another instance would leave them without the rows on screen.
    disposeBag.insert(ui::bindSections(viewModel->competitionsModels(), table, dataSource_));
}

void CompetitionSwitchController::bindInputs() {
    auto table = tableView.lock();
    if (!table) return;
    auto order = viewModel->saveOrder();
    // Held weakly so that the subscription does not keep the data source alive; a move arriving
    // after it is gone is ignored.
    std::weak_ptr<DataSource> source = dataSource_;
    // After each move: the order of the rows now on screen.
    disposeBag.insert(table->itemMoved().subscribe([order, source](const std::pair<ui::IndexPath, ui::IndexPath>&) {
        auto rows = source.lock();
        if (!rows) return;
        std::vector<std::int64_t> identifiers;
        // Only the first section is read. Dragging the last of rows 12, 7, 30 to the top yields
        // 30, 12, 7; with no sections the list stays empty and is still passed on.
        if (!rows->sectionModels().empty())
            for (const auto& row : rows->sectionModels().front().items) identifiers.push_back(row.competitionId);
        order.accept(competitionOrderText(identifiers));
    }));
    auto selected = viewModel->competitionSelected();
    // Tapping the competition that is already current is passed on as well, since isSelected is
    // not checked here.
    disposeBag.insert(table->modelSelected<CompetitionSwitchCellViewModel>().subscribe(
        [selected](const CompetitionSwitchCellViewModel& row) { selected.accept(row.competitionId); }));
}

// Runs as a row is about to appear and brings the table's selection in line with the model. A path
// without a model leaves both table and cell untouched.
void CompetitionSwitchController::willDisplayCell(ui::TableView& table, ui::TableViewCell& cell, ui::IndexPath path) {
    auto model = dataSource_->model(path);
    if (!model) return;
    // The current competition is the table's selection.
    if (model->isSelected) table.selectRow(path, true, ui::TableViewScrollPosition::none);
    else table.deselectRow(path, false);
    // The cell is also set directly, so its icon matches the model without relying on how the
    // table passes a selection to a cell not yet on screen.
    cell.setSelected(model->isSelected);
}

// The signal goes out as the screen starts to leave, whichever way it is closed, and not only for
// the close button.
void CompetitionSwitchController::viewWillDisappear(bool animated) {
    BaseXIBController::viewWillDisappear(animated);
    viewModel->viewWillDisappear().accept(rx::Void{});
}

void CompetitionSwitchController::registerLayout() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    // The constructor hands the same typeName to its base, so the two must stay equal for the
    // layout to be found.
    registry.registerNibFor<CompetitionSwitchController>(typeName, [](CompetitionSwitchController& owner) {
        // The close button's action is held by the view tree, which the controller owns; a strong
        // pointer in it would form a cycle and keep the screen alive.
        std::weak_ptr<ui::ViewController> weak = owner.weak_from_this();
        auto root = layout::rootViewFromNib();
        root->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
        auto card = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        card->setBackgroundColor(ui::Color::white());
        card->layer().cornerRadius = 12;
        auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
        table->accessibilityIdentifier = "CompetitionSwitch.tableView";
        auto height = layout::heightOf(*table, 388);
        layout::activate({height});
        // The table sizes its header and rows to its width; they are laid out at the layout file's.
        auto header = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 327, 48});
        // The margins are 16 on both sides: 16 + 295 = 311, and 327 - 311 = 16. The flexible width
        // keeps them when the header is resized.
        auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 12, 295, 24});
        title->autoresizingMask = ui::flexibleWidth;
        title->accessibilityIdentifier = "CompetitionSwitch.title";
        title->setText("Competizioni");
        title->font = latoFont(LatoFace::bold, 17);
        header->addSubview(title);
        auto close = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{});
        close->accessibilityIdentifier = "CompetitionSwitch.close";
        close->setTitle("Chiudi", ui::controlStateNormal);
        close->setTitleColor(ui::Color::hex(0x1D427C), ui::controlStateNormal);
        close->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto self = std::static_pointer_cast<CompetitionSwitchController>(weak.lock())) self->dismissController();
        });
        // The views join one tree before the constraints between them are activated, as such
        // constraints need a common ancestor.
        card->addSubview(table);
        card->addSubview(close);
        root->addSubview(card);
        // The card in the middle of the screen, 24 points from its sides; the list over the close button.
        layout::activate({
            layout::edgesTo(*card, *root, {0, 24, 0, 24}, layout::edges::sides | layout::edges::centerY),
            layout::edgesTo(*table, *card, {}, layout::edges::top | layout::edges::sides),
            layout::below(*close, *table, 8),
            layout::edgesTo(*close, *card, {0, 0, 8, 0}, layout::edges::bottom | layout::edges::centerX),
            layout::sizeOf(*close, 100, 40),
        });
        owner.tableView = table;
        owner.tableViewHeightConstraint = height;
        // Unlike the table, the header is not added to any view here; setUpTable takes it from
        // this outlet and gives it to the table.
        owner.tableHeaderView = header;
        return root;
    });
    registry.registerNib(CompetitionSwitchCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<CompetitionSwitchCell>(ui::fromNib, ui::Rect{0, 0, 327, 48});
        cell->contentView()->setFrame(cell->bounds());
        // The name ends at 16 + 255 = 271, 12 points before the icon at 283. In a cell 366 wide,
        // 39 more than here, the name widens to 294 and the icon moves to 322, so the gap stays
        // 12.
        auto name = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 12, 255, 24});
        name->autoresizingMask = ui::flexibleWidth;
        name->accessibilityIdentifier = "CompetitionSwitchCell.name";
        name->font = latoFont(LatoFace::medium, 15);
        auto icon = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{283, 12, 24, 24});
        icon->autoresizingMask = ui::flexibleLeftMargin;
        icon->accessibilityIdentifier = "CompetitionSwitchCell.selected";
        icon->image = ui::Image::named("competition_switch_selected_icon");
        // Starts in the same state that prepareForReuse restores, so new and reused cells look
        // alike before selection is applied.
        icon->setHidden(true);
        auto background = std::make_shared<ui::View>(ui::fromNib, cell->bounds());
        background->setBackgroundColor(ui::Color(236 / 255.0, 241 / 255.0, 248 / 255.0));
        cell->selectedBackgroundView = background;
        cell->contentView()->addSubview(name);
        cell->contentView()->addSubview(icon);
        cell->competitionNameLabel = name;
        cell->isSelectedIcon = icon;
        return cell;
    });
    // The name must match the one the cell's builder asks for; that lookup happens when a cell is
    // built.
    ui::Image::registerNamed("competition_switch_selected_icon", {24, 24}, 3);
}

} // namespace drovo
