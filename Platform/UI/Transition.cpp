/*
 * Builds navigation changes as values: a kind, the controllers shown, and a closure that carries
 * the change out on a root controller supplied later. The factories only capture their arguments;
 * nothing moves until perform hands a root and a completion to the closure. Stack changes find
 * their navigation controller through navigationOf and report through afterNavigation, while
 * present and dismiss pass the completion on to the controller. The multiple kind chains other
 * transitions by their completions, so each closure has to see that its completion is run.
 */
#include "Platform/UI/Transition.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

namespace {
// The root itself if it is a navigation controller, otherwise the one it sits in. Null tells the
// callers to skip the stack change, and they still complete.
std::shared_ptr<NavigationController> navigationOf(const std::shared_ptr<ViewController>& root) {
    if (auto nav = std::dynamic_pointer_cast<NavigationController>(root)) return nav;
    return root ? root->navigationController() : nullptr;
}
// Navigation operations complete with their transition: animated ones on the clock.
void afterNavigation(bool animated, Transition::Completion completion) {
    if (!completion) return;
    // With animations switched off, even an animated request completes at once, inside perform.
    // Otherwise the completion waits on a timer of the fixed duration, not on a signal from the
    // controller.
    if (animated && View::areAnimationsEnabled())
        dispatch::Queue::main()->asyncAfter(NavigationController::transitionDuration, std::move(completion));
    else completion();
}
} // namespace

Transition Transition::none() {
    return {Kind::none, {}, [](const std::shared_ptr<ViewController>&, Completion c) {
                if (c) c();
            }};
}

Transition Transition::push(std::shared_ptr<ViewController> controller, bool animated) {
    // The controller is needed both in the list and in the closure, so it is copied before the
    // parameter is moved from.
    auto vc = controller;
    return {Kind::push, {std::move(controller)}, [vc, animated](const std::shared_ptr<ViewController>& root, Completion c) {
                if (auto nav = navigationOf(root)) nav->pushViewController(vc, animated);
                afterNavigation(animated, std::move(c));
            }};
}

Transition Transition::pop(bool animated) {
    return {Kind::pop, {}, [animated](const std::shared_ptr<ViewController>& root, Completion c) {
                if (auto nav = navigationOf(root)) nav->popViewController(animated);
                afterNavigation(animated, std::move(c));
            }};
}

Transition Transition::popToRoot(bool animated) {
    return {Kind::popToRoot, {}, [animated](const std::shared_ptr<ViewController>& root, Completion c) {
                if (auto nav = navigationOf(root)) nav->popToRootViewController(animated);
                afterNavigation(animated, std::move(c));
            }};
}

Transition Transition::present(std::shared_ptr<ViewController> controller, bool animated) {
    auto vc = controller;
    return {Kind::present, {std::move(controller)}, [vc, animated](const std::shared_ptr<ViewController>& root, Completion c) {
                // From the top of whatever the root already presents.
                auto from = root;
                while (from->presentedViewController()) from = from->presentedViewController();
                // The completion belongs to present here; calling afterNavigation as well would
                // run it twice.
                from->present(vc, animated, std::move(c));
            }};
}

Transition Transition::dismiss(bool animated) {
    return {Kind::dismiss, {}, [animated](const std::shared_ptr<ViewController>& root, Completion c) {
                auto top = root;
                while (top->presentedViewController()) top = top->presentedViewController();
                // Nothing is presented over the root, so dismiss is not sent to it: a root that is
                // itself presented elsewhere stays.
                if (top == root) {
                    if (c) c();
                    return;
                }
                top->dismiss(animated, std::move(c));
            }};
}

Transition Transition::set(std::vector<std::shared_ptr<ViewController>> controllers, bool animated) {
    auto list = controllers;
    return {Kind::set, std::move(controllers), [list, animated](const std::shared_ptr<ViewController>& root, Completion c) {
                // The tab bar is tested first; otherwise navigationOf could find a navigation
                // controller around it and replace that stack instead.
                if (auto tabs = std::dynamic_pointer_cast<TabBarController>(root)) tabs->setViewControllers(list, animated);
                else if (auto nav = navigationOf(root)) nav->setViewControllers(list, animated);
                afterNavigation(animated, std::move(c));
            }};
}

Transition Transition::setWindowRoot(std::shared_ptr<Window> window, std::shared_ptr<ViewController> controller) {
    auto vc = controller;
    // Weak, so a stored transition does not keep its window alive. If the window is gone by then,
    // only the completion runs.
    std::weak_ptr<Window> weak = window;
    return {Kind::set, {std::move(controller)}, [weak, vc](const std::shared_ptr<ViewController>&, Completion c) {
                if (auto w = weak.lock()) w->setRootViewController(vc);
                if (c) c();
            }};
}

Transition Transition::multiple(std::vector<Transition> transitions) {
    // Gathered before the move below empties the list: push(a) followed by set({b, c}) gives a, b,
    // c.
    std::vector<std::shared_ptr<ViewController>> shown;
    for (auto& t : transitions) shown.insert(shown.end(), t.controllers_.begin(), t.controllers_.end());
    auto list = std::make_shared<std::vector<Transition>>(std::move(transitions));
    return {Kind::multiple, std::move(shown), [list](const std::shared_ptr<ViewController>& root, Completion c) {
                // Each step starts when the previous one has completed.
                auto step = std::make_shared<std::function<void(std::size_t)>>();
                // The function holds itself only weakly; a strong reference would be a cycle that
                // is never freed.
                std::weak_ptr<std::function<void(std::size_t)>> weakStep = step;
                *step = [list, root, c, weakStep](std::size_t i) {
                    // An empty list ends here at once, since 0 == size.
                    if (i == list->size()) {
                        if (c) c();
                        return;
                    }
                    // The strong reference travels in the running step's completion and keeps the
                    // chain alive until then. With two steps, step(0) leads to step(1), then
                    // step(2) equals the size and runs the caller's completion.
                    auto next = weakStep.lock();
                    (*list)[i].perform(root, [next, i] {
                        if (next) (*next)(i + 1);
                    });
                };
                (*step)(0);
            }};
}

// The present and dismiss closures dereference the root untested, so a null root is stopped here
// and goes straight to the completion.
void Transition::perform(const std::shared_ptr<ViewController>& root, Completion completion) const {
    if (perform_ && root) perform_(root, std::move(completion));
    else if (completion) completion();
}

} // namespace ui
