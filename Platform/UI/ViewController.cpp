/*
 * Runs a controller's life: loads its view on demand, reports appearance changes, keeps the tree
 * of parents and children, and presents other controllers over a window. Appearance moves through
 * begin and end calls in pairs, each passed on to the children whose views sit inside this view.
 * present() and dismiss() link two controllers, send the begin calls, and leave the end calls and
 * the unlinking to the callback given to runTransition. Two process-wide tables support this: one
 * parks a presentation until a running dismissal ends, the other keeps presented views as large as
 * their container.
 */
#include "Platform/UI/ViewController.hpp"

#include <algorithm>
#include <functional>
#include <map>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/ContainerFill.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Popover.hpp"
#include "Platform/UI/PresentedValues.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/Transitioning.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

namespace {
// Goes to the built-in animation as well as to runTransition, so both work to the same length.
constexpr double modalDuration = 0.3;

void log(const std::string& line) { fnd::LogSink::write("UI", line); }

Rect containerBounds(const std::shared_ptr<Window>& window) { return window ? window->bounds() : Screen::main().bounds(); }

// A presentation asked of a host while what it presents was leaving, by
// host: made once that is gone (one a host; the main queue's only).
std::map<const ViewController*, std::function<void()>>& presentationsAfterDismissal() {
    // Never destroyed: a controller may end after static objects do.
    static auto* waiting = new std::map<const ViewController*, std::function<void()>>;
    return *waiting;
}

// Moves the request out and erases its entry before the caller runs it, so that the request may
// itself cause another to be parked for the same host. Gives an empty function when nothing waits.
std::function<void()> takePresentationAfterDismissal(const ViewController* host) {
    auto& waiting = presentationsAfterDismissal();
    const auto it = waiting.find(host);
    if (it == waiting.end()) return {};
    auto next = std::move(it->second);
    waiting.erase(it);
    return next;
}
} // namespace

namespace container_fill {
// One bounds observer per container, shared by the children that follow it.
struct Followers {
    std::size_t token = 0;
    // The container's size when the followers were last brought into line; a child still of this
    // size is taken to be filling the container.
    Size lastSize;
    // Weak, so following a container never keeps a removed view alive.
    std::vector<std::weak_ptr<View>> children;
};
using Registry = std::map<std::weak_ptr<View>, Followers, std::owner_less<std::weak_ptr<View>>>;

// Keys compare by ownership, so an entry keeps its place in the map even after its container has
// died, and fillContainer can still sweep it out.
Registry& registry() {
    static Registry shared;
    return shared;
}

// Resizes only children that still filled the container. When it goes from 400x800 to 800x400, a
// 400x800 child becomes 800x400 and keeps its origin, while one set to 300x300 by other code is
// left alone.
void containerResized(const std::weak_ptr<View>& weakContainer) {
    auto container = weakContainer.lock();
    if (!container) return;
    auto it = registry().find(weakContainer);
    if (it == registry().end()) return;
    const Size now = container->bounds().size;
    const Size before = it->second.lastSize;
    if (now == before) return; // a scroll of the container's bounds, not a resize
    // Stored before any frame is set: if setting one brings control back here, the sizes compare
    // equal and the nested call returns.
    it->second.lastSize = now;
    std::vector<std::shared_ptr<View>> following;
    std::erase_if(it->second.children, [&](const std::weak_ptr<View>& weak) {
        auto child = weak.lock();
        // A child that died or moved to another superview stops following until fillContainer is
        // called for it again.
        if (!child || child->superview() != container) return true;
        following.push_back(std::move(child));
        return false;
    });
    // Setting a frame may run other observers that change the registry: work on the copies.
    for (auto& child : following)
        if (child->frame().size == before) child->setFrame({child->frame().origin, now});
}
} // namespace container_fill

