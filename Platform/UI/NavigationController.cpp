/*
 * Runs a stack of screens under a shared navigation bar and toolbar. A push, a pop or a
 * replacement edits the stack first and hands the old one to `transition`, which settles at once
 * when nothing can be seen moving, or else runs an animation whose end either commits the change
 * or puts the old stack back. `layoutContent` places the bars, the search bar and the top screen,
 * but leaves the screens alone while `transitioning_` is set. The pop gesture goes through the
 * same path, passing its progress object along in `popInteraction_`.
 */
#include "Platform/UI/NavigationController.hpp"

#include <algorithm>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/BarContainerView.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/PresentedValues.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

NavigationController::NavigationController() = default;

NavigationController::NavigationController(std::shared_ptr<ViewController> root) {
    // Only stored for now: nothing shares ownership of this object while it is being constructed.
    // `loadView` or the next transition makes the root a child. A null root leaves the stack
    // empty.
    if (root) stack_.push_back(std::move(root));
}

NavigationController::~NavigationController() {
    // Emptied before completion runs, so nothing called from there finds it. The end block can no
    // longer lock its weak pointer to the stack and just finishes the screens' appearance calls.
    if (auto pending = std::move(pending_)) pending->completeTransition(false);
}

namespace {
// What lies under the shown navigation bar or toolbar has its safe area widened by it.
void widenUnderNavigationBars(EdgeInsets& bands, const View& subview, const View& container, NavigationController& nav) {
    const Rect b = container.bounds();
    const auto& bar = nav.navigationBar();
    if (&subview != bar.get() && bar->superview().get() == &container && !bar->isHidden())
        bands.top = std::max(bands.top, bar->frame().maxY() - b.minY());
    const auto& toolbar = nav.toolbar();
    if (&subview != toolbar.get() && toolbar->superview().get() == &container && !toolbar->isHidden())
        bands.bottom = std::max(bands.bottom, b.maxY() - toolbar->frame().minY());
    if (auto search = nav.shownSearchController(); search && &subview != search->searchBar().get())
        bands.top = std::max(bands.top, search->searchBar()->frame().maxY() - b.minY());
}
using NavigationContainerView = BarContainerView<NavigationController, widenUnderNavigationBars>;
} // namespace

void NavigationController::loadView() {
    // The container gets a weak reference, since the controller owns this view.
    auto v = std::make_shared<NavigationContainerView>(Screen::main().bounds(), weak_from_this());
    setView(v);
    // This call creates the bar if needed. It must come before the screens are placed, because
    // they are inserted beneath `bar_`, and the next line uses that field directly.
    v->addSubview(navigationBar());
    bar_->setHidden(barHidden_);
    v->addGestureRecognizer(interactivePopGestureRecognizer());
    // Controllers given before the view existed become children now.
    for (auto& vc : stack_) adopt(vc);
    children_ = stack_;
    // Told after `children_` is filled, so a screen that looks at its parent's children here finds
    // itself among them.
    for (auto& vc : stack_) vc->didMoveToParent(this);
    if (auto top = topViewController()) placeChildView(top, false);
    syncBarItems();
    layoutContent();
}

// Reads the frames of the bars and the search bar, so those must be placed first. In a view 600
// high with an opaque bar ending at 64 and an opaque toolbar starting at 550, the frame is 64 to
// 550, which is 486 high. With both translucent it is the full 600. Bars that overlap give a
// height of 0, not a negative one.
Rect NavigationController::contentFrame() {
    const Rect b = view()->bounds();
    double top = b.minY(), bottom = b.maxY();
    // Under a translucent bar the screen runs on beneath it (its safe area
    // keeps its content clear); an opaque bar takes its place.
    if (!bar_->isHidden() && !bar_->isTranslucent) {
        top = std::max(top, bar_->frame().maxY());
        if (shownSearch_) top = std::max(top, shownSearch_->searchBar()->frame().maxY());
    }
    if (!isToolbarHidden && toolbar_ && !toolbar_->isTranslucent) bottom = std::min(bottom, toolbar_->frame().minY());
    return {b.minX(), top, b.width(), std::max(0.0, bottom - top)};
}

std::shared_ptr<SearchController> NavigationController::wantedSearch() const {
    // A hidden bar hides the search with it.
    if (!bar_ || bar_->isHidden() || stack_.empty()) return nullptr;
    return stack_.back()->navigationItem().searchController;
}

