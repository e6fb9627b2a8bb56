#pragma once
// A behaviour subject that never ends: a current value, readable and settable,
// delivered first to every new subscriber. Copies share one relay. accept is
// safe from any thread; a value accepted from inside an observer is delivered
// after the current one, in order, and value() always reads the latest accepted.
#include "Platform/Rx/detail/SubjectHandle.hpp"

namespace rx {

template <class T>
class BehaviorRelay : public detail::SubjectHandle<T, false> {
public:
    explicit BehaviorRelay(T initial) : detail::SubjectHandle<T, false>(1, false) { this->core_->setInitial(std::move(initial)); }

    T value() const { return this->core_->latest(); }
    void setValue(const T& value) const { this->accept(value); }
};

} // namespace rx
