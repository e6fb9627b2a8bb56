#pragma once
// One value shared between the main thread and background work, every access
// under one lock: reads hand out copies, writes replace the whole value, and
// an update in place holds the lock for its whole duration, so concurrent
// updates of one holder lose nothing. Keep updates short: nothing else may
// take the same holder's lock meanwhile.
#include <utility>

#include "Platform/Dispatch/Atomic.hpp"

namespace drovo {

template <typename T>
class Atomic {
public:
    explicit Atomic(T wrappedValue = T{}) : value_(std::move(wrappedValue)) {}
    Atomic(const Atomic&) = delete;
    Atomic& operator=(const Atomic&) = delete;

    T get() const { return value_.load(); }
    void set(T value) { value_.store(std::move(value)); }
    // `change` receives the value by reference; its result is answered.
    template <typename Change>
    decltype(auto) modify(Change&& change) {
        return value_.modify(std::forward<Change>(change));
    }
    // A look at the value under the lock, without a copy: `inspect` receives
    // it by const reference and its result is answered.
    template <typename Inspect>
    decltype(auto) read(Inspect&& inspect) const {
        return value_.read(std::forward<Inspect>(inspect));
    }

private:
    dispatch::Atomic<T> value_;
};

} // namespace drovo
