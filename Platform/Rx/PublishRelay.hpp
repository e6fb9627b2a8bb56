#pragma once
// A publish subject that never ends: it only accepts values. Copies share one
// relay. accept is safe from any thread; a value accepted from inside an
// observer is delivered after the current one, in order.
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/detail/SubjectCore.hpp"

namespace rx {

template <class T>
class PublishRelay {
public:
    using Element = T;
    PublishRelay() : core_(std::make_shared<detail::SubjectCore<T>>(0, false)) {}

    void accept(const T& value) const { core_->onNext(value); }
    bool hasObservers() const { return core_->hasObservers(); }

    Observable<T> asObservable() const {
        auto core = core_;
        return Observable<T>::create([core](const Observer<T>& o) { return core->subscribe(o); });
    }
    operator Observable<T>() const { return asObservable(); }
    // Binding target: values are accepted; errors and completion are dropped
    // (a relay never ends).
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
