/*
 * Implements the purchase list common to the bid markets: the role check, the filter set-up, the
 * view model's outputs and the screen itself. The view model exposes shared channels as
 * observables, and the controller subscribes its table, empty view, overlay, toasts, filter bar
 * and summary to them. In the other direction, the controller reports appearing, leaving, refresh
 * requests and tapped rows to the model's relays. The layout is built in loadView, since
 * viewDidLoad and bindOutputs use the views it creates.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPurchaseController.hpp"

#include <algorithm>
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> makeMarketsPlayBidFreeAgentsFilterViewModel(
    const MarketsLeagueRepository& league) {
    using Type = MarketsPlayFreeAgentsFilterType;
    using Sorting = MarketsPlayFreeAgentsSortingCriteria;
    // The league type is read once, when the filter model is made; it decides whether players are
    // filtered by Velandra or classic roles.
    const bool isVelandra = league.leagueType() == LeagueType::velandra;
    return std::make_shared<MarketsPlayFreeAgentsFilterViewModel>(
        std::vector<Sorting>{Sorting::xevp, Sorting::quotation, Sorting::averageFantasyMark, Sorting::gamesPlayed}, Sorting::xevp,
        std::vector<Type>{Type::teams, isVelandra ? Type::velandraRoles : Type::classicRoles, Type::age, Type::range},
        std::make_shared<RealmMarketsPlayFreeAgentsFilterRepository>(), isVelandra, true);
}

// In a classic league one shared role is enough, and a player without roles is refused. In a
// Velandra league the detailed roles are reduced to two groups: a player with Por among his roles
// needs Por to be allowed, anyone else needs MOV, even with no role at all. With only MOV allowed,
// a player holding Por is refused and the others pass.
bool marketsPlayBidRoleAllowed(const MarketsPlayGenericFreeAgent& agent, bool isVelandra,
                               const std::set<MarketsPlayerRole>& allowed) {
    const auto& roles = agent.marketsRoles(isVelandra);
    if (!isVelandra) return std::any_of(roles.begin(), roles.end(), [&](MarketsPlayerRole r) { return allowed.count(r) > 0; });
    const bool goalkeeper = std::find(roles.begin(), roles.end(), MarketsPlayerRole::Por) != roles.end();
    return allowed.count(goalkeeper ? MarketsPlayerRole::Por : MarketsPlayerRole::MOV) > 0;
}

MarketsPlayBidPurchaseViewModel::MarketsPlayBidPurchaseViewModel(
    std::shared_ptr<MarketsPlayBidPurchaseChannels> channels,
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel)
    : filterViewModel(std::move(filterViewModel)), channels_(std::move(channels)) {}

MarketsPlayBidPurchaseViewModel::~MarketsPlayBidPurchaseViewModel() = default;

using BidPurchaseVM = MarketsPlayBidPurchaseViewModel;
// The accessors hand out observables instead of the relays, so a screen can listen to a channel
// but not push values into it.
rx::Observable<bool> BidPurchaseVM::areFiltersHidden() const { return channels_->areFiltersHidden.asObservable(); }
rx::Observable<std::vector<MarketsPlayGenericPurchaseCellViewModel>> BidPurchaseVM::dataSource() const {
    return channels_->dataSource.asObservable();
}
rx::Observable<MarketsPlayEmptyViewModel> BidPurchaseVM::emptyViewModel() const {
    return channels_->emptyViewModel.asObservable();
}
rx::Observable<std::optional<MarketsPlayRosterInfo>> BidPurchaseVM::rosterInfo() const {
    return channels_->rosterInfo.asObservable();
}
rx::Observable<bool> BidPurchaseVM::showActivityIndicator() const { return channels_->showActivityIndicator.asObservable(); }
rx::Observable<MarketsPlaySummaryViewModel> BidPurchaseVM::summaryViewModel() const { return channels_->summary.asObservable(); }
rx::Observable<BidPurchaseVM::Toast> BidPurchaseVM::toastMessage() const { return channels_->toast.asObservable(); }

// Serves the table as both data source and delegate, so a tapped path is looked up in the same
// rows the table shows.
struct MarketsPlayBidPurchaseController::Rows
    : RowsDataSource<MarketsPlayGenericPurchaseCell, MarketsPlayGenericPurchaseCellViewModel>,
      ui::TableViewDelegate {
    // Weak, so the rows don't keep the model alive; a tap after the model is gone does nothing.
    std::weak_ptr<MarketsPlayBidPurchaseViewModel> model;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        table.deselectRow(path, true);
        const auto* picked = row(path);
        // A path with no row behind it is ignored, and nothing reaches the model.
        if (!picked) return;
        if (auto m = model.lock()) m->selectedCell().accept(*picked);
    }
};

MarketsPlayBidPurchaseController::MarketsPlayBidPurchaseController(const char* typeName,
                                                                   std::shared_ptr<MarketsPlayBidPurchaseViewModel> model)
    : BaseViewController(ClassName(typeName)),
      summaryView(std::make_shared<MarketsPlaySummaryView>(ui::Rect{})),
      summaryButton(std::make_shared<MarketsPlayFreeAgentsFilterButton>(ui::Rect{})),
      typeName_(typeName),
      model_(std::move(model)),
      rows_(std::make_shared<Rows>()) {
    rows_->model = model_;
}

MarketsPlayBidPurchaseController::~MarketsPlayBidPurchaseController() = default;

void MarketsPlayBidPurchaseController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("background"));
    filterView = std::make_shared<MarketsPlayFreeAgentsFilterView>(ui::Rect{});
    filterView->accessibilityIdentifier = std::string(typeName_) + ".filterView";
    tableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = std::string(typeName_) + ".tableView";
    tableView->setBackgroundColor(assetColor("background"));
    emptyView = std::make_shared<MarketsPlayEmptyView>(ui::Rect{});
    emptyView->accessibilityIdentifier = std::string(typeName_) + ".emptyView";
    markets_layout::purchaseList(*root, filterView, MarketsPlayFreeAgentsFilterView::closedHeight, tableView, emptyView);
    // The summary sits in the bar's third view, 16 points in on every side, as
    // high as on the hub's card: the panel ends under it (left at the bar's
    // own height, its boxes would stretch down the list).
    constexpr double summaryHeight = 48;
    auto& panel = *filterView->thirdViewContainer;
    auto panelFrame = panel.frame();
    panelFrame.size.height = summaryHeight + 32;
    panel.setFrame(panelFrame);
    panel.addSubview(summaryView);
    // Measured after the panel has its new height: 80 points less 16 above and below leave the
    // summary its 48. Read earlier, the bounds would still give the bar's own height.
    summaryView->setFrame(panel.bounds().insetBy({16, 16, 16, 16}));
    // Only the width follows the panel; the height stays fixed.
    summaryView->autoresizingMask = ui::flexibleWidth;
    // In a grey round container as its two neighbours, the icon in the middle.
    auto round = std::make_shared<ui::View>(ui::Rect{0, 0, 44, 44});
    round->accessibilityIdentifier = std::string(typeName_) + ".summaryButton.container";
    // Half of the 44-point side makes the square a circle; the 24-point icon starts at 10, as (44
    // - 24) / 2.
    round->layer().cornerRadius = 22;
    round->setBackgroundColor(assetColor("surface2"));
    // Touches must pass through to the button beneath, which the circle would otherwise cover.
    round->setUserInteractionEnabled(false);
    auto icon = std::make_shared<ui::ImageView>(ui::Rect{10, 10, 24, 24});
    icon->contentMode = ui::ContentMode::scaleAspectFit;
    // Template mode makes the icon take the tint color set below. If the name isn't found, the
    // circle stays empty but the button is still added.
    if (auto image = ui::Image::named("markets_play_filter_summary_icon"))
        icon->image = image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    icon->setTintColor(assetColor("onSurface"));
    round->addSubview(icon);
    summaryButton->addSubview(round);
    summaryButton->accessibilityIdentifier = std::string(typeName_) + ".summaryButton";
    filterView->setThirdButton(summaryButton);
    filterView->scrollView = tableView;
    setView(root);
}

void MarketsPlayBidPurchaseController::viewDidLoad() {
    // The rows size themselves where their cell says how; the layout's height otherwise.
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->estimatedRowHeight = 80;
    tableView->registerClass<MarketsPlayGenericPurchaseCell>(MarketsPlayGenericPurchaseCell::typeName);
    tableView->contentInset = {0, 0, 30, 0};
    tableView->setDataSource(rows_);
    tableView->setDelegate(rows_);
    // Called last, so the table already has its cell class, rows and delegate when the base class
    // does its own set-up.
    BaseViewController::viewDidLoad();
}

void MarketsPlayBidPurchaseController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Assigned afresh, not added to, so repeated layout passes don't make it grow. A bottom safe
    // area of 34 gives an inset of 64, which lets the last row scroll clear of the edge.
    tableView->contentInset.bottom = view()->safeAreaInsets().bottom + 30;
}

void MarketsPlayBidPurchaseController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The flag goes up before the refresh is requested, so a load that depends on the screen being
    // visible already sees it as such.
    model_->isOnScreen().accept(true);
    model_->refreshData().accept(rx::Void{});
    if (marketsPlayIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

// The counterpart of the flag raised in viewWillAppear; the model keeps counting the screen as
// visible until this is called.
void MarketsPlayBidPurchaseController::leftScreen() { model_->isOnScreen().accept(false); }

void MarketsPlayBidPurchaseController::bindOutputs() {
    filterView->configure(model_->filterViewModel);
    // The subscription holds the rows and the table weakly, so a list that arrives after the
    // screen is gone is dropped.
    std::weak_ptr<Rows> rows = rows_;
    std::weak_ptr<ui::TableView> table = tableView;
    model_->dataSource()
        .subscribe([rows, table](const std::vector<MarketsPlayGenericPurchaseCellViewModel>& list) {
            auto r = rows.lock();
            auto t = table.lock();
            if (!r || !t) return;
            r->show(*t, list);
        })
        .disposed(disposeBag);
    marketsPlayBindEmptyView(model_->emptyViewModel(), emptyView, disposeBag);
    // Repeats are filtered out: true, true, false reaches the overlay as true, false.
    marketsPlayBindOverlay(model_->showActivityIndicator().distinctUntilChanged(), disposeBag);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    model_->toastMessage()
        .subscribe([weak](const MarketsPlayBidPurchaseViewModel::Toast& toast) {
            // An empty value means there is no message. Otherwise the pair gives the style first
            // and the text second, and the toast is shown on the tab controller's view, or with no
            // view when there is none.
            if (!toast) return;
            auto self = weak.lock();
            auto tabs = self ? self->tabBarController() : nullptr;
            ToastPresenter::shared()->showOn(toast->second, ToastView::styleOf(toast->first), tabs ? tabs->view() : nullptr);
        })
        .disposed(disposeBag);
    model_->areFiltersHidden().bind(ui::reactive::hiddenBinder(filterView)).disposed(disposeBag);
    std::weak_ptr<MarketsPlaySummaryView> summary = summaryView;
    model_->summaryViewModel()
        .subscribe([summary](const MarketsPlaySummaryViewModel& model) {
            if (auto view = summary.lock()) view->configure(model);
        })
        .disposed(disposeBag);
}

} // namespace drovo
