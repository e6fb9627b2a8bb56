#pragma once
// A hot stream that sends what it receives to the observers subscribed at the
// time. Copies share one subject. Safe to feed from any thread.
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/detail/SubjectCore.hpp"

namespace rx {

template <class T>
class PublishSubject {
public:
    using Element = T;
    PublishSubject() : core_(std::make_shared<detail::SubjectCore<T>>(0, false)) {}

    void onNext(const T& value) const { core_->onNext(value); }
    void onError(const fnd::Error& error) const { core_->onError(error); }
    void onCompleted() const { core_->onCompleted(); }
    bool hasObservers() const { return core_->hasObservers(); }

    Observable<T> asObservable() const {
        auto core = core_;
        return Observable<T>::create([core](const Observer<T>& o) { return core->subscribe(o); });
    }
    operator Observable<T>() const { return asObservable(); }
    Observer<T> asObserver() const {
        auto core = core_;
        return Observer<T>::make([core](const T& v) { core->onNext(v); },
                                 [core](const fnd::Error& e) { core->onError(e); }, [core] { core->onCompleted(); });
    }
    template <class... A>
    Disposable subscribe(A&&... args) const {
        return asObservable().subscribe(std::forward<A>(args)...);
    }

private:
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace rx
