#pragma once
// The seam for bindings to UI objects: an observer that applies each value to
// its target on the main queue (inline when already there). The target is
// held weakly, so a binding does not keep a view alive; once it is gone,
// values are dropped. Bindings take values only: errors are dropped.
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"

namespace rx {

template <class T>
class Binder {
public:
    using Element = T;

    template <class Target, class F>
    Binder(const std::shared_ptr<Target>& target, F binding, SchedulerPtr scheduler = MainScheduler::instance())
        : scheduler_(std::move(scheduler)) {
        std::weak_ptr<Target> weak = target;
        apply_ = [weak, binding = std::move(binding)](const T& value) mutable {
            if (auto t = weak.lock()) binding(*t, value);
        };
    }
    // A binder without a target object.
    explicit Binder(std::function<void(const T&)> binding, SchedulerPtr scheduler = MainScheduler::instance())
        : scheduler_(std::move(scheduler)), apply_(std::move(binding)) {}

    void onNext(const T& value) const {
        auto apply = apply_;
        scheduler_->schedule([apply, value] { apply(value); });
    }

    Observer<T> asObserver() const {
        auto self = *this;
        return Observer<T>::make([self](const T& v) { self.onNext(v); }, [](const fnd::Error&) {}, [] {});
    }

private:
    SchedulerPtr scheduler_;
    std::function<void(const T&)> apply_;
};

} // namespace rx
