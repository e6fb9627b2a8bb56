#pragma once
// Navigation coordinators over route enumerations. A coordinator owns its root
// controller and turns each route into a Transition that it performs on that
// root. Routers hand a coordinator to the screens: a strong router keeps its
// coordinator alive, a weak one does not (triggering through it after the
// coordinator is gone does nothing).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/Transition.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {

template <class Route>
class Router {
public:
    virtual ~Router() = default;
    virtual void trigger(Route route, std::function<void()> completion = {}) = 0;
    virtual std::shared_ptr<ViewController> viewController() const = 0;
};

template <class Route>
class StrongRouter;
template <class Route>
class WeakRouter;

template <class Route>
class Coordinator : public Router<Route>, public std::enable_shared_from_this<Coordinator<Route>> {
public:
    explicit Coordinator(std::shared_ptr<ViewController> root, std::optional<Route> initialRoute = std::nullopt)
        : root_(std::move(root)), initialRoute_(std::move(initialRoute)) {}

    virtual Transition prepareTransition(Route route) = 0;

    void trigger(Route route, std::function<void()> completion = {}) override {
        auto self = this->shared_from_this(); // a route may end the last owner
        prepareTransition(std::move(route)).perform(root_, std::move(completion));
    }
    // Runs the initial route once, if any (call after the coordinator is owned).
    void start() {
        if (initialRoute_) {
            auto r = *initialRoute_;
            initialRoute_.reset();
            trigger(r);
        }
    }
    std::shared_ptr<ViewController> viewController() const override { return root_; }
    const std::shared_ptr<ViewController>& rootViewController() const { return root_; }

    StrongRouter<Route> strongRouter() { return StrongRouter<Route>(this->shared_from_this()); }
    WeakRouter<Route> weakRouter() { return WeakRouter<Route>(this->shared_from_this()); }

    // Child coordinators are kept alive by their parent.
    template <class Child>
    void addChild(std::shared_ptr<Child> child) {
        children_.push_back(std::move(child));
    }
    void removeChild(const std::shared_ptr<void>& child) { std::erase(children_, child); }
    void removeAllChildren() { children_.clear(); }
    std::size_t childCount() const { return children_.size(); }

private:
    std::shared_ptr<ViewController> root_;
    std::optional<Route> initialRoute_;
    std::vector<std::shared_ptr<void>> children_;
};

template <class Route>
class StrongRouter : public Router<Route> {
public:
    StrongRouter() = default;
    explicit StrongRouter(std::shared_ptr<Router<Route>> router) : router_(std::move(router)) {}
    void trigger(Route route, std::function<void()> completion = {}) override {
        if (router_) router_->trigger(std::move(route), std::move(completion));
    }
    std::shared_ptr<ViewController> viewController() const override { return router_ ? router_->viewController() : nullptr; }
    explicit operator bool() const { return router_ != nullptr; }

private:
    std::shared_ptr<Router<Route>> router_;
};

template <class Route>
class WeakRouter : public Router<Route> {
public:
    WeakRouter() = default;
    explicit WeakRouter(const std::shared_ptr<Router<Route>>& router) : router_(router) {}
    void trigger(Route route, std::function<void()> completion = {}) override {
        if (auto r = router_.lock()) r->trigger(std::move(route), std::move(completion));
    }
    std::shared_ptr<ViewController> viewController() const override {
        auto r = router_.lock();
        return r ? r->viewController() : nullptr;
    }
    bool isAlive() const { return !router_.expired(); }
    StrongRouter<Route> strong() const {
        auto r = router_.lock();
        return r ? StrongRouter<Route>(r) : StrongRouter<Route>();
    }

private:
    std::weak_ptr<Router<Route>> router_;
};

} // namespace ui
