/*
 * Shows one team's calendar as a sectioned table, with the competition's name above it and a
 * message view that takes the table's place on an error. loadView builds the views, viewDidLoad
 * registers the cells and headers, and the two bind methods connect the view model: sections, name
 * and error flow in, the selected row flows back. The delegate methods read the same data source
 * the sections are bound to, so headers and heights follow the sections currently shown.
 */
#include "Core/Scenes/Calendar/Team/TeamCalendarController.hpp"

#include "Core/Scenes/Calendar/Cells/CalendarCells.hpp"
#include "Core/Scenes/Calendar/Cells/CalendarTableFilling.hpp"
#include "Core/Scenes/Calendar/Model/CalendarCellType.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"
#include "Core/Scenes/Calendar/Team/TeamCalendarViewModel.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// Team rows get rounded corners here; the other rows as the calendar fills them.
std::shared_ptr<ui::TableViewCell> teamCalendarCell(ui::TableView& table, const CalendarCellType& row) {
    using Kind = CalendarCellType::Kind;
    // The second argument of configure is what sets these two kinds apart from the shared calendar
    // filling. A row without a team view model leaves the dequeued cell as it was.
    if (row.kind == Kind::singleTeam) {
        auto cell = dequeueReusableCell<CalendarSingleTeamCell>(table);
        if (cell && row.teamViewModel) cell->configure(*row.teamViewModel, true);
        return cell;
    }
    if (row.kind == Kind::doubleTeam) {
        auto cell = dequeueReusableCell<CalendarDoubleTeamCell>(table);
        if (cell && row.teamViewModel) cell->configure(*row.teamViewModel, true);
        return cell;
    }
    return calendarCell(table, row);
}

} // namespace

// Adapts the cell function above to the sectioned data source. It captures nothing, so it does not
// tie the data source to the controller.
struct TeamCalendarController::DataSource : ui::TableViewSectionedReloadDataSource<CalendarSection> {
    DataSource()
        : ui::TableViewSectionedReloadDataSource<CalendarSection>(
              [](auto&, ui::TableView& table, ui::IndexPath, const CalendarCellType& row) {
                  return teamCalendarCell(table, row);
              }) {}
};

void TeamCalendarHeaderView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // The table sizes the header; the day on the left, the phase on the right.
        auto view = std::make_shared<TeamCalendarHeaderView>(ui::fromNib, ui::Rect{0, 0, 375, 25});
        // Opaque: the header stays on top while the rows scroll under it.
        view->contentView()->setBackgroundColor(ui::Color::white());
        // The two labels share the width equally. At 375, less 16 on both sides and 8 between
        // them, each gets 167.5, which keeps a long title from squeezing out the phase.
        auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{});
        title->accessibilityIdentifier = "TeamCalendarHeaderView.title";
        title->font = latoFont(LatoFace::bold, 14);
        auto phase = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{});
        phase->accessibilityIdentifier = "TeamCalendarHeaderView.phase";
        phase->textAlignment = ui::TextAlignment::right;
        auto& content = *view->contentView();
        content.setFrame(view->bounds());
        content.addSubview(title);
        content.addSubview(phase);
        layout::activate({
            layout::edgesTo(*title, content, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
            layout::heightOf(*title, 21),
            layout::after(*phase, *title, 8),
            layout::edgesTo(*phase, content, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
            layout::heightOf(*phase, 21),
            layout::widthAs(*phase, *title),
        });
        view->titleLabel = title;
        view->phaseLabel = phase;
        return view;
    });
}

// The data source is made here, ahead of any binding, because the delegate methods use it without
// a null check. Before the first sections arrive they see an empty list.
TeamCalendarController::TeamCalendarController(std::shared_ptr<TeamCalendarViewModel> viewModel)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(viewModel)), dataSource_(std::make_shared<DataSource>()) {}

TeamCalendarController::~TeamCalendarController() = default;

void TeamCalendarController::loadView() {
    const std::string name = typeName;
    // A page of the team's detail: made at the screen's size, its parts follow the page's.
    auto root = layout::rootView();
    const double width = root->bounds().width();
    root->setBackgroundColor(ui::Color::white());
    auto table = std::make_shared<ui::TableView>(root->bounds(), ui::TableViewStyle::plain);
    table->autoresizingMask = ui::flexibleSize;
    table->accessibilityIdentifier = name + ".tableView";
    table->separatorStyle = ui::TableView::SeparatorStyle::none;
    // Kept in a member because it is not added to root: it has to live until viewDidLoad gives it
    // to the table. It also keeps the competition label alive in the meantime.
    tableHeaderView = std::make_shared<ui::View>(ui::Rect{0, 0, width, 44});
    tableHeaderView->autoresizingMask = ui::flexibleWidth;
    auto competition = std::make_shared<ui::Label>(ui::Rect{16, 10, width - 32, 24});
    competition->autoresizingMask = ui::flexibleWidth;
    competition->accessibilityIdentifier = name + ".competition";
    competition->font = latoFont(LatoFace::bold, 16);
    tableHeaderView->addSubview(competition);
    // Covers the same area as the table and is added after it, so it lies on top. It starts
    // hidden, and the error subscription in bindOutputs decides when it appears.
    auto empty = std::make_shared<EmptyTableView>(root->bounds());
    empty->autoresizingMask = ui::flexibleSize;
    empty->accessibilityIdentifier = name + ".emptyView";
    empty->setHidden(true);
    root->addSubview(table);
    root->addSubview(empty);
    tableView = table;
    headerCompetitionLabel = competition;
    emptyView = empty;
    setView(std::move(root));
}