// A snapshot of the settings that decide the layout. They can be changed without a call into this
// class, so `contentLayoutChanged` finds such changes by comparing with the snapshot of the last
// layout.
NavigationController::LaidOut NavigationController::currentLayout() const {
    auto search = wantedSearch();
    return {bar_->isHidden(), bar_->isTranslucent,         isToolbarHidden, toolbar_ && toolbar_->isTranslucent,
            search.get(),     search && search->isActive()};
}

bool NavigationController::contentLayoutChanged() const {
    if (!isViewLoaded() || !bar_) return false;
    return laidOut_ != currentLayout();
}

namespace {
// Only what moves is set: a layout pass inside an animation block animates
// (and shields from touches) just the views it changes.
void place(View& view, Rect frame) {
    if (view.frame() != frame) view.setFrame(frame);
}
} // namespace

// The order matters: the bars first, then the search bar, which hangs from the navigation bar,
// then the screen, whose frame depends on all of them.
void NavigationController::layoutContent() {
    if (!isViewLoaded() || !bar_) return;
    auto& v = view();
    const Rect b = v->bounds();
    const EdgeInsets safe = v->safeAreaInsets();
    place(*bar_, {b.minX(), b.minY() + safe.top, b.width(), NavigationBar::height});
    if (!isToolbarHidden) {
        auto& bar = toolbar();
        if (bar->superview().get() != v.get()) v->addSubview(bar);
        place(*bar, {b.minX(), b.maxY() - safe.bottom - Toolbar::height, b.width(), Toolbar::height});
    } else if (toolbar_ && toolbar_->superview().get() == v.get()) {
        toolbar_->removeFromSuperview();
    }
    placeSearch();
    // Recorded before the early return below, so a layout made during a transition still counts as
    // up to date.
    laidOut_ = currentLayout();
    // A transition's animator places the screens it moves.
    if (transitioning_) return;
    // A screen whose view is not loaded, or sits elsewhere, is skipped instead of being loaded
    // here.
    if (auto top = topViewController(); top && top->viewIfLoaded() && top->view_->superview().get() == v.get())
        place(*top->view_, contentFrame());
}

// The top screen's search bar under the navigation bar, as the platform shows
// a navigation item's search controller; while it is active with a results
// controller, the results over the screen beneath it.
void NavigationController::placeSearch() {
    auto& v = view();
    auto search = wantedSearch();
    if (shownSearch_ && shownSearch_ != search) {
        // Taken out only while it is still in this view; its owner may have placed it somewhere
        // else since.
        if (shownSearch_->searchBar()->superview().get() == v.get()) shownSearch_->searchBar()->removeFromSuperview();
        if (shownSearch_->isViewLoaded() && shownSearch_->view()->superview().get() == v.get())
            shownSearch_->view()->removeFromSuperview();
    }
    shownSearch_ = search;
    if (!search) return;
    const Rect b = v->bounds();
    const auto& searchBar = search->searchBar();
    // Named after the top screen, and only when empty, so an identifier set by the screen is kept.
    if (searchBar->accessibilityIdentifier.empty())
        searchBar->accessibilityIdentifier = stack_.back()->className() + ".searchBar";
    if (searchBar->superview().get() != v.get()) v->addSubview(searchBar);
    place(*searchBar, {b.minX(), bar_->frame().maxY(), b.width(), searchBarHeight});
    const auto& results = search->searchResultsController();
    if (search->isActive() && results) {
        auto& shown = search->view();
        // Placed beneath the search bar so typing stays possible over the results.
        if (shown->superview().get() != v.get()) v->insertSubviewBelow(shown, searchBar);
        const double top = searchBar->frame().maxY();
        place(*shown, {b.minX(), top, b.width(), std::max(0.0, b.maxY() - top)});
        // The results fill their container, so its frame has to be set first.
        place(*results->view(), shown->bounds());
    } else if (search->isViewLoaded() && search->view()->superview().get() == v.get()) {
        search->view()->removeFromSuperview();
    }
}

