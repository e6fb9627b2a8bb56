#pragma once
// What triggering a route does to a coordinator's root controller: push, pop,
// pop to root, present, dismiss, set root (the stack, the tabs or a window's
// root), several of these in order, or nothing.
#include <functional>
#include <memory>
#include <vector>

#include "UIExport.hpp"

namespace ui {

class ViewController;
class Window;

class UI_EXPORT Transition {
public:
    enum class Kind { none, push, pop, popToRoot, present, dismiss, set, multiple };
    using Completion = std::function<void()>;
    using Perform = std::function<void(const std::shared_ptr<ViewController>& root, Completion completion)>;

    static Transition none();
    static Transition push(std::shared_ptr<ViewController> controller, bool animated = true);
    static Transition pop(bool animated = true);
    static Transition popToRoot(bool animated = true);
    static Transition present(std::shared_ptr<ViewController> controller, bool animated = true);
    static Transition dismiss(bool animated = true);
    // A navigation root gets this stack; a tab bar root these tabs.
    static Transition set(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);
    // The window's root controller becomes `controller`.
    static Transition setWindowRoot(std::shared_ptr<Window> window, std::shared_ptr<ViewController> controller);
    static Transition multiple(std::vector<Transition> transitions);

    Kind kind() const { return kind_; }
    // The controllers it shows (for push, present and set).
    const std::vector<std::shared_ptr<ViewController>>& controllers() const { return controllers_; }
    void perform(const std::shared_ptr<ViewController>& root, Completion completion) const;

private:
    Transition(Kind kind, std::vector<std::shared_ptr<ViewController>> controllers, Perform perform)
        : kind_(kind), controllers_(std::move(controllers)), perform_(std::move(perform)) {}
    Kind kind_;
    std::vector<std::shared_ptr<ViewController>> controllers_;
    Perform perform_;
};

} // namespace ui
