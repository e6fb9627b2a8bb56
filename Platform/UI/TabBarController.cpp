/*
 * Keeps the tab controllers, the bar's items and the visible screen in step. A tap enters by
 * selectTab, which consults the delegate, while the setters skip it; both then use show to swap
 * the views and send the appearance calls. setViewControllers replaces the list, rebuilds the
 * bar's items and selects again through show. layoutContent places the bar before the screen,
 * because contentFrame reads the bar's frame.
 */
#include "Platform/UI/TabBarController.hpp"

#include <algorithm>

#include "Platform/UI/BarContainerView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

namespace {
// What lies under the shown tab bar has its safe area widened by it.
void widenUnderTabBar(EdgeInsets& bands, const View& subview, const View& container, TabBarController& tabs) {
    const auto& bar = tabs.tabBar();
    // With a container 812 high and the bar starting at 729, the bottom band becomes at least 83;
    // a larger band stays. The bar itself, a hidden bar or one placed elsewhere widens nothing.
    if (&subview != bar.get() && bar->superview().get() == &container && !bar->isHidden())
        bands.bottom = std::max(bands.bottom, container.bounds().maxY() - bar->frame().minY());
}
using TabBarContainerView = BarContainerView<TabBarController, widenUnderTabBar>;

// A bar as tall as its items and the home indicator below them, at the bottom of `bounds`.
Rect tabBarFrame(Rect bounds, double bottomInset) {
    // A bottom inset of 34 gives 49 + 34 = 83, so in bounds 812 high the bar starts at 729.
    const double height = TabBar::height + bottomInset;
    return {bounds.minX(), bounds.maxY() - height, bounds.width(), height};
}
} // namespace

const std::shared_ptr<TabBar>& TabBarController::tabBar() {
    // Made on first use, which may be before the view loads, so the screen's bounds stand in until
    // layoutContent places it.
    if (!tabBar_)
        tabBar_ = std::make_shared<TabBar>(tabBarFrame(Screen::main().bounds(), Screen::main().safeAreaInsets().bottom));
    return tabBar_;
}

Rect TabBarController::contentFrame() {
    const Rect b = view()->bounds();
    // Under a translucent bar the screen runs on beneath it (its safe area
    // keeps its content clear); an opaque bar takes its place.
    if (tabBar()->isHidden() || tabBar()->isTranslucent || tabBar()->superview().get() != view().get()) return b;
    // The room ends where the bar starts, and is 0 if the bar starts above the bounds.
    return {b.minX(), b.minY(), b.width(), std::max(0.0, tabBar()->frame().minY() - b.minY())};
}

bool TabBarController::contentLayoutChanged() const {
    // Reads tabBar_ directly, since tabBar() would create a bar; with none made yet, nothing
    // counts as changed.
    return tabBar_ && laidOut_ != LaidOut{tabBar_->isHidden(), tabBar_->isTranslucent};
}

namespace {
// Only what moves is set: a layout pass inside an animation block animates
// (and shields from touches) just the views it changes.
void place(View& view, Rect frame) {
    if (view.frame() != frame) view.setFrame(frame);
}
} // namespace

void TabBarController::layoutContent() {
    if (!isViewLoaded()) return;
    auto& v = view();
    auto& bar = tabBar();
    if (bar->superview().get() == v.get()) place(*bar, tabBarFrame(v->bounds(), v->safeAreaInsets().bottom));
    laidOut_ = {bar->isHidden(), bar->isTranslucent};
    // viewIfLoaded keeps a layout pass from loading the tab's view, and a view now held by another
    // parent is left alone.
    if (auto sel = selectedViewController(); sel && sel->viewIfLoaded() && sel->view_->superview().get() == v.get())
        place(*sel->view_, contentFrame());
}

void TabBarController::setTabBar(std::shared_ptr<TabBar> bar) {
    if (!bar || bar == tabBar_) return;
    auto old = tabBar_;
    tabBar_ = std::move(bar);
    if (old) {
        // Taking over the old frame gives the new bar a place even while the view is not loaded.
        tabBar_->setFrame(old->frame());
        if (old->superview()) old->removeFromSuperview();
    }
    if (isViewLoaded()) {
        view()->addSubview(tabBar_);
        layoutContent();
    }
    // Items and selection are rebuilt from the controllers, replacing whatever the new bar
    // carried.
    syncItems();
}

