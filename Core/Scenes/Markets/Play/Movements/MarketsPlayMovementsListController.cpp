/*
 * Shows one movements list on screen and joins several such pages under swipe tabs. The list
 * controller prepares its table and search bar, then ties them to the view model: sections,
 * spinners, empty state and toasts come out through bindOutputs, while bottom reaches, row taps
 * and typed text go in through bindInputs. A private State holds the screen's options, the data
 * source and the detail permission, which the header, layout and tap code read. The container
 * hands its pages to the tab strip by index and builds that strip once, when the width it needs is
 * known.
 */
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"

#include <limits>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsReachedBottom.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Style/TabSwipeSkin.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

using MovementsDataSource = ui::TableViewSectionedReloadDataSource<MarketsPlayMovementsListSectionModel>;
using CellType = MarketsPlayMovementsListCellType;

// A new row kind needs a case here and its cell class registered in setupTableView.
std::shared_ptr<ui::TableViewCell> movementsListCell(ui::TableView& table, ui::IndexPath path, const CellType& row) {
    switch (row.kind) {
    case CellType::Kind::movement: return marketsPlayConfiguredRow<MarketsPlayMovementCell>(table, path, row.movement);
    case CellType::Kind::player: return marketsPlayConfiguredRow<MarketsPlayPlayersSearchCell>(table, path, row.player);
    // Leaves the switch for the return below, so the function still ends in a return for a kind
    // value outside the enumeration.
    case CellType::Kind::team: break;
    }
    return marketsPlayConfiguredRow<MarketsPlayTeamsSearchCell>(table, path, row.team);
}

} // namespace

// Defined here so that the header needs neither the data source nor the section types.
struct MarketsPlayMovementsListController::State {
    MarketsPlayMovementsListScreen screen;
    std::shared_ptr<MovementsDataSource> dataSource;
    // Stays false until the model first delivers a value; until then a tap on a movement row opens
    // nothing.
    bool allowsDetail = false;
};

MarketsPlayMovementsListController::MarketsPlayMovementsListController(std::shared_ptr<MarketsPlayMovementsListViewModel> model)
    : MarketsPlayMovementsListController(MarketsPlayMovementsListScreen{}, std::move(model)) {}

MarketsPlayMovementsListController::MarketsPlayMovementsListController(MarketsPlayMovementsListScreen screen,
                                                                       std::shared_ptr<MarketsPlayMovementsListViewModel> model)
    // The kinds' lists built on this one name themselves, yet load its layout.
    : BaseXIBController(ClassName(screen.typeName), typeName),
      activityIndicator(std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::medium)),
      viewModel(std::move(model)),
      state_(std::make_unique<State>()) {
    // With the default prefix this gives "MarketsPlayMovementsList.activityIndicator".
    activityIndicator->accessibilityIdentifier = screen.outletPrefix + ".activityIndicator";
    // Moved last, because the type name and the prefix above are still read from the parameter.
    state_->screen = std::move(screen);
    // The cell closure captures nothing, so the data source holds no reference back to the
    // controller that owns it.
    state_->dataSource =
        std::make_shared<MovementsDataSource>([](MovementsDataSource&, ui::TableView& table, ui::IndexPath path,
                                                 const CellType& row) { return movementsListCell(table, path, row); });
}

// Defaulted here, where State is complete, as the unique_ptr to it requires.
MarketsPlayMovementsListController::~MarketsPlayMovementsListController() = default;

std::optional<std::string> MarketsPlayMovementsListController::screenName() const { return state_->screen.screenName; }

// The outlets are weak pointers, so the local root must stay held until setView takes it; the
// table is reached through its outlet only after the root has been built.
void MarketsPlayMovementsListController::loadView() {
    if (!state_->screen.builtInCode) return BaseXIBController::loadView();
    auto root = marketsPlaySearchListRoot(*this, state_->screen.outletPrefix);
    if (auto table = tableView.lock()) table->setBackgroundColor(assetColor("background"));
    setView(root);
}

void MarketsPlayMovementsListController::viewDidLoad() {
    // The rows' kinds are registered before the bindings can deliver a first content.
    setupTableView();
    BaseXIBController::viewDidLoad();
    setupSearchBar();
}

