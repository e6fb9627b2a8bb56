#pragma once
// A value of any type shared between threads, every access under one lock.
#include <utility>

#include "Platform/Dispatch/Lock.hpp"

namespace dispatch {

template <typename T>
class Atomic {
public:
    Atomic() = default;
    explicit Atomic(T value) : value_(std::move(value)) {}
    Atomic(const Atomic&) = delete;
    Atomic& operator=(const Atomic&) = delete;

    // A copy of the current value.
    T load() const {
        return lock_.withLock([&]() -> T { return value_; });
    }
    void store(T value) {
        lock_.withLock([&] { value_ = std::move(value); });
    }
    // Replaces the value, answering the previous one.
    T exchange(T value) {
        return lock_.withLock([&]() -> T {
            T previous = std::move(value_);
            value_ = std::move(value);
            return previous;
        });
    }
    // Read-modify-write in one step: `change` receives the value by reference
    // and its result is answered. Keep it short: it runs under the lock.
    template <typename Change>
    decltype(auto) modify(Change&& change) {
        return lock_.withLock([&]() -> decltype(auto) { return std::forward<Change>(change)(value_); });
    }

    // A look at the value under the lock, without copying it: `inspect`
    // receives it by const reference and its result is answered.
    template <typename Inspect>
    decltype(auto) read(Inspect&& inspect) const {
        return lock_.withLock([&]() -> decltype(auto) { return std::forward<Inspect>(inspect)(std::as_const(value_)); });
    }

private:
    mutable Lock lock_;
    T value_{};
};

} // namespace dispatch
