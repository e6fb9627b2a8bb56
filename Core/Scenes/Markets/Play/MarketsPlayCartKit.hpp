#pragma once
// What the carts (the quotation and standard markets' purchase carts, the
// standard release cart) share, with the empty-state and overlay bindings the
// markets' lists use too; included by their .cpp files only: the standard
// bar's look, and the drawing
// of the summary, button, empty state, overlay and toasts (a success pops
// the cart when it was pushed onto another screen).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class NavigationItem;
}

namespace drovo {

// The device is a phone, as the markets' list reads its idiom.
CORE_EXPORT bool marketsPlayIsPhone();

// The standard bar's look in every state of the bar.
CORE_EXPORT void marketsPlayApplyStandardAppearance(ui::NavigationItem& item);

// Each empty state onto the view, which it holds weakly.
CORE_EXPORT void marketsPlayBindEmptyView(const rx::Observable<MarketsPlayEmptyViewModel>& empty,
                                          const std::shared_ptr<MarketsPlayEmptyView>& emptyView, rx::DisposeBag& disposeBag);
// What a driven or subscribed empty state does: configures the view, held weakly.
CORE_EXPORT std::function<void(const MarketsPlayEmptyViewModel&)> marketsPlayEmptyConfigurer(
    const std::shared_ptr<MarketsPlayEmptyView>& emptyView);
// Each value shows or hides the shared overlay.
CORE_EXPORT void marketsPlayBindOverlay(const rx::Observable<bool>& overlay, rx::DisposeBag& disposeBag);
// A list's own spinner turns while the value is true; repeats are dropped. Held weakly.
CORE_EXPORT void marketsPlayBindSpinner(const rx::Observable<bool>& loading,
                                        const std::shared_ptr<ui::ActivityIndicatorView>& spinner, rx::DisposeBag& disposeBag);
// A movements screen's loading overlay and toasts. Repeated overlay values are
// dropped: the overlay counts its shows, and an answer abandoned by a newer
// tap must not leave it up.
CORE_EXPORT void marketsPlayShowMovementFeedback(
    const rx::Observable<bool>& overlay,
    const rx::Observable<std::optional<std::pair<ToastView::ToastType, std::string>>>& toasts, rx::DisposeBag& bag);

// A screen's list, named "<owner>.tableView", clear, its rows sizing themselves (estimated 80), added to `root`.
CORE_EXPORT std::shared_ptr<ui::TableView> marketsPlayRowsTable(ui::View& root, const std::string& owner);

// The list's insets animated over `duration`; nothing once the list is gone.
CORE_EXPORT void marketsPlayAnimateInsets(const std::weak_ptr<ui::TableView>& tableView, double duration, ui::EdgeInsets insets);

struct MarketsPlayCartDrawing {
    rx::Observable<MarketsPlaySummaryViewModel> summary;
    rx::Observable<bool> enabled;
    rx::Observable<MarketsPlayEmptyViewModel> empty;
    rx::Observable<bool> overlay;
    rx::Observable<MarketsPlayQuotationCartToast> toasts;
};

// Binds the drawing to the views and the screen, which it holds weakly.
CORE_EXPORT void marketsPlayBindCart(const MarketsPlayCartDrawing& drawing, rx::DisposeBag& disposeBag,
                                     const std::shared_ptr<ui::ViewController>& screen,
                                     const std::shared_ptr<MarketsPlaySummaryView>& summaryView,
                                     const std::shared_ptr<PrimaryLargeWithShadowButton>& button,
                                     const std::shared_ptr<MarketsPlayEmptyView>& emptyView);

// What a driven or subscribed list of rows does: into the source (its `show`,
// which reloads the table), then, where asked, the table lays its rows out at
// once. Both held weakly.
template <class Source>
auto marketsPlayLaidOutRows(const std::shared_ptr<Source>& source, const std::shared_ptr<ui::TableView>& tableView,
                            bool laysOut = true) {
    std::weak_ptr<Source> weakSource = source;
    std::weak_ptr<ui::TableView> weakTable = tableView;
    return [weakSource, weakTable, laysOut](const std::vector<typename Source::RowType>& rows) {
        auto state = weakSource.lock();
        auto table = weakTable.lock();
        if (!state || !table) return;
        state->show(*table, rows);
        if (laysOut) table->layoutIfNeeded();
    };
}

// Every list of rows into the source (its `show`), which reloads the table.
template <class Rows, class Source>
void marketsPlayBindCartRows(const rx::Observable<Rows>& rows, rx::DisposeBag& disposeBag, const std::shared_ptr<Source>& source,
                             const std::shared_ptr<ui::TableView>& tableView) {
    rows.subscribe(marketsPlayLaidOutRows(source, tableView, false)).disposed(disposeBag);
}

} // namespace drovo
