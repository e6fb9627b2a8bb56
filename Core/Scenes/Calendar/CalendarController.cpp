/*
 * Shows the current competition's days in a table with a side index, or an empty view in the
 * table's place. `loadView` builds the views and keeps weak references to them, since the view
 * tree owns them; later methods lock these and do nothing if a view is gone. The bind methods
 * bring in the sections, the scroll target and the empty state, and send taps back to the view
 * model. Headers and row heights are read from the sections held by `dataSource_`, the same ones
 * that fill the rows.
 */
#include "Core/Scenes/Calendar/CalendarController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/Calendar/CalendarViewModel.hpp"
#include "Core/Scenes/Calendar/Cells/CalendarTableFilling.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Core/View/Components/Game/CompetitionSwitchHeader.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TableViewSectionIndex.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

// Rows and side index are served from the same `sectionModels`, so a reload cannot leave the index
// with titles of an earlier list.
struct CalendarController::DataSource : ui::TableViewSectionedReloadDataSource<CalendarSection>, ui::TableViewSectionIndexSource {
    DataSource()
        : ui::TableViewSectionedReloadDataSource<CalendarSection>(
              [](auto&, ui::TableView& table, ui::IndexPath, const CalendarCellType& row) { return calendarCell(table, row); }) {}
    // One title per section: its league day; the k-th goes to section k.
    std::vector<std::string> sectionIndexTitles(ui::TableView&) override {
        // Sections of the league days 3, 4 and 5 give the titles "3", "4" and "5", and the title
        // "5" leads to section 2. Leaving out a title would shift the ones after it to the wrong
        // section.
        std::vector<std::string> titles;
        for (const auto& section : sectionModels()) titles.push_back(std::to_string(section.model.leagueDay));
        return titles;
    }
};

CalendarController::CalendarController()
    : MainBaseController(ClassName(typeName)),
      viewModel(std::make_shared<CalendarViewModel>()),
      dataSource_(std::make_shared<DataSource>()) {}

CalendarController::~CalendarController() = default;

void CalendarController::loadView() {
    const std::string name = typeName;
    auto root = layout::rootView();
    root->setBackgroundColor(assetColor("iceBlueTwo"));
    // The header keeps the tap closure and the controller keeps the header through its view, so a
    // strong pointer in the closure would keep the screen alive.
    std::weak_ptr<CalendarController> weak = std::static_pointer_cast<CalendarController>(shared_from_this());
    auto header = addCompetitionSwitchHeader(*root, name, [weak] {
        if (auto self = weak.lock()) self->competitionButtonPressed();
    });
    auto button = header.button;
    auto label = header.label;
    auto chevron = header.chevron;
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    table->separatorStyle = ui::TableView::SeparatorStyle::none;
    table->setBackgroundColor(assetColor("iceBlueTwo"));
    auto empty = std::make_shared<EmptyTableView>(ui::Rect{});
    empty->accessibilityIdentifier = name + ".emptyView";
    for (ui::ViewPtr v : {ui::ViewPtr(table), ui::ViewPtr(empty)}) root->addSubview(v);
    const auto safe = root->safeAreaLayoutGuide();
    // Constraints need a common ancestor, so they are activated after both views were added to
    // `root`. The table reaches the sides of `root` but ends at the safe area's bottom. The empty
    // view takes the table's edges, so it fills the same space when it is shown instead.
    layout::activate({
        layout::below(*table, *button),
        layout::edgesTo(*table, *root, {}, layout::edges::sides),
        layout::edgesTo(*table, safe, {}, layout::edges::bottom),
        layout::edgesTo(*empty, *table),
    });
    // `tableView` and `emptyView` are weak: until `setView` below, the local `root` keeps the
    // views alive, and afterwards the controller's view does.
    competitionLabel = label;
    competitionChevronImageView = chevron;
    tableView = table;
    emptyView = empty;
    setView(std::move(root));
}