// Without a table nothing below runs, the spinner's setup included.
void MarketsPlayMovementsListController::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    table->registerClass<MarketsPlayMovementCell>(MarketsPlayMovementCell::typeName);
    table->registerClass<MarketsPlayTeamsSearchCell>(MarketsPlayTeamsSearchCell::typeName);
    table->registerClass<MarketsPlayPlayersSearchCell>(MarketsPlayPlayersSearchCell::typeName);
    table->registerHeaderFooterClass<MarketsPlayGenericTableViewHeader>(MarketsPlayGenericTableViewHeader::typeName);
    const auto& screen = state_->screen;
    // An empty std::function throws when called, hence the test. A screen that supplies
    // titledHeader registers the view class it dequeues here.
    if (screen.registerTitledHeader) screen.registerTitledHeader(*table);
    // shared_from_this needs a shared_ptr that already owns the controller, so this cannot move
    // into the constructor.
    table->setDelegate(std::static_pointer_cast<MarketsPlayMovementsListController>(shared_from_this()));
    table->rowHeight = ui::TableView::automaticDimension;
    table->estimatedRowHeight = 80;
    // The bottom value holds until the first layout pass, which computes it anew from the safe
    // area; the top one stays.
    table->contentInset = {screen.topInset, 0, 40, 0};
    table->sectionHeaderTopPadding = 0;
    activityIndicator->hidesWhenStopped = true;
    // A list built in code passes no width for its footer; the shared layout's list goes on below
    // and passes the table's current width.
    if (screen.builtInCode) return table->setTableFooterView(markets_layout::loadingFooter(activityIndicator));
    // Brings the visibility in line with the present state, in case the spinner is already
    // turning.
    activityIndicator->setHidden(!activityIndicator->isAnimating());
    table->setTableFooterView(markets_layout::loadingFooter(activityIndicator, table->bounds().width()));
}

void MarketsPlayMovementsListController::setupSearchBar() {
    auto bar = searchBar.lock();
    if (!bar) return;
    bar->delegate = std::static_pointer_cast<MarketsPlayMovementsListController>(shared_from_this());
    MarketsPlaySearchBarCustomizer::customize(*bar, localizedString("markets_play.search.team_or_players.placeholder"));
    const auto& field = bar->searchTextField();
    // Queries are names of teams and players, which the keyboard should neither correct nor
    // capitalise.
    field->autocorrection = false;
    field->autocapitalizationType = ui::TextAutocapitalization::none;
    field->returnKeyType = ui::ReturnKeyType::done;
}

// Repeated at each appearance because the bar belongs to the navigation controller, whose other
// screens can change it.
void MarketsPlayMovementsListController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (!state_->screen.hidesBarOnPhone || !marketsPlayIsPhone()) return;
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void MarketsPlayMovementsListController::viewDidAppear(bool animated) {
    BaseXIBController::viewDidAppear(animated);
    // Sent at every appearance, so returning from a detail screen also reloads the list.
    viewModel->refreshData().accept(rx::Void{});
}

void MarketsPlayMovementsListController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    auto bar = searchBar.lock();
    auto container = searchBarContainer.lock();
    // A list built in code keeps its bar across the whole container.
    if (state_->screen.builtInCode && bar && container) {
        bar->setFrame({0, 0, container->bounds().width(), 44});
        bar->layoutIfNeeded();
    } else {
        // Also taken when the bar or its container is gone, so the helper receives the weak
        // outlets themselves.
        marketsPlayFitSearchBar(searchBar, searchBarContainer);
    }
    // Computed from scratch, not added to the old inset, so repeated passes do not pile up. An
    // inset of 34 with the default 30 gives 64.
    if (auto table = tableView.lock()) table->contentInset.bottom = table->safeAreaInsets().bottom + state_->screen.bottomInset;
}

void MarketsPlayMovementsListController::bindOutputs() {
    auto model = viewModel;
    if (auto table = tableView.lock()) disposeBag.insert(ui::bindSections(model->dataSource(), table, state_->dataSource));
    marketsPlayBindEmptyView(model->emptyViewModel(), emptyView.lock(), disposeBag);
    marketsPlayBindSpinner(model->showActivityIndicator(), activityIndicator, disposeBag);
    marketsPlayShowMovementFeedback(model->showFullScreenActivityIndicator(), model->toastMessage(), disposeBag);
    // The raw pointer does not keep the state alive; the subscription below reaches it only after
    // checking that the controller, its owner, still exists.
    State* state = state_.get();
    std::weak_ptr<MarketsPlayMovementsListController> weak =
        std::static_pointer_cast<MarketsPlayMovementsListController>(shared_from_this());
    model->allowsDetail()
        .subscribe([weak, state](const bool& allows) {
            if (weak.lock()) state->allowsDetail = allows;
        })
        .disposed(disposeBag);
}

