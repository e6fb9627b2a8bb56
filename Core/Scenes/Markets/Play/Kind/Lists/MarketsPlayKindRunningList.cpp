/*
 * Runs a table screen whose reloads go through one function given at construction. loadRunningList
 * creates the table and the empty view, so it must come before prepareRunningList and before the
 * first layout pass, which both use the table unchecked. The pull and the notification are wired
 * in bindInputs, while the free function at the end connects a view model's streams to the same
 * views.
 */
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindRunningList.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindRunningListController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// The refresh control is made here rather than with the view, so it exists before the view loads.
// typeName is kept as a pointer and read again in loadRunningList, so its text must live as long
// as the controller.
MarketsPlayKindRunningListController::MarketsPlayKindRunningListController(const char* typeName, std::function<void()> reload,
                                                                           std::string comeBack)
    : BaseViewController(ClassName(typeName)),
      refreshControl(std::make_shared<ui::RefreshControl>()),
      typeName_(typeName),
      reload_(std::move(reload)),
      comeBack_(std::move(comeBack)) {
    refreshControl->accessibilityIdentifier = std::string(typeName) + ".refreshControl";
}

MarketsPlayKindRunningListController::~MarketsPlayKindRunningListController() {
    // The token is empty when bindInputs never ran, and then there is nothing to remove.
    if (cameBack_) fnd::NotificationCenter::defaultCenter().removeObserver(cameBack_);
}

// The table is created before place runs, because place has to put it under root. The constraints
// that tie the empty view to the table need that common ancestor.
void MarketsPlayKindRunningListController::loadRunningList(const std::function<void(ui::View& root)>& place) {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("background"));
    tableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = std::string(typeName_) + ".tableView";
    tableView->setBackgroundColor(assetColor("background"));
    place(*root);
    // Added after place has run, so the empty view lies above the table and not behind it.
    emptyView = marketsPlayOutlet<MarketsPlayEmptyView>(*root, typeName_, "emptyView");
    emptyView->translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::centersOn(*emptyView, *tableView),
        layout::widthAs(*emptyView, *tableView),
        layout::heightOf(*emptyView, 300),
    });
    setView(root);
}

// The cell and header classes are registered before the data source is set, so the first row asked
// for can already be dequeued.
void MarketsPlayKindRunningListController::prepareRunningList(const std::shared_ptr<ui::TableViewDataSource>& source,
                                                              const std::shared_ptr<ui::TableViewDelegate>& delegate) {
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->estimatedRowHeight = 88;
    tableView->registerClass<MarketsPlayTableInfoCell>(MarketsPlayTableInfoCell::typeName);
    tableView->registerHeaderFooterClass<MarketsPlayGenericTableViewHeader>(MarketsPlayGenericTableViewHeader::typeName);
    tableView->setDataSource(source);
    tableView->setDelegate(delegate);
    refreshControl->setTintColor(assetColor("onSurface"));
}

// Gives null when the table hands back no header of this class; the title is set on every call
// because a reused header still carries its last one.
std::shared_ptr<ui::View> MarketsPlayKindRunningListController::runningListHeader(ui::TableView& table,
                                                                                  const std::string& title) {
    auto header = std::dynamic_pointer_cast<MarketsPlayGenericTableViewHeader>(
        table.dequeueReusableHeaderFooterView(MarketsPlayGenericTableViewHeader::typeName));
    if (header) header->label->setText(title);
    return header;
}

void MarketsPlayKindRunningListController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Runs at each appearance, so returning from a pushed screen also refreshes the list.
    reload_();
    if (marketsPlayIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void MarketsPlayKindRunningListController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The inset is worked out afresh at each layout pass because the safe area can change: 34
    // points of safe area give 64.
    tableView->contentInset.bottom = tableView->safeAreaInsets().bottom + 30;
}

// Both closures hold a copy of the reload function instead of the controller, so neither keeps the
// controller alive. Meant to run once per controller, as cameBack_ has room for one token.
void MarketsPlayKindRunningListController::bindInputs() {
    refreshControl->addAction(ui::valueChanged, [reload = reload_](ui::Control&) { reload(); });
    // Coming back to the application reloads, as an appearance does.
    cameBack_ = fnd::NotificationCenter::defaultCenter().addObserver(comeBack_, nullptr,
                                                                     [reload = reload_](const fnd::Notification&) { reload(); });
}

// The subscriptions last as long as bag. The one for enabled holds the table and the control
// weakly, so it does not prolong the life of either.
void marketsPlayBindRunningList(const rx::Observable<bool>& enabled, const rx::Observable<bool>& refreshing,
                                const rx::Observable<MarketsPlayEmptyViewModel>& empty, const rx::Observable<bool>& overlay,
                                const std::shared_ptr<ui::TableView>& table, const std::shared_ptr<ui::RefreshControl>& control,
                                const std::shared_ptr<MarketsPlayEmptyView>& emptyView, rx::DisposeBag& bag) {
    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<ui::RefreshControl> weakControl = control;
    // Repeated equal values are dropped, so the control is not attached again while it may be
    // turning.
    enabled.distinctUntilChanged()
        .subscribe([weakTable, weakControl](bool on) {
            // A false value takes the control off the table, which leaves the user no pull at all.
            if (auto t = weakTable.lock()) t->setRefreshControl(on ? weakControl.lock() : nullptr);
        })
        .disposed(bag);
    refreshing.bind(ui::reactive::refreshingBinder(control)).disposed(bag);
    marketsPlayBindEmptyView(empty, emptyView, bag);
    marketsPlayBindOverlay(overlay.distinctUntilChanged(), bag);
}

} // namespace drovo