void CalendarController::viewDidLoad() {
    // The model gets its screen here and not in the constructor, where `shared_from_this` has no
    // owner to share yet.
    viewModel->referenceController = std::static_pointer_cast<ui::ViewController>(shared_from_this());
    if (auto table = tableView.lock()) {
        registerCalendarTable(*table);
        table->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
    }
    MainBaseController::viewDidLoad();
}

void CalendarController::bindOutputs() {
    auto table = tableView.lock();
    if (!table) return;
    std::weak_ptr<ui::TableView> weakTable = table;
    // Another competition's days are another list: they start at its top,
    // not at the offset the previous competition's days were left at.
    auto shown = std::make_shared<std::optional<std::int64_t>>();
    // `shown` remembers the competition of the previous value and is empty before the first. For
    // the competitions 7, 7, 9 the first value is only recorded, the second changes nothing and
    // the third moves the table to its top. New data for the same competition therefore keeps the
    // user's place. The step runs before the value is passed on to the table.
    auto days = viewModel->data().doOnNext([weakTable, shown](const std::vector<CalendarSection>&) {
        const auto competition = LeagueInfo::shared().competitionIdentifier();
        const bool changed = shown->has_value() && **shown != competition;
        *shown = competition;
        auto table = weakTable.lock();
        if (!changed || !table) return;
        // The top of the content lies at minus the inset: with a top inset of 50 the offset is y =
        // -50, while 0 would leave the first 50 points under the inset. The horizontal offset is
        // kept, and there is no animation.
        table->setContentOffset({table->contentOffset().x, -table->adjustedContentInset().top}, false);
    });
    disposeBag.insert(ui::bindSections(days, table, dataSource_));
    disposeBag.insert(viewModel->scrollToIndexPath().drive([weakTable](const ui::IndexPath& target) {
        auto table = weakTable.lock();
        if (!table) return;
        // The data may have changed since: only a row that is there.
        if (target.section < 0 || target.section >= table->numberOfSections()) return;
        // The section has to be checked before its rows are counted. In a section of four rows the
        // items 0 to 3 pass, and a target of 4 is dropped without scrolling.
        if (target.item < 0 || target.item >= table->numberOfRows(target.section)) return;
        table->scrollToRow(target, ui::TableViewScrollPosition::top, true);
    }));
    std::weak_ptr<EmptyTableView> weakEmpty = emptyView;
    disposeBag.insert(viewModel->emptyViewVisible().asObservable().subscribe(
        [weakTable, weakEmpty](const std::pair<bool, std::optional<std::string>>& state) {
            // The flag hides one view and shows the other, so table and empty view are not visible
            // together once a state has arrived. A state without a message clears the label, so
            // the text of an earlier state does not remain.
            if (auto empty = weakEmpty.lock()) {
                empty->setHidden(!state.first);
                if (auto message = empty->label.lock()) message->setText(state.second.value_or(""));
            }
            if (auto table = weakTable.lock()) table->setHidden(state.first);
        }));
}

void CalendarController::bindInputs() {
    auto table = tableView.lock();
    if (!table) return;
    // The relay is captured by value, which keeps the controller out of a closure that its own
    // `disposeBag` holds.
    auto relay = viewModel->selectedItem();
    disposeBag.insert(
        table->modelSelected<CalendarCellType>().subscribe([relay](const CalendarCellType& row) { relay.accept(row); }));
}

void CalendarController::viewDidAppear(bool animated) {
    MainBaseController::viewDidAppear(animated);
    // Sent on every appearance, so the model also hears of a return to the tab and not only of the
    // first load.
    viewModel->viewAppeared().accept(rx::Void{});
}

std::shared_ptr<ui::View> CalendarController::viewForHeader(ui::TableView& table, int section) {
    // The table may ask before sections are bound, and then no index passes. The size is cast to
    // `int` so that the comparison stays signed.
    if (section < 0 || section >= static_cast<int>(dataSource_->sectionModels().size())) return nullptr;
    return calendarSectionHeader(table, dataSource_->sectionAt(section).model);
}

std::optional<double> CalendarController::heightForRow(ui::TableView&, ui::IndexPath path) {
    return calendarRowHeight(dataSource_->sectionModels(), path.section, path.item);
}

} // namespace drovo