// Sets the frame once and registers the child for later resizes. The child has to be a subview of
// the container by the next resize or the next fill of that container, or it is dropped from the
// list.
void detail::fillContainer(const std::shared_ptr<View>& child, const std::shared_ptr<View>& container) {
    if (!child || !container) return;
    child->setFrame(container->bounds());
    auto& all = container_fill::registry();
    std::erase_if(all, [](const auto& entry) { return entry.first.expired(); });
    std::weak_ptr<View> weakContainer = container;
    auto it = all.find(weakContainer);
    if (it == all.end()) {
        it = all.emplace(weakContainer, container_fill::Followers{}).first;
        it->second.lastSize = container->bounds().size;
        // Made once per container, however many children follow. The callback holds the container
        // weakly, so it does not keep alive the view it watches.
        it->second.token = container->observeBounds([weakContainer](Rect) { container_fill::containerResized(weakContainer); });
    }
    auto& children = it->second.children;
    // Takes out the child itself as well as the stale ones, so filling twice leaves a single
    // entry.
    std::erase_if(children, [&](const std::weak_ptr<View>& weak) {
        auto other = weak.lock();
        return !other || other == child || other->superview() != container;
    });
    children.push_back(child);
}

ViewController::ViewController() = default;
ViewController::ViewController(std::string nibName) : nibName_(std::move(nibName)) {}
ViewController::~ViewController() {
    // The table is keyed by address: an entry left behind could be taken for that of a later
    // controller allocated in the same place.
    presentationsAfterDismissal().erase(this);
    for (auto& c : children_) c->parent_.reset();
}

// typeid looks at the dynamic type, so a subclass reports its own name without overriding this.
std::string ViewController::className() const { return shortTypeName(typeid(*this)); }

DirectionalEdgeInsets ViewController::systemMinimumLayoutMargins() const {
    const double side = sizeClasses(*this).horizontal == UserInterfaceSizeClass::regular ? 20 : 16;
    return {0, side, 0, side};
}

// loading_ stops recursion: a loadView override that calls view() gets the still empty pointer
// instead of starting a second load. viewDidLoad runs after the flag is cleared and the view is
// set, so it can use view() freely.
const std::shared_ptr<View>& ViewController::view() {
    if (!view_ && !loading_) {
        loading_ = true;
        loadView();
        // For a loadView override that set no view.
        if (!view_) setView(std::make_shared<View>(Screen::main().bounds()));
        loading_ = false;
        viewDidLoad();
    }
    return view_;
}

// Moves the owner link from the old view to the new one. In a constructor no shared_ptr owns the
// controller yet, so weak_from_this() would give the view an empty owner.
void ViewController::setView(std::shared_ptr<View> v) {
    if (view_) view_->owningController_.reset();
    view_ = std::move(v);
    if (view_) view_->owningController_ = weak_from_this();
    View::safeAreaInputsChanged(); // a controller's additional insets now count, or no longer
}

void ViewController::loadView() {
    // A name for which the registry returns no view falls through to the plain view below.
    if (!nibName_.empty())
        if (auto v = LayoutBuilderRegistry::shared().instantiateNib(nibName_, NibOwner{this, nullptr})) {
            setView(std::move(v));
            return;
        }
    setView(std::make_shared<View>(Screen::main().bounds()));
}

// Appearing already counts as visible, so a repeated begin is ignored and the will hook runs once.
// The opposite begin does get through midway: appearing turns into disappearing, which is how a
// cancelled transition is turned back.
void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    if (appearing && isVisible()) return;
    if (!appearing && !isVisible()) return;
    // Before the state changes and the hooks run, because childrenForAppearance finds no children
    // without a view.
    if (appearing) loadViewIfNeeded();
    appearance_ = appearing ? Appearance::appearing : Appearance::disappearing;
    // Kept for the did hook, as endAppearanceTransition is not told whether the change was
    // animated.
    appearanceAnimated_ = animated;
    // A hook may drop the last outside reference to this controller; this one keeps it alive to
    // the end of the call.
    auto self = shared_from_this();
    if (appearing) viewWillAppear(animated);
    else viewWillDisappear(animated);
    // Asked for after the hook, so children whose views were added in viewWillAppear are included.
    for (auto& child : childrenForAppearance()) child->beginAppearanceTransition(appearing, animated);
}

