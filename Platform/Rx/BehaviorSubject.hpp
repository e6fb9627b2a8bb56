#pragma once
// A hot stream with a current value, sent first to every new observer.
// After an error or completion a new observer receives only that event.
// Copies share one subject. Safe to feed from any thread.
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/detail/SubjectCore.hpp"

namespace rx {

template <class T>
class BehaviorSubject {
public:
    using Element = T;
    explicit BehaviorSubject(T initial) : core_(std::make_shared<detail::SubjectCore<T>>(1, false)) {
        core_->setInitial(std::move(initial));
    }

    void onNext(const T& value) const { core_->onNext(value); }
    void onError(const fnd::Error& error) const { core_->onError(error); }
    void onCompleted() const { core_->onCompleted(); }
    bool hasObservers() const { return core_->hasObservers(); }

    // The current value, or the error that ended the subject.
    fnd::Result<T> value() const {
        if (auto e = core_->error()) return fnd::Result<T>::failure(*e);
        return fnd::Result<T>::success(core_->latest());
    }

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
