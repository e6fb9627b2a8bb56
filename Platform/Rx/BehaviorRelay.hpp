#pragma once
// A behaviour subject that never ends: a current value, readable and settable,
// delivered first to every new subscriber. Copies share one relay. accept is
// safe from any thread; a value accepted from inside an observer is delivered
// after the current one, in order, and value() always reads the latest accepted.
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/detail/SubjectCore.hpp"

namespace rx {

template <class T>
class BehaviorRelay {
public:
    using Element = T;
    explicit BehaviorRelay(T initial) : core_(std::make_shared<detail::SubjectCore<T>>(1, false)) {
        core_->setInitial(std::move(initial));
    }

    void accept(const T& value) const { core_->onNext(value); }
    T value() const { return core_->latest(); }
    void setValue(const T& value) const { accept(value); }
    bool hasObservers() const { return core_->hasObservers(); }

    Observable<T> asObservable() const {
        auto core = core_;
        return Observable<T>::create([core](const Observer<T>& o) { return core->subscribe(o); });
    }
    operator Observable<T>() const { return asObservable(); }
    // Binding target: values are accepted; errors and completion are dropped.
    Observer<T> asObserver() const {
        auto core = core_;
        return Observer<T>::make([core](const T& v) { core->onNext(v); }, [](const fnd::Error&) {}, [] {});
    }
    template <class... A>
    Disposable subscribe(A&&... args) const {
        return asObservable().subscribe(std::forward<A>(args)...);
    }

private:
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace rx