void TeamCalendarController::viewDidLoad() {
    if (auto table = tableView.lock()) {
        // Cells and headers are registered before rows are bound, since the dequeue calls depend
        // on the registration.
        registerCalendarTable(*table);
        registerHeaderFooterNib<TeamCalendarHeaderView>(*table);
        // shared_from_this needs the controller to be owned by a shared_ptr already, so this
        // cannot move into the constructor.
        table->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
        table->setTableFooterView(std::make_shared<ui::View>(ui::Rect{}));
        table->setTableHeaderView(tableHeaderView);
        // The resting inset, which lets the last row scroll clear of the screen's bottom edge.
        // adsBannerViewWithHeightDidChangeTo restores this value when the banner goes.
        table->contentInset.bottom = view()->safeAreaInsets().bottom;
    }
    BaseXIBController::viewDidLoad();
}

void TeamCalendarController::bindOutputs() {
    auto table = tableView.lock();
    if (!table) return;
    disposeBag.insert(ui::bindSections(viewModel->data(), table, dataSource_));
    // The subscriptions hold their views weakly, so a late value after the view is gone is ignored
    // instead of keeping it alive.
    std::weak_ptr<ui::Label> weakLabel = headerCompetitionLabel;
    disposeBag.insert(viewModel->competitionName().subscribe([weakLabel](const std::string& name) {
        if (auto label = weakLabel.lock()) label->setText(name);
    }));
    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<EmptyTableView> weakEmpty = emptyView;
    disposeBag.insert(viewModel->competitionError().asObservable().subscribe(
        [weakTable, weakEmpty](const std::optional<CompetitionError>& error) {
            // The table and the message view switch in opposite directions: an error hides the one
            // and shows the other with its text, and no error brings the table back and clears the
            // text.
            if (auto table = weakTable.lock()) table->setHidden(error.has_value());
            if (auto empty = weakEmpty.lock()) {
                empty->setHidden(!error.has_value());
                if (auto label = empty->label.lock()) label->setText(error ? message(*error) : std::string());
            }
        }));
}

void TeamCalendarController::bindInputs() {
    auto table = tableView.lock();
    if (!table) return;
    // The relay is captured by value, so the subscription refers neither to the controller nor to
    // the view model.
    auto relay = viewModel->selectedItem();
    disposeBag.insert(
        table->modelSelected<CalendarCellType>().subscribe([relay](const CalendarCellType& row) { relay.accept(row); }));
}

std::shared_ptr<ui::View> TeamCalendarController::viewForHeader(ui::TableView& table, int section) {
    // The index is checked against the current sections before use, which also covers the time
    // before any data has arrived.
    if (section < 0 || section >= static_cast<int>(dataSource_->sectionModels().size())) return nullptr;
    const auto& model = dataSource_->sectionAt(section).model;
    // An empty section gets no header view; heightForHeader gives it the matching 1.1.
    if (model.isEmpty) return nullptr;
    auto header = dequeueXIBHeaderFooter<TeamCalendarHeaderView>(table);
    if (!header) return nullptr;
    if (auto label = header->titleLabel.lock()) label->setText(model.leftTitle);
    if (auto label = header->phaseLabel.lock()) label->setText(model.rightTitle);
    return header;
}

// Uses the same two tests as viewForHeader, so a section without a header view takes 1.1 and one
// with a header takes 25, the height its layout is drawn at. The two methods have to change
// together.
std::optional<double> TeamCalendarController::heightForHeader(ui::TableView&, int section) {
    if (section < 0 || section >= static_cast<int>(dataSource_->sectionModels().size())) return 1.1;
    return dataSource_->sectionAt(section).model.isEmpty ? 1.1 : 25;
}

void TeamCalendarController::adsBannerViewWithHeightDidChangeTo(double height) {
    auto table = tableView.lock();
    if (!table) return;
    // The banner's height replaces the safe area inset and is not added to it. A banner of 50
    // gives 50; a height of 0 goes back to the safe area.
    table->contentInset.bottom = height > 0 ? height : view()->safeAreaInsets().bottom;
}

std::optional<double> TeamCalendarController::heightForRow(ui::TableView&, ui::IndexPath path) {
    // Measured from the bound sections, so a row's height belongs to the same model that fills its
    // cell.
    return calendarRowHeight(dataSource_->sectionModels(), path.section, path.item);
}

} // namespace drovo