// Settles whichever change is under way and does nothing without one. The state is set before the
// hook, so isVisible() already gives the final answer there. Children that are not midway are
// passed over.
void ViewController::endAppearanceTransition() {
    auto self = shared_from_this();
    if (appearance_ == Appearance::appearing) {
        appearance_ = Appearance::appeared;
        viewDidAppear(appearanceAnimated_);
    } else if (appearance_ == Appearance::disappearing) {
        appearance_ = Appearance::disappeared;
        viewDidDisappear(appearanceAnimated_);
    } else {
        return;
    }
    for (auto& child : childrenForAppearance())
        if (child->appearance_ == Appearance::appearing || child->appearance_ == Appearance::disappearing)
            child->endAppearanceTransition();
}

void ViewController::layoutViewIfNeeded() {
    if (!view_) return;
    auto keep = view_; // the hooks may replace or release it
    keep->layoutIfNeeded();
}

// Returns a copy, so hooks may add or remove children while the callers loop. Children with
// unloaded views are left out rather than loaded.
std::vector<std::shared_ptr<ViewController>> ViewController::childrenForAppearance() const {
    std::vector<std::shared_ptr<ViewController>> out;
    for (auto& c : children_)
        if (c->view_ && view_ && c->view_->isDescendant(view_.get())) out.push_back(c);
    return out;
}

// Leaves the old parent first, so a controller is in one children list at a time. willMoveToParent
// runs while the child has no parent yet. Adding it again to the same parent calls no hooks.
void ViewController::addChild(const std::shared_ptr<ViewController>& child) {
    if (!child || child.get() == this) return;
    if (child->parent().get() == this) return;
    child->removeFromParent();
    child->willMoveToParent(this);
    children_.push_back(child);
    child->parent_ = weak_from_this();
}

void ViewController::removeFromParent() {
    auto p = parent();
    if (!p) return;
    // The parent's list may hold the last reference, and the erase below would then destroy this
    // object in the middle of the call.
    auto self = shared_from_this();
    auto& list = p->children_;
    list.erase(std::remove(list.begin(), list.end(), self), list.end());
    // Cleared before the hook, which therefore sees a controller without a parent. The view is not
    // touched here.
    parent_.reset();
    didMoveToParent(nullptr);
}

// Changes the back reference alone: no children list is updated and no hook is called.
void ViewController::setParent(ViewController* parent) {
    if (parent) parent_ = parent->weak_from_this();
    else parent_.reset();
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    for (auto p = parent(); p; p = p->parent())
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(p)) return nav;
    return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const {
    for (auto p = parent(); p; p = p->parent())
        if (auto tab = std::dynamic_pointer_cast<TabBarController>(p)) return tab;
    // A presented controller has no parent, so the search goes on through its presenter. Presented
    // from a screen inside a tab bar controller, it normally has that tab bar controller as
    // presenter, and the first cast finds it.
    if (auto p = presentingViewController()) {
        if (auto tab = std::dynamic_pointer_cast<TabBarController>(p)) return tab;
        return p->tabBarController();
    }
    return nullptr;
}

void ViewController::setTitle(std::optional<std::string> t) {
    title_ = t;
    // Creates the navigation item if there is none. A tab bar item is only updated if it exists,
    // since tabBarItem() copies the title when it makes one.
    navigationItem().title = std::move(t);
    if (tabBarItem_) tabBarItem_->title = title_;
}

NavigationItem& ViewController::navigationItem() { return *navigationItemPtr(); }

std::shared_ptr<NavigationItem> ViewController::navigationItemPtr() {
    if (!navigationItem_) {
        navigationItem_ = std::make_shared<NavigationItem>();
        navigationItem_->title = title_;
    }
    return navigationItem_;
}