// Made on first request, before any view exists if need be, with a frame from the screen.
// `layoutContent` corrects that once the view is loaded.
const std::shared_ptr<NavigationBar>& NavigationController::navigationBar() {
    if (!bar_) {
        const Rect screen = Screen::main().bounds();
        bar_ =
            std::make_shared<NavigationBar>(Rect{0, Screen::main().safeAreaInsets().top, screen.width(), NavigationBar::height});
        bar_->accessibilityIdentifier.clear();
    }
    return bar_;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    // Stored even when the bar does not exist yet or must stay for now: `loadView` and the end of
    // a transition both apply this value.
    barHidden_ = hidden;
    // Hidden by a screen coming in animated, the bar stays on while the
    // screens move and goes once they have: with the stack's own slide it
    // leaves with the screen going, the items it showed kept, and the screen
    // coming is laid from the top (a pushed one slides in over the bar), so
    // no bar of the old screen lies over the new one's header.
    if (hidden && animated && transitioning_ && bar_ && !bar_->isHidden()) {
        barLeaves_ = true;
        return;
    }
    // Any other request during a transition calls off a departure already planned.
    barLeaves_ = false;
    if (bar_) bar_->setHidden(hidden);
    layoutContent();
}

const std::shared_ptr<Toolbar>& NavigationController::toolbar() {
    if (!toolbar_) toolbar_ = std::make_shared<Toolbar>();
    return toolbar_;
}

namespace {
// The stack's own delegate of its pop gesture: no pop from a screen that
// hides its back button or shows its own left items.
class NavigationPopGestureDelegate : public GestureRecognizerDelegate {
public:
    explicit NavigationPopGestureDelegate(std::weak_ptr<ViewController> navigation) : navigation_(std::move(navigation)) {}
    bool gestureRecognizerShouldBegin(GestureRecognizer&) override {
        auto navigation = std::static_pointer_cast<NavigationController>(navigation_.lock());
        if (!navigation) return false;
        auto top = navigation->topViewController();
        // A root screen has nothing beneath it to reveal.
        if (!top || navigation->viewControllers().size() < 2) return false;
        auto& item = top->navigationItem();
        return !item.hidesBackButton && item.leftBarButtonItems.empty();
    }

private:
    std::weak_ptr<ViewController> navigation_;
};
} // namespace

