#pragma once
// A hot stream that replays up to bufferSize of its latest values to every new
// observer, then its terminal event if it has ended. Copies share one subject.
#include <limits>

#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/detail/SubjectCore.hpp"

namespace rx {

template <class T>
class ReplaySubject {
public:
    using Element = T;
    static ReplaySubject create(std::size_t bufferSize) { return ReplaySubject(bufferSize); }
    static ReplaySubject createUnbounded() { return ReplaySubject(std::numeric_limits<std::size_t>::max()); }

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
    explicit ReplaySubject(std::size_t bufferSize)
        : core_(std::make_shared<detail::SubjectCore<T>>(bufferSize, true)) {}
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace rx