void TabBarController::loadView() {
    // The container gets a weak reference, so it does not keep its controller alive; this
    // controller must already be owned by a shared_ptr for that reference to work.
    auto v = std::make_shared<TabBarContainerView>(Screen::main().bounds(), weak_from_this());
    setView(v);
    v->addSubview(tabBar());
    // Index 0 puts the screen beneath the bar added just before.
    if (auto sel = selectedViewController()) v->insertSubview(sel->view(), 0);
    layoutContent();
}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated) {
    (void)animated;
    auto old = selectedViewController();
    for (auto& vc : controllers_)
        if (std::find(controllers.begin(), controllers.end(), vc) == controllers.end()) {
            // The selected tab alone can be on screen, so it is the one told that it disappears,
            // before its view is taken out.
            if (vc == old && vc->isVisible()) {
                vc->beginAppearanceTransition(false, false);
                vc->endAppearanceTransition();
            }
            if (vc->viewIfLoaded()) vc->view_->removeFromSuperview();
            vc->willMoveToParent(nullptr);
            vc->removeFromParent();
        }
    controllers_ = std::move(controllers);
    for (auto& vc : controllers_)
        if (vc->parent().get() != this) {
            addChild(vc);
            vc->didMoveToParent(this);
        }
    // The selection follows its controller: with B selected in A, B, a new list B, C selects index
    // 0, still B. If the old selection is gone, the first tab is taken.
    std::size_t index = 0;
    if (old) {
        auto it = std::find(controllers_.begin(), controllers_.end(), old);
        if (it != controllers_.end()) index = static_cast<std::size_t>(it - controllers_.begin());
    }
    // show returns at once for the index already selected, so without this reset a new controller
    // at the same index would not be shown. The items are synced before show, which picks the
    // bar's selected item from them.
    selected_ = noSelection;
    syncItems();
    if (!controllers_.empty()) show(index, false);
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const {
    // noSelection is the largest size_t, so this one range check covers it too.
    return selected_ < controllers_.size() ? controllers_[selected_] : nullptr;
}

void TabBarController::setSelectedIndex(std::size_t index) {
    if (index < controllers_.size()) show(index, false);
}

void TabBarController::setSelectedViewController(const std::shared_ptr<ViewController>& vc) {
    auto it = std::find(controllers_.begin(), controllers_.end(), vc);
    if (it != controllers_.end()) show(static_cast<std::size_t>(it - controllers_.begin()), false);
}

bool TabBarController::selectTab(std::size_t index) {
    if (index >= controllers_.size()) return false;
    auto vc = controllers_[index];
    if (!vc->tabBarItem().isEnabled) return false;
    // Holds this controller until the method ends, as the delegate's code may drop the last other
    // reference. vc is a copy for the same reason: the list may change meanwhile.
    auto self = shared_from_this();
    if (auto d = delegate.lock(); d && !d->shouldSelect(*this, *vc)) return false;
    if (index == selected_) {
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(vc)) nav->popToRootViewController(true);
    } else {
        show(index, true);
    }
    // Locked anew because the delegate may have gone during the switch. It is told about a tap on
    // the selected tab as well.
    if (auto d = delegate.lock()) d->didSelect(*this, *vc);
    return true;
}

void TabBarController::show(std::size_t index, bool askedByPerson) {
    (void)askedByPerson;
    if (index == selected_) return;
    auto from = selectedViewController();
    auto to = controllers_[index];
    // Set before any view or appearance call, so code run by those calls already sees the new tab.
    // If the view is not loaded, loadView later inserts this selection.
    selected_ = index;
    if (tabBar_) tabBar_->selectedItem = tabBar_->items.size() > index ? tabBar_->items[index] : nullptr;
    if (!isViewLoaded()) return;
    view()->insertSubviewBelow(to->view(), tabBar());
    to->view()->setFrame(contentFrame());
    bool visible = isVisible();
    // The platform asks the new tab first.
    if (visible) to->beginAppearanceTransition(true, false);
    if (visible && from) from->beginAppearanceTransition(false, false);
    // The old view leaves once the new one is in place, between its own begin and end calls.
    if (from && from->viewIfLoaded()) from->view_->removeFromSuperview();
    if (visible && from) from->endAppearanceTransition();
    if (visible) to->endAppearanceTransition();
}

void TabBarController::syncItems() {
    auto& bar = tabBar();
    bar->items.clear();
    for (auto& vc : controllers_) {
        vc->tabBarItem();
        bar->items.push_back(vc->tabBarItem_);
    }
    // Items follow the order of controllers_, so one index serves both.
    bar->selectedItem = selected_ < bar->items.size() ? bar->items[selected_] : nullptr;
}

std::vector<std::shared_ptr<ViewController>> TabBarController::childrenForAppearance() const {
    // The other tabs' views are off screen, so they take no part in this controller's appearance
    // changes.
    if (auto sel = selectedViewController()) return {sel};
    return {};
}

unsigned TabBarController::supportedInterfaceOrientations() const {
    auto sel = selectedViewController();
    return sel ? sel->supportedInterfaceOrientations() : ViewController::supportedInterfaceOrientations();
}

} // namespace ui
