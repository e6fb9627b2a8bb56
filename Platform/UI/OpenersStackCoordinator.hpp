#pragma once
// A coordinator started on a stack that belongs to its opener. Its screens on
// that stack hold it through strong routers, so it refers to the stack weakly:
// held strongly, stack, screens and coordinator would keep one another (and
// the opener's screens) alive once the opener lets the stack go. A route after
// the stack has gone does nothing and still completes.
#include <functional>
#include <memory>
#include <optional>

#include "Platform/UI/Coordinator.hpp"

namespace ui {

template <class Route>
class OpenersStackCoordinator : public Coordinator<Route> {
public:
    explicit OpenersStackCoordinator(const std::shared_ptr<ViewController>& root,
                                     std::optional<Route> initialRoute = std::nullopt)
        : Coordinator<Route>(nullptr, std::move(initialRoute)), root_(root) {}

    void trigger(Route route, std::function<void()> completion = {}) override {
        auto self = this->shared_from_this(); // a route may end the last owner
        auto root = rootViewController();
        if (!root) {
            if (completion) completion();
            return;
        }
        this->prepareTransition(std::move(route)).perform(root, std::move(completion));
    }
    std::shared_ptr<ViewController> viewController() const override { return rootViewController(); }
    std::shared_ptr<ViewController> rootViewController() const { return root_.lock(); }

private:
    std::weak_ptr<ViewController> root_;
};

} // namespace ui