TabBarItem& ViewController::tabBarItem() {
    if (!tabBarItem_) tabBarItem_ = std::make_shared<TabBarItem>(title_, nullptr);
    return *tabBarItem_;
}

// The new item keeps its own title until the next setTitle. After null, tabBarItem() builds a
// fresh one from the current title.
void ViewController::setTabBarItem(std::shared_ptr<TabBarItem> item) { tabBarItem_ = std::move(item); }

// present() and dismiss() pass the adapted style, not the one asked for, as adaptation may change
// whether the presenter is covered.
bool ViewController::coversPresenter(ModalPresentationStyle style) {
    return style == ModalPresentationStyle::fullScreen || style == ModalPresentationStyle::currentContext;
}

// Climbs to the root, or stops at the first controller that defines a presentation context, itself
// included. For a screen in a navigation controller in a tab bar controller the host is the tab
// bar controller, unless one of the lower two sets the flag.
std::shared_ptr<ViewController> ViewController::presentationHost() {
    auto host = shared_from_this();
    while (auto p = host->parent()) {
        if (host->definesPresentationContext) break;
        host = p;
    }
    return host;
}

void ViewController::present(const std::shared_ptr<ViewController>& controller, bool animated, Completion completion) {
    if (!controller) return;
    auto host = presentationHost();
    // Asked while what the host presents is leaving (a sheet closed by a tap
    // on its row, a button under it tapped as it slides away): made once it
    // is gone rather than lost without a word.
    if (host->presented_ && host->presentationInProgress_ && host->presented_->beingDismissed_ &&
        !presentationsAfterDismissal().count(host.get()) && !controller->presentingViewController() && !controller->parent()) {
        // The request holds the controller strongly but the asker weakly: if the asker is gone by
        // then, nothing is presented and the completion is not called.
        std::weak_ptr<ViewController> asker = shared_from_this();
        presentationsAfterDismissal()[host.get()] = [asker, controller, animated, completion] {
            if (auto self = asker.lock()) self->present(controller, animated, completion);
        };
        return;
    }
    if (host->presented_) {
        log("Attempt to present " + controller->className() + " on " + host->className() + " which is already presenting " +
            host->presented_->className());
        return;
    }
    if (controller->presentingViewController() || controller->parent()) {
        log("Application tried to present " + controller->className() + " which is already presented or contained");
        return;
    }
    // Linked before any hook runs, so hooks can already see who presents whom. From here until the
    // transition's callback, dismiss() refuses to act on this host.
    host->presented_ = controller;
    controller->presenting_ = host;
    host->presentationInProgress_ = true;

    auto window = host->viewIfLoaded() ? host->view_->window() : nullptr;
    // Without a visible host in a window the two are still linked, but no appearance hooks are
    // called.
    bool visible = host->isVisible() && window;
    // A popover on a phone adapts unless its delegate keeps it.
    const auto style = adaptedPresentationStyle(*controller, host->traitCollection());
    bool covers = coversPresenter(style);
    controller->beingPresented_ = true;
    if (window) {
        if (style == ModalPresentationStyle::popover) {
            detail::attachPopoverBackdrop(controller, window);
            controller->view()->setFrame(popoverFrame(*controller, window->bounds()));
        } else {
            controller->view()->setFrame(containerBounds(window));
        }
        window->addSubview(controller->view());
        // After addSubview, since followers are checked against their superview. A popover is left
        // out because its frame is not the window's bounds.
        if (style != ModalPresentationStyle::popover) detail::fillContainer(controller->view(), window);
    }

    std::shared_ptr<AnimatedTransitioning> animator;
    std::shared_ptr<InteractiveTransitioning> interactor;
    if (auto d = controller->transitioningDelegate.lock()) {
        animator = d->animationControllerForPresented(*controller, *host);
        // An interactor is only asked for together with an animator; with neither, the built-in
        // animation below is used.
        if (animator) interactor = d->interactionControllerForPresentation(animator);
    }
    if (visible) {
        if (covers) host->beginAppearanceTransition(false, animated);
        controller->beginAppearanceTransition(true, animated);
    }
    auto context = std::make_shared<TransitionContext>(host, controller, window, animated);
    if (window && animated && !animator && !interactor) {
        // A sheet rises from the bottom; a popover and a cross-dissolve fade in.
        auto& shown = *controller->view();
        // The view already has its final frame, and only the starting values are shifted. In a
        // window 800 high, a sheet at y 0 starts at y 800.
        auto start = presentedValues(shown);
        if (style == ModalPresentationStyle::popover || controller->modalTransitionStyle == ModalTransitionStyle::crossDissolve)
            start.alpha = 0;
        else start.frame.origin.y += window->bounds().height();
        animatePresentation(shown, start, modalDuration);
    }
    detail::runTransition(context, animator, interactor, modalDuration,
                          [host, controller, visible, covers, animated, window, completion](bool completed) {
                              // Cleared before the hooks and the completion, so that these may
                              // dismiss or present in turn.
                              host->presentationInProgress_ = false;
                              controller->beingPresented_ = false;
                              if (!completed) { // an interactive presentation given up
                                  if (visible) {
                                      // Each side is turned back midway: the controller gets will
                                      // and did disappear without ever having appeared, and a
                                      // covered host gets will and did appear. The completion is
                                      // not called.
                                      controller->beginAppearanceTransition(false, animated);
                                      if (covers) host->beginAppearanceTransition(true, animated);
                                      controller->endAppearanceTransition();
                                      if (covers) host->endAppearanceTransition();
                                  }
                                  if (controller->viewIfLoaded()) controller->view_->removeFromSuperview();
                                  detail::detachPopoverBackdrop(*controller);
                                  controller->presenting_.reset();
                                  host->presented_.reset();
                                  return;
                              }
                              if (visible) {
                                  controller->endAppearanceTransition();
                                  if (covers) host->endAppearanceTransition();
                              }
                              // Only a host view directly in the window is taken out; one nested
                              // in another container's view stays. dismiss() puts it back when it
                              // finds it without a superview.
                              if (covers && window && host->viewIfLoaded() && host->view_->superview().get() == window.get())
                                  host->view_->removeFromSuperview();
                              if (completion) completion();
                          });
}