void MarketsPlayMovementsListController::bindInputs() {
    if (auto table = tableView.lock()) {
        marketsReachedBottom(table).bind(viewModel->loadNext()).disposed(disposeBag);
        std::weak_ptr<ui::TableView> weakTable = table;
        // The subscription sits in the controller's own bag, so a strong capture would make the
        // controller keep itself alive.
        std::weak_ptr<MarketsPlayMovementsListController> weak =
            std::static_pointer_cast<MarketsPlayMovementsListController>(shared_from_this());
        table->itemSelected()
            .subscribe([weak, weakTable](const ui::IndexPath& path) {
                auto self = weak.lock();
                if (!self) return;
                // Done before the checks below, so a row that leads nowhere loses its highlight
                // too.
                if (auto t = weakTable.lock()) t->deselectRow(path, true);
                const auto& source = *self->state_->dataSource;
                // The path is checked against the current sections before indexing; one they do
                // not hold is dropped.
                if (!source.contains(path)) return;
                const CellType& row = source[path];
                const auto& model = self->viewModel;
                // Each kind is sent on only if its payload is set. A movement also needs
                // allowsDetail: while that is false the tap merely deselects the row.
                if (row.kind == CellType::Kind::team && row.team) model->selectedTeamId().accept(row.team->teamId);
                else if (row.kind == CellType::Kind::player && row.player) model->selectedPlayerId().accept(row.player->playerId);
                else if (row.kind == CellType::Kind::movement && row.movement && self->state_->allowsDetail)
                    model->selectedMovementId().accept(row.movement->movementId);
            })
            .disposed(disposeBag);
    }
    if (auto bar = searchBar.lock()) {
        // A value passes once 200 ms go by without another. Keystrokes at 0, 100 and 250 ms yield
        // a single search, with the last text, at about 450 ms.
        ui::reactive::text(bar)
            .debounce(std::chrono::milliseconds(200), rx::MainScheduler::asyncInstance())
            .bind(viewModel->searchText())
            .disposed(disposeBag);
    }
}

void MarketsPlayMovementsListController::searchBarTextDidBeginEditing(ui::SearchBar& bar) {
    marketsPlaySearchBegan(bar, viewModel->isSearchBarActive());
}

void MarketsPlayMovementsListController::searchBarCancelButtonClicked(ui::SearchBar& bar) {
    marketsPlaySearchCancelled(bar, viewModel->isSearchBarActive());
}

// Only lowers the keyboard: the search stays active, and its text reaches the model through the
// debounced binding.
void MarketsPlayMovementsListController::searchBarSearchButtonClicked(ui::SearchBar& bar) { bar.resignFirstResponder(); }

// Reads the same section models as heightForHeader, which calls this method to measure titled
// headers; the two must agree on which sections have one.
std::shared_ptr<ui::View> MarketsPlayMovementsListController::viewForHeader(ui::TableView& table, int section) {
    const auto& sections = state_->dataSource->sectionModels();
    if (section < 0 || section >= static_cast<int>(sections.size())) return nullptr;
    const auto& model = sections[static_cast<std::size_t>(section)];
    const auto type = model.type;
    if (type == MarketsPlayMovementsListSectionType::movements) {
        // Untitled operations, or a screen without a titled header, get no view.
        if (model.title.empty() || !state_->screen.titledHeader) return nullptr;
        return state_->screen.titledHeader(table, model);
    }
    // The cast gives null if the table returns a view of another class, and the section then has
    // no header.
    auto header = std::dynamic_pointer_cast<MarketsPlayGenericTableViewHeader>(
        table.dequeueReusableHeaderFooterView(MarketsPlayGenericTableViewHeader::typeName));
    if (header) header->label->setText(type == MarketsPlayMovementsListSectionType::teams ? "Squadre" : "Calciatori");
    return header;
}

std::optional<double> MarketsPlayMovementsListController::heightForHeader(ui::TableView& table, int section) {
    const auto& sections = state_->dataSource->sectionModels();
    if (section < 0 || section >= static_cast<int>(sections.size())) return state_->screen.searchHeaderHeight;
    const auto& model = sections[static_cast<std::size_t>(section)];
    if (model.type != MarketsPlayMovementsListSectionType::movements) return state_->screen.searchHeaderHeight;
    // The smallest positive double: too small to see, yet not zero. It goes with the null view
    // viewForHeader returns for an untitled section.
    if (model.title.empty()) return std::numeric_limits<double>::denorm_min();
    // A round's header at the list's width: its title, the dates under it and the margins.
    auto header = std::dynamic_pointer_cast<ui::TableViewHeaderFooterView>(viewForHeader(table, section));
    // No view to measure, for instance when the screen has no titledHeader: the table's own height
    // applies.
    if (!header) return std::nullopt;
    // The width is the table's and the height starts from 0, so texts that wrap on a narrow table
    // make the header taller.
    const auto fitted = header->contentView()->systemLayoutSizeFitting({table.bounds().width(), 0});
    // A fitted height of 52 is returned as it is; 0 means nothing could be measured and leaves the
    // choice to the table.
    return fitted.height > 0 ? std::optional<double>(fitted.height) : std::nullopt;
}

std::optional<double> MarketsPlayMovementsListController::heightForFooter(ui::TableView&, int) { return 0.0; }

