/*
 * Makes the parts of a running list and ties them to its streams. The screen makes the table, lays
 * the empty view over it, prepares it before any cell is asked for, and binds last, when the views
 * and the refresh control exist. The subscriptions made here end with the caller's bag.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRunningList.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

std::shared_ptr<ui::TableView> marketsPlayRunningListTable(const std::string& owner) {
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = owner + ".tableView";
    table->setBackgroundColor(assetColor("background"));
    return table;
}

std::shared_ptr<MarketsPlayEmptyView> marketsPlayRunningListEmptyView(ui::View& root, ui::TableView& table,
                                                                     const std::string& owner) {
    // The outlet is made with an empty frame and added to `root` at once, so it is in the view
    // tree before the constraints tie it to the table.
    auto empty = marketsPlayOutlet<MarketsPlayEmptyView>(root, owner, "emptyView");
    // Otherwise the empty frame would become constraints of its own and clash with the width and
    // height below.
    empty->translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::centersOn(*empty, table),
        empty->widthAnchor().constraintEqualTo(table.widthAnchor()),
        empty->heightAnchor().constraintEqualToConstant(300),
    });
    return empty;
}

// Registration must come before the first reload, as the info cell and the header are dequeued by
// these type names.
void marketsPlayRunningListPrepare(ui::TableView& table) {
    table.rowHeight = ui::TableView::automaticDimension;
    table.estimatedRowHeight = 88;
    table.registerClass<MarketsPlayTableInfoCell>(MarketsPlayTableInfoCell::typeName);
    table.registerHeaderFooterClass<MarketsPlayGenericTableViewHeader>(MarketsPlayGenericTableViewHeader::typeName);
}

void marketsPlayBindRunningList(const rx::Observable<bool>& enabled, const rx::Observable<bool>& refreshing,
                                const rx::Observable<MarketsPlayEmptyViewModel>& empty, const rx::Observable<bool>& overlay,
                                const std::shared_ptr<ui::TableView>& table, const std::shared_ptr<ui::RefreshControl>& control,
                                const std::shared_ptr<MarketsPlayEmptyView>& emptyView, rx::DisposeBag& bag) {
    // Weak, so the subscriptions in the bag do not keep the screen's views alive. The caller must
    // hold the control itself: while the list is not enabled, the table has no hold on it.
    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<ui::RefreshControl> weakControl = control;
    // Repeats are dropped, so a second true in a row does not set the control on the table again.
    enabled.distinctUntilChanged()
        .subscribe([weakTable, weakControl](bool on) {
            if (auto t = weakTable.lock()) t->setRefreshControl(on ? weakControl.lock() : nullptr);
        })
        .disposed(bag);
    // Repeats pass here, so each value starts or ends the turning anew, even while the control is
    // off the table.
    refreshing
        .subscribe([weakControl](bool on) {
            auto c = weakControl.lock();
            if (!c) return;
            if (on)
                c->beginRefreshing();
            else
                c->endRefreshing();
        })
        .disposed(bag);
    marketsPlayBindEmptyView(empty, emptyView, bag);
    marketsPlayBindOverlay(overlay.distinctUntilChanged(), bag);
}

} // namespace drovo
