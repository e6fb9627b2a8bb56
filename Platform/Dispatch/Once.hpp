#pragma once
// Once-only initialisation: the first caller runs the body, concurrent callers
// wait for it to finish, later callers return at once.
#include <atomic>
#include <mutex>
#include <utility>

namespace dispatch {

class Once {
public:
    Once() = default;
    Once(const Once&) = delete;
    Once& operator=(const Once&) = delete;

    template <typename Body>
    void call(Body&& body) {
        std::call_once(flag_, [&] {
            std::forward<Body>(body)();
            done_.store(true, std::memory_order_release);
        });
    }
    bool isDone() const { return done_.load(std::memory_order_acquire); }

private:
    std::once_flag flag_;
    std::atomic<bool> done_{false};
};

} // namespace dispatch
