/*
 * Runs the team list screen, passing user actions to TeamListViewModel and its results back to the
 * views. loadView builds the view tree and keeps weak pointers into it, viewDidLoad registers the
 * cell and styles the controls, and the two bind methods connect the streams. Searching, the
 * segment, a pull and a tap go out through relays; rows, the empty message and the end of a
 * refresh come back. The subscriptions sit in disposeBag, and their callbacks hold weak views or
 * relays instead of the controller.
 */
#include "Core/Scenes/Teams/List/TeamListController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Teams/List/TeamListCell.hpp"
#include "Core/Scenes/Teams/List/TeamListCellViewModel.hpp"
#include "Core/Scenes/Teams/List/TeamListViewModel.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Core/View/Components/Game/CompetitionSwitchHeader.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

// The view model and refresh control are made here, not in loadView, so they exist before the view
// does.
TeamListController::TeamListController()
    : MainBaseController(ClassName(typeName)),
      viewModel(std::make_shared<TeamListViewModel>()),
      refreshControl(std::make_shared<ui::RefreshControl>()) {}

TeamListController::~TeamListController() = default;

void TeamListController::loadView() {
    const std::string name = typeName;
    auto root = layout::rootView();
    root->setBackgroundColor(ui::Color::white());
    // shared_from_this needs the controller to be held by a shared pointer already. The header's
    // closure gets a weak one, since the view tree it lives in belongs to this controller and a
    // strong one would form a cycle.
    std::weak_ptr<TeamListController> weak = std::static_pointer_cast<TeamListController>(shared_from_this());
    auto header = addCompetitionSwitchHeader(*root, name, [weak] {
        if (auto self = weak.lock()) self->competitionButtonPressed();
    });
    auto button = header.button;
    auto label = header.label;
    auto chevron = header.chevron;
    auto search = std::make_shared<ui::SearchBar>();
    search->accessibilityIdentifier = name + ".searchBar";
    // A field a person sees and reads: the pale bar with its placeholder.
    search->setBackgroundColor(assetColor("iceBlueTwo"));
    // An empty image replaces the bar's own background, leaving the colour set above to show.
    search->backgroundImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    search->setPlaceholder(localizedString("team_list.search_placeholder"));
    search->searchTextField()->font = latoFont(LatoFace::medium, 15);
    auto segments = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"Competizione", "Tutte"});
    segments->accessibilityIdentifier = name + ".segmentedControl";
    // Index 0 matches the view model's starting inCompetition value of true.
    segments->setSelectedSegmentIndex(0);
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    table->rowHeight = 72;
    // Added last and pinned to the table's edges, so it lies over the rows once shown.
    auto empty = std::make_shared<EmptyTableView>(ui::Rect{});
    empty->accessibilityIdentifier = name + ".emptyView";
    empty->setHidden(true);
    for (ui::ViewPtr v : {ui::ViewPtr(search), ui::ViewPtr(segments), ui::ViewPtr(table), ui::ViewPtr(empty)})
        root->addSubview(v);
    const auto safe = root->safeAreaLayoutGuide();
    // A chain from the header's button down: 4, 44, 8, 32 and 8 put the table 96 points under it,
    // and the table takes the rest as far as the safe area's bottom.
    layout::activate({
        layout::below(*search, *button, 4),
        layout::edgesTo(*search, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::heightOf(*search, 44),
        layout::below(*segments, *search, 8),
        layout::edgesTo(*segments, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::heightOf(*segments, 32),
        layout::below(*table, *segments, 8),
        layout::edgesTo(*table, *root, {}, layout::edges::sides),
        layout::edgesTo(*table, safe, {}, layout::edges::bottom),
        layout::edgesTo(*empty, *table),
    });
    competitionLabel = label;
    competitionChevronImageView = chevron;
    searchBar = search;
    segmentedControl = segments;
    tableView = table;
    emptyView = empty;
    // The root owns the views the weak fields point to, so it has to be handed over before this
    // method's locals end.
    setView(std::move(root));
}

void TeamListController::viewDidLoad() {
    // The cells are registered before the base binds the rows.
    if (auto table = tableView.lock()) {
        registerCellNib<TeamListCell>(*table);
        // An empty footer keeps a plain table from drawing separator lines below its last row.
        table->setTableFooterView(std::make_shared<ui::View>(ui::Rect{}));
        table->setRefreshControl(refreshControl);
    }
    MainBaseController::viewDidLoad();
    // Opening a team goes through this controller's navigation stack; without it a tap would do
    // nothing.
    viewModel->referenceController = std::static_pointer_cast<ui::ViewController>(shared_from_this());
    if (auto search = searchBar.lock()) search->layer().cornerRadius = 10;
    if (auto segments = segmentedControl.lock()) {
        ui::TextAttributes normal;
        normal.font = latoFont(LatoFace::medium, 13);
        normal.foregroundColor = ui::Color::black();
        segments->setTitleTextAttributes(normal, ui::controlStateNormal);
        ui::TextAttributes selected;
        selected.font = latoFont(LatoFace::semiBold, 14);
        selected.foregroundColor = ui::Color::white();
        segments->setTitleTextAttributes(selected, ui::controlStateSelected);
        segments->selectedSegmentTintColor = assetColor("azul");
    }
}

void TeamListController::bindOutputs() {
    auto table = tableView.lock();
    if (!table) return;
    disposeBag.insert(ui::reactive::items<TeamListCell, TeamListCellViewModel>(
        viewModel->teams(), table, TeamListCell::typeName,
        [](int, const TeamListCellViewModel& model, TeamListCell& cell) { cell.configure(model); }));
    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<EmptyTableView> weakEmpty = emptyView;
    disposeBag.insert(viewModel->emptyViewVisible().asObservable().subscribe(
        [weakEmpty](const std::pair<bool, std::optional<std::string>>& state) {
            auto empty = weakEmpty.lock();
            if (!empty) return;
            empty->setHidden(!state.first);
            // A missing message clears the label, so an old text does not linger.
            if (auto message = empty->label.lock()) message->setText(state.second.value_or(""));
        }));
    std::weak_ptr<ui::RefreshControl> weakRefresh = refreshControl;
    // The view model sends false with each new list, which ends the spinner a pull began.
    disposeBag.insert(viewModel->isRefreshing().drive([weakRefresh](const bool& refreshing) {
        auto control = weakRefresh.lock();
        if (!control) return;
        if (refreshing) control->beginRefreshing();
        else control->endRefreshing();
    }));
}

void TeamListController::bindInputs() {
    auto table = tableView.lock();
    auto search = searchBar.lock();
    auto segments = segmentedControl.lock();
    if (!table || !search || !segments) return;
    // Relays are captured by value; a copy feeds the same stream as the view model's own.
    auto searchText = viewModel->searchText();
    const auto& field = search->searchTextField();
    disposeBag.insert(
        ui::reactive::text(search).subscribe([searchText](const std::optional<std::string>& text) { searchText.accept(text); }));
    std::weak_ptr<ui::SearchBar> weakSearch = search;
    disposeBag.insert(
        ui::reactive::controlEvent(field, ui::ControlEvent::editingDidEndOnExit).subscribe([weakSearch](const rx::Void&) {
            if (auto bar = weakSearch.lock()) bar->resignFirstResponder();
        }));
    auto inCompetition = viewModel->inCompetition();
    disposeBag.insert(ui::reactive::selectedSegmentIndex(segments).subscribe(
        [inCompetition](const int& index) { inCompetition.accept(index == 0); }));
    auto selected = viewModel->teamSelected();
    // Just the id travels; the view model looks the team up again, so one deleted since the row
    // was made is not opened.
    disposeBag.insert(table->modelSelected<TeamListCellViewModel>().subscribe(
        [selected](const TeamListCellViewModel& row) { selected.accept(row.teamId); }));
    auto refresh = viewModel->refreshData();
    disposeBag.insert(
        ui::reactive::controlEvent(refreshControl, ui::ControlEvent::valueChanged).subscribe([refresh](const rx::Void&) {
            refresh.accept(rx::Void{});
        }));
    disposeBag.insert(ui::reactive::didScroll(table).subscribe([weakSearch](const rx::Void&) {
        if (auto bar = weakSearch.lock()) bar->resignFirstResponder();
    }));
}

void TeamListController::viewDidAppear(bool animated) {
    MainBaseController::viewDidAppear(animated);
    // Stops a spinner that no list answered, such as after a pull while the league id is 0, which
    // the view model filters out.
    refreshControl->endRefreshing();
}

void TeamListController::adsBannerViewWithHeightDidChangeTo(double height) {
    // The inset lets the last rows scroll clear of the banner; a height of 0 takes it away again.
    if (auto table = tableView.lock()) table->contentInset.bottom = height;
}

} // namespace drovo
