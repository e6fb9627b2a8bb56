/*
 * Runs a searchable table screen by wiring its controls to a view model in both directions. The
 * constructor creates the controls, loadView puts them in the view tree, and viewDidLoad styles
 * them and sets up the navigation bar. After that bindOutputs carries rows, the empty message and
 * the end of a refresh to the views, while bindInputs carries scrolling, taps, pulls and typed
 * text to the view model's relays. The closures capture weak views or copies of relays and never
 * the controller, so none of them keeps it alive.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListCell.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListViewModel.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/MainSearchController.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ReachedBottom.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

// The filter button starts with a null action, which bindInputs fills in. The empty view isn't
// created here: emptyView stays null until loadView.
LeaguesShowcaseListController::LeaguesShowcaseListController(std::shared_ptr<LeaguesShowcaseListViewModel> model)
    : BaseViewController(ClassName(typeName)),
      filterBarButtonItem(
          std::make_shared<ui::BarButtonItem>(ui::Image::named("filter_icon"), ui::BarButtonItem::Style::plain, nullptr)),
      refreshControl(std::make_shared<ui::RefreshControl>()),
      tableView(std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain)),
      searchController(MainSearchController::make(nullptr)),
      viewModel(std::move(model)) {
    filterBarButtonItem->accessibilityIdentifier = "LeaguesShowcaseList.filter";
    refreshControl->accessibilityIdentifier = "LeaguesShowcaseList.refresh";
    tableView->accessibilityIdentifier = "LeaguesShowcaseList.table";
    // The cell's column of labels must end 8 points above the bottom, so it has 120 of these 128
    // points. Since the place starts at 70, the place, a gap of 6 and the facts share the last 50.
    // Check this height when the cell's rows change.
    tableView->rowHeight = 128;
}

// Closes a search that is still open when the screen goes away.
LeaguesShowcaseListController::~LeaguesShowcaseListController() {
    if (searchController) searchController->setActive(false);
}

void LeaguesShowcaseListController::loadView() {
    // The table fills the screen; over it, while a search or a filter finds
    // no league, the message that says so.
    auto root = layout::rootView();
    tableView->setFrame(root->bounds());
    tableView->autoresizingMask = ui::flexibleSize;
    // The name registered here has to be the one bindOutputs passes to the table binding, or no
    // cell can be made for a row.
    tableView->registerClass<LeaguesShowcaseListCell>(LeaguesShowcaseListCell::typeName);
    tableView->setTableFooterView(std::make_shared<ui::View>(ui::Rect{}));
    emptyView = std::make_shared<EmptyTableView>(root->bounds());
    emptyView->autoresizingMask = ui::flexibleSize;
    emptyView->accessibilityIdentifier = "LeaguesShowcaseList.emptyView";
    emptyView->setHidden(true);
    // Lets touches through to the table, so it can still be pulled to refresh while the message
    // covers it.
    emptyView->setUserInteractionEnabled(false);
    root->addSubview(tableView);
    // Added after the table, because a later subview is drawn on top.
    root->addSubview(emptyView);
    // Comes last, as root is moved away and can't be used afterwards.
    setView(std::move(root));
}

void LeaguesShowcaseListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    observeKeyboardNotifications();
    tableView->setBackgroundColor(assetColor("iceBlueTwo"));
    tableView->separatorStyle = ui::TableView::SeparatorStyle::none;
    tableView->setRefreshControl(refreshControl);
    refreshControl->setTintColor(ui::Color::white());
    setNavigationTitle(*this, viewModel->title(), "", std::nullopt, std::vector<ui::BarButtonItemPtr>{filterBarButtonItem});
    navigationItem().searchController = searchController;
    navigationItem().hidesSearchBarWhenScrolling = false;
    // Keeps the search presented within this screen, so it doesn't stay on top of a screen opened
    // from here.
    definesPresentationContext = true;
    // The results appear in this same table, so it must stay undimmed and tappable during a
    // search.
    searchController->obscuresBackgroundDuringPresentation = false;
    // The filter button sits in the navigation bar and so stays within reach while searching.
    searchController->hidesNavigationBarDuringPresentation = false;
    searchController->searchBar()->setPlaceholder(localizedString("leagues_showcase.search"));
}

void LeaguesShowcaseListController::bindOutputs() {
    std::function<void(int, const LeaguesShowcaseListCellViewModel&, LeaguesShowcaseListCell&)> configure =
        [](int, const LeaguesShowcaseListCellViewModel& model, LeaguesShowcaseListCell& cell) { cell.configure(model); };
    // The table shows the first section only. An empty vector gives no rows, and the check has to
    // stay because front() on an empty vector is undefined.
    auto rows = viewModel->data().asObservable().map([](const std::vector<LeaguesShowcaseListSection>& sections) {
        return sections.empty() ? std::vector<LeaguesShowcaseListCellViewModel>{} : sections.front().items;
    });
    ui::reactive::items<LeaguesShowcaseListCell, LeaguesShowcaseListCellViewModel>(rows, tableView,
                                                                                   LeaguesShowcaseListCell::typeName, configure)
        .disposed(disposeBag);
    // Only a page that came back without leagues says nothing was found; the
    // screen says nothing before the first page.
    std::weak_ptr<EmptyTableView> empty = emptyView;
    // The weak pointer is taken from emptyView, so loadView must have run before this binding;
    // otherwise it is empty and the message never appears.
    disposeBag.insert(
        viewModel->data().asObservable().subscribe([empty](const std::vector<LeaguesShowcaseListSection>& sections) {
            // No sections at all gives false, one section with no items gives true, and one
            // section with three items gives false.
            const bool none = !sections.empty() && sections.front().items.empty();
            // Sent for each new set of sections, not just the empty ones, so the message is also
            // taken back when leagues return.
            if (auto view = empty.lock()) emptyState(view).onNext({none, localizedString("leagues_showcase.no_results")});
        }));
    std::weak_ptr<ui::RefreshControl> refresh = refreshControl;
    // The spinner stops on a signal of its own, so a refresh can end without new rows.
    disposeBag.insert(viewModel->endRefreshing().drive([refresh](const rx::Void&) {
        if (auto control = refresh.lock()) control->endRefreshing();
    }));
}

// Each relay is copied into its closure, so the closures hold neither the view model nor this
// controller.
void LeaguesShowcaseListController::bindInputs() {
    auto nextPage = viewModel->requestNextPage();
    // The next page is asked a little before the last row, so scrolling seldom waits.
    disposeBag.insert(ui::reachedBottom(tableView, {.offset = reachedBottomOffset}).subscribe([nextPage](const rx::Void&) {
        nextPage.accept(rx::Void{});
    }));
    auto selected = viewModel->itemSelected();
    // Because only the first section is shown, the path's row is an index into that section's
    // items.
    disposeBag.insert(tableView->itemSelected().subscribe([selected](const ui::IndexPath& path) { selected.accept(path); }));
    auto refresh = viewModel->requestRefresh();
    disposeBag.insert(
        ui::reactive::controlEvent(refreshControl, ui::ControlEvent::valueChanged).subscribe([refresh](const rx::Void&) {
            refresh.accept(rx::Void{});
        }));
    auto filterTapped = viewModel->filterButtonSelected();
    // A plain callback, not a subscription, so the dispose bag doesn't end it; it lasts as long as
    // the button or until another action replaces it.
    filterBarButtonItem->action = [filterTapped](ui::BarButtonItem&) { filterTapped.accept(rx::Void{}); };
    auto search = viewModel->searchText();
    // The text goes on as it comes, absent text included: nothing here trims it or waits for a
    // pause in typing.
    disposeBag.insert(
        ui::reactive::text(searchController->searchBar()).subscribe([search](const std::optional<std::string>& text) {
            search.accept(text);
        }));
}

// The inset is set, not added to, so repeated calls don't pile up: a keyboard of 300 points that
// grows to 340 leaves 340. Without it the last rows would stay behind the keyboard. The table is
// held weakly, as the animation may run after the screen is gone.
void LeaguesShowcaseListController::keyboardWillShow(ui::Rect frame, double duration) {
    std::weak_ptr<ui::TableView> weak = tableView;
    ui::View::animate(duration, [weak, frame] {
        auto table = weak.lock();
        if (!table) return;
        table->contentInset.bottom = frame.size.height;
        table->verticalScrollIndicatorInsets.bottom = frame.size.height;
    });
}

void LeaguesShowcaseListController::keyboardWillHide(double duration) {
    std::weak_ptr<ui::TableView> weak = tableView;
    ui::View::animate(duration, [weak] {
        auto table = weak.lock();
        if (!table) return;
        // Zero is the right value to return to, since nothing else in this class sets a bottom
        // inset; if something does, it has to be restored here.
        table->contentInset.bottom = 0;
        table->verticalScrollIndicatorInsets.bottom = 0;
    });
}

} // namespace drovo