// Must run before a list that is not built in code loads its view. Kinds' lists with their own
// type name are also found under this one, because the constructor passes it as the layout's name.
void MarketsPlayMovementsListController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayMovementsListController>(
        typeName,
        [](MarketsPlayMovementsListController& owner) { return marketsPlaySearchListRoot(owner, "MarketsPlayMovementsList"); });
}

// The tabs' pages are the two lists, by index.
class MarketsPlayMovementsContainerController::TabsLink : public ui::TabSwipeDelegate {
public:
    // Holds a plain reference because the container owns this link; a shared_ptr back would form a
    // cycle. The link must not be used after the container is gone.
    explicit TabsLink(MarketsPlayMovementsContainerController& owner) : owner_(owner) {}
    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t index) override {
        // An index past the last page gives null.
        return index < owner_.controllers.size() ? owner_.controllers[index] : nullptr;
    }

private:
    MarketsPlayMovementsContainerController& owner_;
};

// Inside the initialisers "controllers" means the parameter, which is moved from; elsewhere the
// name is the const member. The container view starts with an empty frame, so its width is 0 until
// a layout pass.
MarketsPlayMovementsContainerController::MarketsPlayMovementsContainerController(
    std::vector<std::shared_ptr<ui::ViewController>> controllers, std::vector<std::string> keys)
    : BaseViewController(ClassName(typeName)),
      tabContainerView(std::make_shared<ui::View>(ui::Rect{})),
      controllers(std::move(controllers)),
      titleKeys(std::move(keys)) {}

MarketsPlayMovementsContainerController::~MarketsPlayMovementsContainerController() = default;

void MarketsPlayMovementsContainerController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("surface"));
    tabContainerView->setBackgroundColor(assetColor("surface"));
    tabContainerView->accessibilityIdentifier = std::string(typeName) + ".tabContainerView";
    root->addSubview(tabContainerView);
    // Safe-area top, leading and trailing; the root's bottom.
    layout::activate({
        layout::safeEdgesTo(*tabContainerView, *root, {}, layout::edges::top | layout::edges::sides),
        layout::edgesTo(*tabContainerView, *root, {}, layout::edges::bottom),
    });
    setView(root);
}

void MarketsPlayMovementsContainerController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // Possible this early because on a phone setupTabs does not read the container's width.
    if (marketsPlayIsPhone()) setupTabs();
}

void MarketsPlayMovementsContainerController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The constraints are data here: the frame they describe.
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    // The bottom inset is left out, so the pages reach the root's lower edge. Bounds of 1024 by
    // 768 with a top inset of 24 give a frame at y 24, 744 high.
    tabContainerView->setFrame({bounds.minX() + insets.left, bounds.minY() + insets.top,
                                bounds.width() - insets.left - insets.right, bounds.height() - insets.top});
    // Must follow setFrame, since setupTabs reads the container's width. Later passes return at
    // once there, so a new size needs resizeTabs.
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::pad) setupTabs();
}

void MarketsPlayMovementsContainerController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (!marketsPlayIsPhone()) return;
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void MarketsPlayMovementsContainerController::setupTabs() {
    if (hasLoadedTabs) return;
    const bool phone = marketsPlayIsPhone();
    // The phone passes 0 here together with its flag; the tablet passes the measured width.
    const double width = phone ? 0 : tabContainerView->bounds().width();
    // Kept in a member so that the delegate lives as long as the container, however the tab
    // controller holds it.
    tabsLink_ = std::make_shared<TabsLink>(*this);
    std::vector<std::string> titles;
    for (const auto& key : titleKeys) titles.push_back(localizedString(key));
    tabSwipeItem = ui::TabSwipeController::create(titles, tabsLink_);
    if (tabSwipeItem) {
        applyStyle(*tabSwipeItem, TabSwipeSkin::surface(), true, phone, 2, width);
        tabSwipeItem->insertIntoRootViewController(shared_from_this(), tabContainerView);
    }
    // Set even if create returned nothing, so setup is not tried again.
    hasLoadedTabs = true;
}

// Call it after the container has its new frame. A width of 1024 gives two segments of 512 and a
// strip of 1024; before the tabs exist it does nothing.
void MarketsPlayMovementsContainerController::resizeTabs() {
    if (!tabSwipeItem) return;
    const double width = tabContainerView->bounds().width();
    const auto& strip = tabSwipeItem->segmentedControl();
    strip->setWidth(width * 0.5, 0);
    strip->setWidth(width * 0.5, 1);
    const auto frame = strip->frame();
    // Only the width changes; the strip keeps its origin and height.
    strip->setFrame({frame.minX(), frame.minY(), width, frame.height()});
    strip->setNeedsDisplay();
    strip->setNeedsLayout();
    // Applies the marked layout now instead of waiting for the next pass.
    strip->layoutIfNeeded();
}

} // namespace drovo
