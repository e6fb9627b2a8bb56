#pragma once
// A hot stream with a current value, sent first to every new observer.
// After an error or completion a new observer receives only that event.
// Copies share one subject. Safe to feed from any thread.
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/detail/SubjectHandle.hpp"

namespace rx {

template <class T>
class BehaviorSubject : public detail::SubjectHandle<T, true> {
public:
    explicit BehaviorSubject(T initial) : detail::SubjectHandle<T, true>(1, false) {
        this->core_->setInitial(std::move(initial));
    }

    // The current value, or the error that ended the subject.
    fnd::Result<T> value() const {
        if (auto e = this->core_->error()) return fnd::Result<T>::failure(*e);
        return fnd::Result<T>::success(this->core_->latest());
    }
};

} // namespace rx
