#pragma once
// A plain mutual-exclusion lock with a scoped helper.
#include <mutex>
#include <utility>

namespace dispatch {

class Lock {
public:
    Lock() = default;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    // Runs `body` holding the lock and answers what it answers.
    template <typename Body>
    decltype(auto) withLock(Body&& body) {
        std::lock_guard<std::mutex> guard(mutex_);
        return std::forward<Body>(body)();
    }

    // Standard lockable interface, so std::lock_guard / std::unique_lock work too.
    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }
    bool try_lock() { return mutex_.try_lock(); }

private:
    std::mutex mutex_;
};

} // namespace dispatch
