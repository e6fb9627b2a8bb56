#pragma once
// The library's holder of one value shared between threads: every read and
// every write goes through one lock. Internal to the library (the header is
// not part of the exported interface).
//
// It is neither copyable nor movable: the lock lives inside it and must keep
// one address for the holder's whole life.
#include <utility>

#include "Platform/Dispatch/Lock.hpp"

namespace pictoran {

template <class Value>
class Atomic {
public:
    explicit Atomic(Value wrappedValue) : value_(std::move(wrappedValue)) {}
    Atomic(const Atomic&) = delete;
    Atomic& operator=(const Atomic&) = delete;

    // A copy of the whole value as it was at one moment.
    Value wrappedValue() const {
        return lock_.withLock([&]() -> Value { return value_; });
    }

    // Replaces the value. The old one is released after the lock, so nothing
    // its destruction runs can happen under it.
    void setWrappedValue(Value value) {
        Value previous = lock_.withLock([&]() -> Value { return std::exchange(value_, std::move(value)); });
        (void)previous;
    }

    // A change in place holding the lock from the read to the write-back, so
    // two concurrent changes never lose one of the updates. `change` gets the
    // value by reference and its result is answered; it must not call back
    // into code that could take this holder's lock.
    template <class Change>
    decltype(auto) mutate(Change&& change) {
        return lock_.withLock([&]() -> decltype(auto) { return std::forward<Change>(change)(value_); });
    }

private:
    mutable dispatch::Lock lock_;
    Value value_;
};

} // namespace pictoran
