/*
 * Connects the markets' view-model streams to views, and holds small set-up helpers for the bar,
 * the list and its insets. Each binding subscribes a closure and puts the subscription in the
 * caller's DisposeBag, so updates last as long as that bag. The closures written here hold views
 * and screens weakly and do nothing once these are gone. marketsPlayBindCart assembles a whole
 * cart from the smaller bindings and adds the toast that can close the screen.
 */
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Scenes/Markets/List/Cells/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

bool marketsPlayIsPhone() { return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone; }

// All four slots get the same look, so the bar keeps it in compact height and when the content
// rests at the scroll edge.
void marketsPlayApplyStandardAppearance(ui::NavigationItem& item) {
    const auto appearance = makeStandardNavigationBarAppearance();
    item.standardAppearance = appearance;
    item.compactAppearance = appearance;
    item.scrollEdgeAppearance = appearance;
    item.compactScrollEdgeAppearance = appearance;
}

std::function<void(const MarketsPlayEmptyViewModel&)> marketsPlayEmptyConfigurer(
    const std::shared_ptr<MarketsPlayEmptyView>& emptyView) {
    std::weak_ptr<MarketsPlayEmptyView> weakEmpty = emptyView;
    // The closure may outlive the view: a model that arrives later is dropped.
    return [weakEmpty](const MarketsPlayEmptyViewModel& model) {
        if (auto view = weakEmpty.lock()) view->configure(model);
    };
}

void marketsPlayBindEmptyView(const rx::Observable<MarketsPlayEmptyViewModel>& empty,
                              const std::shared_ptr<MarketsPlayEmptyView>& emptyView, rx::DisposeBag& disposeBag) {
    empty.subscribe(marketsPlayEmptyConfigurer(emptyView)).disposed(disposeBag);
}

// Repeats are passed on as they come, so a caller whose stream can repeat applies
// distinctUntilChanged first. With true, true, false the shared overlay would get two shows and
// one hide; filtered, it gets one of each.
void marketsPlayBindOverlay(const rx::Observable<bool>& overlay, rx::DisposeBag& disposeBag) {
    overlay
        .subscribe([](bool show) {
            if (show) ActivityIndicatorView::shared()->show();
            else ActivityIndicatorView::shared()->hide();
        })
        .disposed(disposeBag);
}

void marketsPlayBindSpinner(const rx::Observable<bool>& loading, const std::shared_ptr<ui::ActivityIndicatorView>& spinner,
                            rx::DisposeBag& disposeBag) {
    std::weak_ptr<ui::ActivityIndicatorView> weakSpinner = spinner;
    // For example false, true, true, false reaches the spinner as stop, start, stop.
    loading.distinctUntilChanged()
        .subscribe([weakSpinner](const bool& on) {
            auto view = weakSpinner.lock();
            if (!view) return;
            if (on) view->startAnimating();
            else view->stopAnimating();
        })
        .disposed(disposeBag);
}

void marketsPlayShowMovementFeedback(const rx::Observable<bool>& overlay,
                                     const rx::Observable<std::optional<std::pair<ToastView::ToastType, std::string>>>& toasts,
                                     rx::DisposeBag& bag) {
    marketsPlayBindOverlay(overlay.distinctUntilChanged(), bag);
    toasts
        .subscribe([](const std::optional<std::pair<ToastView::ToastType, std::string>>& toast) {
            // An empty optional is a valid value that shows nothing. Otherwise the pair's first
            // part picks the style and the second is the text.
            if (toast) ToastPresenter::shared()->show(toast->second, ToastView::styleOf(toast->first));
        })
        .disposed(bag);
}

// The table starts with an empty frame and is not positioned here, so the caller lays it out. It
// goes above the subviews `root` already has, which matters for views that must cover the list.
std::shared_ptr<ui::TableView> marketsPlayRowsTable(ui::View& root, const std::string& owner) {
    auto table = marketsPlayNamed<ui::TableView>(owner + ".tableView", ui::Rect{}, ui::TableViewStyle::plain);
    table->setBackgroundColor(ui::Color::clear());
    layout::selfSizingRows(*table, 80);
    root.addSubview(table);
    return table;
}

void marketsPlayAnimateInsets(const std::weak_ptr<ui::TableView>& tableView, double duration, ui::EdgeInsets insets) {
    // The insets are captured by value and the table is locked only when the block runs, so
    // neither has to outlive this call.
    ui::View::animate(duration, [tableView, insets] {
        if (auto table = tableView.lock()) table->contentInset = insets;
    });
}

void marketsPlayBindCart(const MarketsPlayCartDrawing& drawing, rx::DisposeBag& disposeBag,
                         const std::shared_ptr<ui::ViewController>& screen,
                         const std::shared_ptr<MarketsPlaySummaryView>& summaryView,
                         const std::shared_ptr<PrimaryLargeWithShadowButton>& button,
                         const std::shared_ptr<MarketsPlayEmptyView>& emptyView) {
    std::weak_ptr<MarketsPlaySummaryView> weakSummary = summaryView;
    drawing.summary
        .subscribe([weakSummary](const MarketsPlaySummaryViewModel& model) {
            if (auto summary = weakSummary.lock()) summary->configure(model);
        })
        .disposed(disposeBag);
    drawing.enabled.bind(ui::reactive::enabledBinder(button)).disposed(disposeBag);
    marketsPlayBindEmptyView(drawing.empty, emptyView, disposeBag);
    // Repeats are dropped here because marketsPlayBindOverlay itself forwards each value, and
    // every extra show would need its own hide.
    marketsPlayBindOverlay(drawing.overlay.distinctUntilChanged(), disposeBag);
    std::weak_ptr<ui::ViewController> weakSelf = screen;
    drawing.toasts
        .subscribe([weakSelf](const MarketsPlayQuotationCartToast& toast) {
            // Worked out now and captured by value, because the toast's callback can run after
            // `toast` is gone. Only marketsSuccess counts as success; after another type the cart
            // stays open so that the user can go on from there.
            const bool success = toast.type == ToastView::ToastType::marketsSuccess;
            ToastPresenter::shared()->showOn(toast.text, ToastView::styleOf(toast.type), nullptr, [weakSelf, success] {
                if (!success) return;
                auto self = weakSelf.lock();
                // With the stack [market, cart] the front is another screen and the back is the
                // cart, so it is popped. With [cart] alone the front is the cart itself and it
                // stays. A screen that is gone, or has no navigation controller, ends here as
                // well.
                auto navigation = self ? self->navigationController() : nullptr;
                // The root of its own stack (a tablet's) stays.
                if (!navigation || navigation->viewControllers().empty() || navigation->viewControllers().front() == self) return;
                // A pop removes whatever is on top. With [market, cart, detail] the back is the
                // detail, so without this test the user would lose that screen instead of the
                // cart.
                if (navigation->viewControllers().back() == self) navigation->popViewController(true);
            });
        })
        .disposed(disposeBag);
}

} // namespace drovo
