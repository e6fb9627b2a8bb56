#pragma once
// The public face shared by subjects and relays: a cheap copyable handle on
// one SubjectCore, which does all the delivery work. Subjects (Ends) take
// values, errors and completion; relays only accept values and never end, so
// their observer side drops terminal events.
#include <cstddef>
#include <memory>
#include <utility>

#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/detail/SubjectCore.hpp"

namespace rx::detail {

template <class T, bool Ends>
class SubjectHandle {
public:
    using Element = T;

    void onNext(const T& value) const requires Ends { core_->onNext(value); }
    void onError(const fnd::Error& error) const requires Ends { core_->onError(error); }
    void onCompleted() const requires Ends { core_->onCompleted(); }
    void accept(const T& value) const requires(!Ends) { core_->onNext(value); }

    bool hasObservers() const { return core_->hasObservers(); }

    Observable<T> asObservable() const {
        auto core = core_;
        return Observable<T>::create([core](const Observer<T>& o) { return core->subscribe(o); });
    }
    operator Observable<T>() const { return asObservable(); }
    // Binding target; a relay's drops errors and completion.
    Observer<T> asObserver() const {
        auto core = core_;
        if constexpr (Ends) {
            return Observer<T>::make([core](const T& v) { core->onNext(v); }, [core](const fnd::Error& e) { core->onError(e); },
                                     [core] { core->onCompleted(); });
        } else {
            return Observer<T>::make([core](const T& v) { core->onNext(v); }, [](const fnd::Error&) {}, [] {});
        }
    }
    template <class... A>
    Disposable subscribe(A&&... args) const {
        return asObservable().subscribe(std::forward<A>(args)...);
    }

protected:
    // bufferSize and replayAfterStop as for SubjectCore.
    SubjectHandle(std::size_t bufferSize, bool replayAfterStop) : core_(SubjectCore<T>::make(bufferSize, replayAfterStop)) {}

    std::shared_ptr<SubjectCore<T>> core_;
};

} // namespace rx::detail
