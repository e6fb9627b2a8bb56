/*
 * Keeps the shown pages as child controllers and moves between sets of them. Program changes and
 * completed swipes both end in show(), which attaches arriving pages at once and leaves the
 * detaching of old ones to a closure, run immediately or after the transition delay.
 * transitioning_ is set while an animated change waits for that closure, and swipes are refused
 * meanwhile. Only swipes reach the delegate.
 */
#include "Platform/UI/PageViewController.hpp"

#include <algorithm>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/ContainerFill.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

PageViewController::PageViewController(PageViewControllerTransitionStyle style,
                                       PageViewControllerNavigationOrientation orientation)
    : style_(style), orientation_(orientation) {}

PageViewController::~PageViewController() = default;

void PageViewController::viewDidLoad() {
    // Pages set before the view existed were only recorded and parented by show(), so their views
    // are attached here.
    for (auto& page : pages_) {
        page->view()->setFrame(view()->bounds());
        view()->addSubview(page->view());
        detail::fillContainer(page->view(), view());
    }
}

// During an animated change this already names the new pages, while the leaving ones stay children
// until the closure in show() removes them.
std::vector<std::shared_ptr<ViewController>> PageViewController::childrenForAppearance() const { return pages_; }

void PageViewController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, Direction direction,
                                            bool animated, std::function<void(bool)> completion) {
    (void)direction; // only where the new page slides in from
    // An empty list or a null entry is refused before any state changes, and the completion hears
    // false.
    if (controllers.empty() || std::find(controllers.begin(), controllers.end(), nullptr) != controllers.end()) {
        fnd::LogSink::write("UI", "page view controller: no page to show");
        if (completion) completion(false);
        return;
    }
    show(std::move(controllers), animated, std::move(completion));
}

bool PageViewController::swipe(Direction direction, bool complete) {
    if (!isScrollEnabled || transitioning_ || pages_.empty()) return false;
    auto ds = dataSource.lock();
    if (!ds) return false;
    auto self = shared_from_this();
    auto current = pages_.front();
    auto next =
        direction == Direction::forward ? ds->viewControllerAfter(*this, *current) : ds->viewControllerBefore(*this, *current);
    if (!next || next == current) return false;
    auto d = delegate.lock();
    // The old pages are copied now because show() replaces pages_ before the delegate is told of
    // the finish.
    std::vector<std::shared_ptr<ViewController>> pending{next}, previous = pages_;
    if (d) d->willTransitionTo(*this, pending);
    if (!complete) {
        // The page peeked in and went back: it never became a page.
        if (d) d->didFinishAnimating(*this, true, previous, false);
        return true;
    }
    // Held weakly so that the waiting completion does not keep the controller alive.
    std::weak_ptr<PageViewController> weak = std::static_pointer_cast<PageViewController>(self);
    show(pending, true, [weak, previous](bool) {
        auto me = weak.lock();
        if (!me) return;
        if (auto del = me->delegate.lock()) del->didFinishAnimating(*me, true, previous, true);
    });
    return true;
}

void PageViewController::show(std::vector<std::shared_ptr<ViewController>> controllers, bool animated,
                              std::function<void(bool)> done) {
    auto old = pages_;
    // Read once and reused by the closure, so each begun appearance transition gets its matching
    // end even if visibility changes in between.
    bool visible = isVisible() && isViewLoaded();
    std::vector<std::shared_ptr<ViewController>> leaving, arriving;
    // Pages in both lists are left alone: going from {A, B} to {B, C}, A leaves, C arrives and B
    // gets no calls.
    for (auto& vc : old)
        if (std::find(controllers.begin(), controllers.end(), vc) == controllers.end()) leaving.push_back(vc);
    for (auto& vc : controllers)
        if (std::find(old.begin(), old.end(), vc) == old.end()) arriving.push_back(vc);

    for (auto& vc : arriving) {
        if (vc->parent().get() != this) addChild(vc);
        if (isViewLoaded()) {
            vc->view()->setFrame(view()->bounds());
            view()->addSubview(vc->view());
            detail::fillContainer(vc->view(), view());
        }
    }
    pages_ = std::move(controllers);
    if (visible) {
        for (auto& vc : arriving) vc->beginAppearanceTransition(true, animated);
        for (auto& vc : leaving) vc->beginAppearanceTransition(false, animated);
    }
    // The closure owns the leaving and arriving pages, so they outlive the delay, but does nothing
    // once the controller is gone.
    auto finish = [weak = std::weak_ptr<ViewController>(shared_from_this()), leaving, arriving, visible, done = std::move(done)] {
        auto self = std::static_pointer_cast<PageViewController>(weak.lock());
        if (!self) return;
        for (auto& vc : leaving) {
            if (vc->viewIfLoaded()) vc->viewIfLoaded()->removeFromSuperview();
            if (visible) vc->endAppearanceTransition();
            vc->willMoveToParent(nullptr);
            vc->removeFromParent();
        }
        for (auto& vc : arriving) {
            if (visible) vc->endAppearanceTransition();
            vc->didMoveToParent(self.get());
        }
        // Cleared before the callback so that a swipe started from it is not refused.
        self->transitioning_ = false;
        if (done) done(true);
    };
    if (animated) {
        transitioning_ = true;
        dispatch::Queue::main()->asyncAfter(transitionDuration, std::move(finish));
    } else {
        finish();
    }
}

} // namespace ui
