/*
 * Runs the list screen and joins it to its view model in both directions. Sections flow from the
 * view model into the data source and on to the cells; a tap sends the row's match back through a
 * relay, and the detail controller that comes out is pushed. The data source is shared state: the
 * header methods read the same section models that the table shows. The registered layout must
 * have created the table before the set-up and binding methods run, as they return early without
 * it.
 */
#include "Core/Scenes/LiveSerieA/LiveSerieAController.hpp"

#include <limits>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailController.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieACell.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieACellViewModel.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieAViewModel.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

// Turns a row's view model into a configured cell. The cast gives null if the dequeued cell is of
// another type, and null is then returned unconfigured.
struct LiveSerieAController::DataSource : ui::TableViewSectionedReloadDataSource<LiveSerieASection> {
    DataSource()
        : ui::TableViewSectionedReloadDataSource<LiveSerieASection>(
              [](auto&, ui::TableView& table, ui::IndexPath,
                 const LiveSerieACellViewModel& row) -> std::shared_ptr<ui::TableViewCell> {
                  auto cell = std::dynamic_pointer_cast<LiveSerieACell>(table.dequeueReusableCell(LiveSerieACell::typeName));
                  if (cell) cell->configure(row);
                  return cell;
              }) {}
};

// A null model is replaced by a new view model, so viewModel can be used everywhere here without a
// check.
LiveSerieAController::LiveSerieAController(std::shared_ptr<LiveSerieAViewModel> model)
    : BaseXIBController(ClassName(typeName)),
      viewModel(model ? std::move(model) : std::make_shared<LiveSerieAViewModel>()),
      datasource_(std::make_shared<DataSource>()) {}

LiveSerieAController::~LiveSerieAController() = default;

void LiveSerieAController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setupNavigationBar();
    setupTableView();
}

// The navigation bar is set up again at each appearance, because the tab bar controller's item is
// shared between tabs and another screen may have changed it.
void LiveSerieAController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    setupNavigationBar();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

// The subscriptions live in the controller's own dispose bag, so the closures hold weak pointers;
// a strong one to the controller would form a cycle and keep it alive.
void LiveSerieAController::bindOutputs() {
    auto table = tableView.lock();
    if (!table) return;
    disposeBag.insert(ui::bindSections(viewModel->serieAMatchesSections(), table, datasource_));
    std::weak_ptr<LiveSerieAController> weak = std::static_pointer_cast<LiveSerieAController>(shared_from_this());
    disposeBag.insert(
        viewModel->nextController().asObservable().subscribe([weak](const std::shared_ptr<LiveSerieADetailController>& next) {
            auto self = weak.lock();
            // With the controller gone or outside a navigation stack, the next screen is dropped.
            auto navigation = self ? self->navigationController() : nullptr;
            if (navigation) navigation->pushViewController(next, true);
        }));
    std::weak_ptr<ui::TableView> weakTable = table;
    // The layout creates the table with alpha 0, so the list stays invisible until the first
    // fantasy match data arrives and then fades in over 0.3 seconds. Later data animates to the
    // alpha it already has.
    disposeBag.insert(viewModel->fantaMatchDataObservable().subscribe([weakTable](const LiveSerieAFantasyMatch&) {
        ui::View::animate(0.3, [weakTable] {
            if (auto table = weakTable.lock()) table->setAlpha(1);
        });
    }));
    std::weak_ptr<ui::Label> weakLabel = noDataLabel;
    // The label and the table are switched in opposition. Hiding is separate from alpha: a table
    // shown again here is still invisible if the fade above hasn't run.
    disposeBag.insert(viewModel->noDataAvailable().subscribe([weakTable, weakLabel](const bool& empty) {
        if (auto label = weakLabel.lock()) label->setHidden(!empty);
        if (auto table = weakTable.lock()) table->setHidden(empty);
    }));
}

// The relay is captured by value, so this closure needs no pointer to the controller. It gets the
// match kept in the row and not the row's display texts.
void LiveSerieAController::bindInputs() {
    auto table = tableView.lock();
    if (!table) return;
    auto relay = viewModel->selectedMatch();
    disposeBag.insert(table->modelSelected<LiveSerieACellViewModel>().subscribe(
        [relay](const LiveSerieACellViewModel& row) { relay.accept(row.match); }));
}

void LiveSerieAController::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    registerCellNib<LiveSerieACell>(*table);
    registerHeaderFooterNib<LiveSerieAHeaderView>(*table);
    table->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
    // The height the cell layout is drawn at, 4 + 94 + 4 around the card.
    table->rowHeight = 102;
    table->setTableFooterView(std::make_shared<ui::View>());
    // A grouped table keeps a default gap at its top when it has no header view; a header 0.01
    // points tall takes that place.
    table->setTableHeaderView(std::make_shared<ui::View>(ui::Rect{0, 0, table->bounds().size.width, 0.01}));
}