// Walks up from this controller to the first that presents something or is presented. If A
// presents B and B presents C, B's dismiss removes C only, while A's removes both. With nothing to
// dismiss the completion runs at once; during another transition the call is logged and the
// completion dropped.
void ViewController::dismiss(bool animated, Completion completion) {
    // Find the presenter whose presentation ends.
    std::shared_ptr<ViewController> host;
    for (auto vc = shared_from_this(); vc && !host; vc = vc->parent()) {
        if (vc->presented_) host = vc;
        else if (auto p = vc->presentingViewController()) host = p;
    }
    if (!host || !host->presented_) {
        if (completion) completion();
        return;
    }
    if (host->presentationInProgress_) {
        log("Attempt to dismiss from " + host->className() + " while a presentation or dismiss is in progress");
        return;
    }
    auto presented = host->presented_;
    // The controller on top of the chain is the one that visibly leaves.
    auto top = presented;
    // Ordered from the host outwards, and its strong references keep every controller alive until
    // the transition's callback is released.
    std::vector<std::shared_ptr<ViewController>> chain{presented};
    while (top->presented_) {
        top = top->presented_;
        chain.push_back(top);
    }
    host->presentationInProgress_ = true;
    auto window = top->viewIfLoaded() ? top->view_->window() : nullptr;
    // Asks the lowest controller, since that is the one that covered the host; the top one's style
    // only picks the animation. With a popover over a full-screen controller, the host's view
    // returns while the popover fades.
    bool covers = coversPresenter(adaptedPresentationStyle(*presented, host->traitCollection()));
    bool visible = top->isVisible();
    if (covers && window && host->viewIfLoaded() && !host->view_->superview()) {
        host->view_->setFrame(containerBounds(window));
        // At index 0, beneath the view that is leaving, so the host is uncovered as that view
        // moves away.
        window->insertSubview(host->view_, 0);
        detail::fillContainer(host->view_, window);
    }
    std::shared_ptr<AnimatedTransitioning> animator;
    std::shared_ptr<InteractiveTransitioning> interactor;
    if (auto d = presented->transitioningDelegate.lock()) {
        animator = d->animationControllerForDismissed(*presented);
        if (animator) interactor = d->interactionControllerForDismissal(animator);
    }
    // Set before the hooks run: present() looks at this flag to tell a request it can park from
    // one it must refuse.
    for (auto& vc : chain) vc->beingDismissed_ = true;
    if (visible) top->beginAppearanceTransition(false, animated);
    // A host that stayed visible gets no calls, and neither does one without a window to return
    // to.
    bool hostAppears = covers && window && !host->isVisible();
    if (hostAppears) host->beginAppearanceTransition(true, animated);
    auto context = std::make_shared<TransitionContext>(top, host, window, animated);
    if (window && animated && !animator && !interactor && top->viewIfLoaded()) {
        auto& leaving = *top->view();
        auto end = presentedValues(leaving);
        if (adaptedPresentationStyle(*top, host->traitCollection()) == ModalPresentationStyle::popover ||
            top->modalTransitionStyle == ModalTransitionStyle::crossDissolve)
            end.alpha = 0;
        else end.frame.origin.y += window->bounds().height();
        animatePresentationAway(leaving, end, modalDuration);
    }
    detail::runTransition(context, animator, interactor, modalDuration,
                          [host, top, chain, visible, hostAppears, animated, completion](bool completed) {
                              host->presentationInProgress_ = false;
                              for (auto& vc : chain) vc->beingDismissed_ = false;
                              // What waited for the dismissal: presented now, or refused
                              // in the log as ever when the sheet stays.
                              auto next = takePresentationAfterDismissal(host.get());
                              if (!completed) { // an interactive dismissal given up: the sheet stays
                                  if (hostAppears) host->beginAppearanceTransition(false, animated);
                                  if (visible) top->beginAppearanceTransition(true, animated);
                                  if (hostAppears) host->endAppearanceTransition();
                                  if (visible) top->endAppearanceTransition();
                                  if (next) next();
                                  return;
                              }
                              if (hostAppears) host->endAppearanceTransition();
                              if (visible) top->endAppearanceTransition();
                              // Unlinks from the top down; the chain still holds each controller,
                              // so clearing presented_ destroys none of them during the loop.
                              for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                                  auto& vc = *it;
                                  if (vc->viewIfLoaded()) vc->view_->removeFromSuperview();
                                  detail::detachPopoverBackdrop(*vc);
                                  vc->presenting_.reset();
                                  vc->presented_.reset();
                              }
                              host->presented_.reset();
                              if (completion) completion();
                              // After the completion, which therefore goes first: if it presents
                              // something on this host, the parked request finds the host busy and
                              // is logged instead.
                              if (next) next();
                          });
}

// Never loads the view. Until there is one the parent's traits are used, including the parent's
// style override; this controller's own override is applied last and wins.
TraitCollection ViewController::traitCollection() const {
    TraitCollection traits;
    if (view_) traits = view_->traitCollection();
    else if (auto p = parent()) traits = p->traitCollection();
    if (overrideUserInterfaceStyle != UserInterfaceStyle::unspecified) traits.userInterfaceStyle = overrideUserInterfaceStyle;
    return traits;
}

unsigned ViewController::supportedInterfaceOrientations() const {
    // The masks are sums of bits: 2 + 4 + 8 + 16 = 30 on a tablet, and 26 elsewhere, without the 4
    // for upside down.
    return traitCollection().userInterfaceIdiom == UserInterfaceIdiom::pad ? orientationAll : orientationAllButUpsideDown;
}

} // namespace ui