const std::shared_ptr<ScreenEdgePanGestureRecognizer>& NavigationController::interactivePopGestureRecognizer() {
    if (!popGesture_) {
        popGesture_ = std::make_shared<ScreenEdgePanGestureRecognizer>();
        // The controller must already be held by a shared pointer here. Before that this reference
        // is empty, and the gesture would find no stack to act on. It is weak because the
        // controller owns the gesture.
        std::weak_ptr<ViewController> weak = weak_from_this();
        popGestureDelegate_ = std::make_shared<NavigationPopGestureDelegate>(weak);
        popGesture_->delegate = popGestureDelegate_;
        popGesture_->addTarget([weak](GestureRecognizer& g) {
            if (auto self = std::static_pointer_cast<NavigationController>(weak.lock())) self->handlePopGesture(g);
        });
    }
    return popGesture_;
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
    if (auto p = presentedViewController()) {
        while (p->presentedViewController()) p = p->presentedViewController();
        return p;
    }
    return topViewController();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::childrenForAppearance() const {
    // During a transition `transition` sends the appearance calls to both screens itself, so no
    // child is named here and they are not told twice.
    if (auto top = topViewController(); top && !transitioning_) return {top};
    return {};
}

unsigned NavigationController::supportedInterfaceOrientations() const {
    auto top = topViewController();
    return top ? top->supportedInterfaceOrientations() : ViewController::supportedInterfaceOrientations();
}

StatusBarStyle NavigationController::preferredStatusBarStyle() const {
    auto top = topViewController();
    return top ? top->preferredStatusBarStyle() : StatusBarStyle::defaultStyle;
}

void NavigationController::adopt(const std::shared_ptr<ViewController>& vc) {
    // Already a child: nothing is announced again. For a new one just the first half is done here;
    // `didMoveToParent` follows from `loadView` or when the change settles.
    if (vc->parent().get() == this) return;
    vc->removeFromParent();
    vc->willMoveToParent(this);
    vc->setParent(this);
}

void NavigationController::syncBarItems() {
    // While a bar is sliding away it keeps the old screen's items, so its contents do not change
    // on the way out.
    if (!bar_ || barLeaves_) return;
    bar_->items.clear();
    for (auto& vc : stack_) bar_->items.push_back(vc->navigationItemPtr());
}

void NavigationController::placeChildView(const std::shared_ptr<ViewController>& vc, bool below) {
    auto& v = vc->view();
    v->setFrame(contentFrame());
    // A view already in place gets the new frame but keeps its position in the order. Otherwise a
    // screen revealed by a pop goes to the very bottom, and a pushed one goes above the old screen
    // but under the bar.
    if (v->superview().get() != view().get()) {
        if (below) view()->insertSubview(v, 0);
        else view()->insertSubviewBelow(v, bar_);
    }
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated) {
    if (!controller) return;
    // One instance has one view and one parent, so it cannot stand in the stack twice. The push is
    // logged and the stack is left as it was.
    if (std::find(stack_.begin(), stack_.end(), controller) != stack_.end()) {
        fnd::LogSink::write(
            "UI", "Pushing the same view controller instance (" + controller->className() + ") more than once is not supported");
        return;
    }
    if (controller->parent() && controller->parent().get() != this) {
        fnd::LogSink::write("UI", "Pushing a view controller (" + controller->className() + ") that already has a parent");
        return;
    }
    // Copied before the edit: the transition needs it to tell which screens are new, and to
    // restore the stack if it is cancelled.
    auto previous = stack_;
    auto from = topViewController();
    stack_.push_back(controller);
    transition(from, controller, NavigationOperation::push, animated, previous, {});
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
    if (stack_.size() < 2) return nullptr;
    auto removed = popToViewController(stack_[stack_.size() - 2], animated);
    // The last one removed was the top. It is null when the pop was refused.
    return removed.empty() ? nullptr : removed.back();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated) {
    if (stack_.size() < 2) return {};
    return popToViewController(stack_.front(), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(
    const std::shared_ptr<ViewController>& controller, bool animated) {
    auto it = std::find(stack_.begin(), stack_.end(), controller);
    // A screen that is not in the stack, or is already on top, leaves nothing to remove.
    if (it == stack_.end() || it + 1 == stack_.end()) return {};
    // An interactive transition started through the delegate may still be cancelled and restore
    // its old stack, so no other pop begins on top of it.
    if (transitioning_ && pending_ && pending_->isInteractive() && !popInteraction_) return {};
    auto previous = stack_;
    std::vector<std::shared_ptr<ViewController>> removed(it + 1, stack_.end());
    auto from = topViewController();
    stack_.erase(it + 1, stack_.end());
    for (auto& vc : removed) vc->willMoveToParent(nullptr);
    // Set by the pop gesture just before it asks for the pop; empty for a pop made by a plain
    // call, which then runs without it.
    auto interactor = popInteraction_;
    transition(from, controller, NavigationOperation::pop, animated, previous, removed, interactor);
    return removed;
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated) {
    auto previous = stack_;
    auto from = topViewController();
    std::vector<std::shared_ptr<ViewController>> removed;
    for (auto& vc : previous)
        if (std::find(controllers.begin(), controllers.end(), vc) == controllers.end()) removed.push_back(vc);
    for (auto& vc : removed) vc->willMoveToParent(nullptr);
    stack_ = std::move(controllers);
    auto to = topViewController();
    // The direction follows the new top screen. From A, B, C, a new stack A, B slides back, while
    // A, D slides forward because D was not there before. Keeping C on top moves nothing, whatever
    // changed beneath it.
    bool wasInStack = to && std::find(previous.begin(), previous.end(), to) != previous.end();
    transition(from, to, wasInStack ? NavigationOperation::pop : NavigationOperation::push, animated, previous, removed);
}

void NavigationController::transition(std::shared_ptr<ViewController> from, std::shared_ptr<ViewController> to,
                                      NavigationOperation op, bool animated,
                                      std::vector<std::shared_ptr<ViewController>> previousStack,
                                      std::vector<std::shared_ptr<ViewController>> removed,
                                      std::shared_ptr<InteractiveTransitioning> interactor) {
    // A default transition still running ends now, so the next starts from a settled stack.
    if (pending_ && !pending_->isInteractive()) pending_->completeTransition(true);
    // The running transition holds the stack weakly: the stack holds the
    // transition (its context, an interactive pop), and a stack let go of
    // mid-transition must not keep itself alive through it.
    std::weak_ptr<NavigationController> weak = std::static_pointer_cast<NavigationController>(shared_from_this());
    // New screens need their parent before any appearance call reaches them.
    for (auto& vc : stack_) adopt(vc);
    std::vector<std::shared_ptr<ViewController>> added;
    for (auto& vc : stack_)
        if (std::find(previousStack.begin(), previousStack.end(), vc) == previousStack.end()) added.push_back(vc);

    // The closing work shared by the immediate and the animated path. It takes the stack as an
    // argument instead of capturing it, so the running transition does not keep the stack alive.
    auto settle = [removed, added](NavigationController& self) {
        for (auto& vc : removed) {
            // The stack may have changed again before the end, and a screen that was put back must
            // keep its view and parent.
            if (std::find(self.stack_.begin(), self.stack_.end(), vc) != self.stack_.end()) continue;
            if (vc->viewIfLoaded()) vc->view_->removeFromSuperview();
            if (vc->parent().get() == &self) {
                vc->parent_.reset();
                vc->didMoveToParent(nullptr);
            }
        }
        self.children_ = self.stack_;
        for (auto& vc : added) vc->didMoveToParent(&self);
        self.syncBarItems();
    };

    // Nothing would be seen moving, so the views are swapped and everything settles within this
    // call. `willShow` and `didShow` are not sent on this path.
    if (!isViewLoaded() || !isVisible() || from == to || !to) {
        if (isViewLoaded()) {
            if (from && from != to && from->viewIfLoaded()) from->view_->removeFromSuperview();
            if (to) placeChildView(to, false);
        }
        if (from && from != to && from->isVisible()) { // the nav is on screen but mid-appearance
            from->beginAppearanceTransition(false, false);
            from->endAppearanceTransition();
        }
        settle(*this);
        return;
    }

    // Set before the delegate and the screens are called. A screen that hides the bar animated
    // from its `willShow` or appearance callback is then recognised as part of this transition,
    // and the bar can leave with the slide.
    transitioning_ = true;
    if (auto d = delegate.lock()) d->willShow(*this, *to, animated);
    placeChildView(to, op == NavigationOperation::pop);
    // Set before the appearance calls, so a screen can tell inside them whether it is being added
    // or just uncovered.
    to->movingToParent_ = op == NavigationOperation::push;
    if (from) from->movingFromParent_ = op == NavigationOperation::pop;
    if (from) from->beginAppearanceTransition(false, animated);
    to->beginAppearanceTransition(true, animated);
    // Comes after the appearance calls on purpose: if one of them asked the bar to leave, the old
    // items are kept; otherwise the bar now shows the new top screen's.
    syncBarItems();

    std::shared_ptr<AnimatedTransitioning> animator;
    if (auto d = delegate.lock(); d && from) {
        animator = d->animationController(*this, op, *from, *to);
        // The gesture's own progress object wins. The delegate is asked for one only when it also
        // supplied an animator.
        if (animator && !interactor) interactor = d->interactionController(*this, animator);
    }
    auto context = std::make_shared<TransitionContext>(from, to, view(), animated);
    // Kept so that a later transition or the destructor can end this one early.
    pending_ = context;
    const bool ownSlide = animated && !animator && !interactor;
    if (barLeaves_ && !ownSlide) {
        // Another animator places the screens: the bar waits for its end as it is.
        barLeaves_ = false;
        syncBarItems();
    }
    if (ownSlide) {
        // The new screen slides in over the old, which moves a third of the way
        // out; back, the other way round. Only the picture moves.
        const double width = view()->bounds().width();
        const bool pushing = op == NavigationOperation::push;
        if (barLeaves_) {
            const Rect b = view()->bounds();
            const Rect below = contentFrame();
            // The bar is still counted in `contentFrame`, so with an opaque bar ending at 64 the
            // frame would start there. It is stretched up to the view's top, keeping its lower
            // edge, because the bar will be gone when the slide ends.
            to->view()->setFrame({below.minX(), b.minY(), below.width(), below.maxY() - b.minY()});
            // On a push the new screen covers the bar. On a pop the bar stays above it and moves
            // out to the right with the old screen.
            if (pushing) view()->bringSubviewToFront(to->view());
            animatePresentationAway(*bar_, presentedValuesMoved(*bar_, pushing ? -width / 3 : width, 0), transitionDuration);
        }
        animatePresentation(*to->view(), presentedValuesMoved(*to->view(), pushing ? width : -width / 3, 0), transitionDuration);
        if (from && from->viewIfLoaded())
            animatePresentationAway(*from->view(), presentedValuesMoved(*from->view(), pushing ? -width / 3 : width, 0),
                                    transitionDuration);
    }
    // Runs at the end of the transition, with true to keep the change and false to undo it.
    auto finish = [weak, from, to, animated, previousStack, settle](bool completed) {
        auto self = weak.lock();
        if (!self) {
            // The stack went mid-transition (its destructor ends it), and its
            // screens with it off the screen: neither is left half-way through
            // appearing or leaving.
            to->movingToParent_ = false;
            if (from) from->movingFromParent_ = false;
            if (from) from->endAppearanceTransition();
            if (to->isVisible()) to->beginAppearanceTransition(false, animated);
            to->endAppearanceTransition();
            return;
        }
        // Cleared before any callback below, so a screen or delegate may start another transition
        // from there.
        self->transitioning_ = false;
        self->pending_.reset();
        if (self->barLeaves_) {
            // The bar that left goes back above the screens, hidden.
            self->barLeaves_ = false;
            if (self->bar_) self->view()->bringSubviewToFront(self->bar_);
            self->syncBarItems();
        }
        // A hide asked for while the screens moved.
        if (self->bar_ && self->bar_->isHidden() != self->barHidden_) {
            self->bar_->setHidden(self->barHidden_);
            self->layoutContent();
        }
        to->movingToParent_ = false;
        if (from) from->movingFromParent_ = false;
        if (completed) {
            // A screen that is on top again by now keeps its view.
            if (from && from->viewIfLoaded() && from != self->topViewController()) from->view_->removeFromSuperview();
            if (from) from->endAppearanceTransition();
            to->endAppearanceTransition();
            settle(*self);
            // Told last, when the children, the parents and the bar items already match the new
            // stack.
            if (auto d = self->delegate.lock()) d->didShow(*self, *to, animated);
        } else {
            // Restored first, because the checks and the bar items below read the stack.
            self->stack_ = previousStack;
            // The appearance calls are turned round: the old screen, which had begun to leave,
            // appears again, and the new one leaves. Each is then ended once, so neither stays
            // half-way.
            if (from) from->beginAppearanceTransition(true, animated);
            to->beginAppearanceTransition(false, animated);
            to->endAppearanceTransition();
            if (from) from->endAppearanceTransition();
            if (to->viewIfLoaded() && to != self->topViewController()) to->view_->removeFromSuperview();
            self->children_ = self->stack_;
            self->syncBarItems();
        }
    };
    detail::runTransition(context, animator, interactor, transitionDuration, std::move(finish));
}

void NavigationController::handlePopGesture(GestureRecognizer& g) {
    auto& pan = static_cast<PanGestureRecognizer&>(g);
    // Falls back to the screen's width, so the progress below is not divided by the 0 of a view
    // without a size.
    double width = isViewLoaded() && view()->bounds().width() > 0 ? view()->bounds().width() : Screen::main().bounds().width();
    switch (g.state()) {
    case GestureRecognizer::State::began:
        if (stack_.size() < 2 || transitioning_) return;
        // Must exist before the pop is asked for, since `popToViewController` picks it up from
        // this field.
        popInteraction_ = std::make_shared<PercentDrivenInteractiveTransition>();
        popViewController(true);
        // The pop may be refused or settle at once. The object is then dropped, so later moves of
        // the finger drive nothing.
        if (!transitioning_) popInteraction_.reset();
        break;
    case GestureRecognizer::State::changed:
        // A finger 78 points along in a width of 390 gives 0.2.
        if (popInteraction_) popInteraction_->update(pan.translation().x / width);
        break;
    case GestureRecognizer::State::ended:
        // Taken out of the field before it finishes, so a pop made from a completion callback is
        // not tied to this gesture.
        if (auto i = std::move(popInteraction_)) {
            popInteraction_.reset();
            // Past half way, or flung to the right at over 500 points a second. At 40 percent a
            // fling of 600 finishes, while a slow lift at exactly half way goes back.
            if (i->percentComplete() > 0.5 || pan.velocity().x > 500) i->finish();
            else i->cancel();
        }
        break;
    case GestureRecognizer::State::cancelled:
    case GestureRecognizer::State::failed:
        if (auto i = std::move(popInteraction_)) {
            popInteraction_.reset();
            // An interrupted gesture goes back however far it came.
            i->cancel();
        }
        break;
    case GestureRecognizer::State::possible: break;
    }
}

} // namespace ui