void LiveSerieAController::setupNavigationBar() {
    const auto title = localizedString("live_serieA_title");
    setTitle(title);
    const auto appearance = makeStandardNavigationBarAppearance();
    // Gives one navigation item the same look in all four bar states, so the bar doesn't change
    // when the list scrolls or the screen turns. A back title is blanked only where one is set.
    auto apply = [&](ui::NavigationItem& item) {
        item.standardAppearance = appearance;
        item.compactAppearance = appearance;
        item.scrollEdgeAppearance = appearance;
        item.compactScrollEdgeAppearance = appearance;
        if (item.backButtonTitle) item.backButtonTitle = "";
    };
    apply(navigationItem());
    // Inside a tab bar controller the visible bar can belong to that controller's item, so it gets
    // the same title and look.
    if (auto tabs = tabBarController()) {
        tabs->navigationItem().title = title;
        apply(tabs->navigationItem());
    }
}

// Returns no view for an index out of range, an empty section or the matches in play.
// heightForHeader tests the same conditions, and the two must stay in step, or a title loses its
// room or an empty band appears.
std::shared_ptr<ui::View> LiveSerieAController::viewForHeader(ui::TableView& table, int section) {
    const auto& sections = datasource_->sectionModels();
    if (section < 0 || section >= static_cast<int>(sections.size())) return nullptr;
    const auto& shown = sections[static_cast<std::size_t>(section)];
    if (shown.items.empty() || shown.model == LiveSerieASectionModel::playing) return nullptr;
    auto header = dequeueXIBHeaderFooter<LiveSerieAHeaderView>(table);
    if (header)
        if (auto label = header->titleLabel.lock()) label->setText(localizedString(titleKey(shown.model)));
    return header;
}

// For double, min() is the smallest positive normal number and not a negative one: practically no
// height, yet not 0, which a grouped table may take as a request for its default. Two matches in
// play, three in another state and an empty section give about 0, 38 and about 0.
std::optional<double> LiveSerieAController::heightForHeader(ui::TableView&, int section) {
    const auto& sections = datasource_->sectionModels();
    if (section < 0 || section >= static_cast<int>(sections.size())) return std::numeric_limits<double>::min();
    const auto& shown = sections[static_cast<std::size_t>(section)];
    if (shown.items.empty() || shown.model == LiveSerieASectionModel::playing) return std::numeric_limits<double>::min();
    return 38;
}

// Registers the row and header layouts along with the screen's own, so one call prepares the whole
// list.
void LiveSerieAController::registerLayout() {
    LiveSerieACell::registerLayouts();
    ui::LayoutBuilderRegistry::shared().registerNibFor<LiveSerieAController>(typeName, [](LiveSerieAController& owner) {
        // The container gives the root the screen's bounds; the list fills them.
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        root->setBackgroundColor(ui::Color::hex(0xEEF4FB));
        auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::grouped);
        table->accessibilityIdentifier = "LiveSerieA.tableView";
        // Invisible until bindOutputs fades it in.
        table->setAlpha(0);
        table->translatesAutoresizingMaskIntoConstraints = false;
        auto empty = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{});
        empty->translatesAutoresizingMaskIntoConstraints = false;
        empty->numberOfLines = 0;
        empty->accessibilityIdentifier = "LiveSerieA.noData";
        empty->setText(localizedString("live_serieA.no_data"));
        empty->textAlignment = ui::TextAlignment::center;
        // Starts hidden, so the text doesn't flash up before the view model has reported that
        // there is no data.
        empty->setHidden(true);
        // Both views must be in the root before the constraints are activated, since a constraint
        // needs a common ancestor.
        root->addSubview(table);
        root->addSubview(empty);
        layout::activate({
            layout::edgesTo(*table, *root),
            layout::edgesTo(*empty, root->safeAreaLayoutGuide(), {0, 24, 0, 0}, layout::edges::leading),
            layout::edgesTo(*empty, root->safeAreaLayoutGuide(), {0, 0, 0, 24}, layout::edges::trailing),
            layout::edgesTo(*empty, root->safeAreaLayoutGuide(), {}, layout::edges::centerY),
        });
        // The owner's pointers are weak; the returned root keeps both views alive.
        owner.tableView = table;
        owner.noDataLabel = empty;
        return root;
    });
}

} // namespace drovo
