/*
 * Gathers replies that arrive on dispatch queues so that a test thread can block until enough are
 * in and then look at copies of them. The callback from handler() records each reply under one
 * mutex, with whether it ran on the expected queue, and signals the condition that waitFor()
 * sleeps on. runMainUntil() is for work that needs the main queue: there the waiting thread has to
 * run that queue itself.
 */
#pragma once
// Waiting for replies delivered on real queues.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Http/DataResponse.hpp"

namespace httptest {

// Collects replies and whether each ran on the expected queue.
class Replies {
public:
    explicit Replies(dispatch::QueuePtr queue) : queue_(std::move(queue)) {}

    // The callback keeps a bare pointer to this object, so the object must outlive every request
    // that was given the callback.
    std::function<void(const http::DataResponse&)> handler() {
        return [this](const http::DataResponse& reply) {
            std::lock_guard lock(mutex_);
            replies_.push_back(reply);
            onQueue_.push_back(queue_->isCurrent());
            cv_.notify_all();
        };
    }

    bool waitFor(std::size_t count, double seconds = 10) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return replies_.size() >= count; });
    }

    std::vector<http::DataResponse> replies() const {
        std::lock_guard lock(mutex_);
        return replies_;
    }
    http::DataResponse first() const {
        std::lock_guard lock(mutex_);
        return replies_.at(0);
    }
    bool allOnQueue() const {
        std::lock_guard lock(mutex_);
        // With no replies yet this gives true, so wait for the expected count first.
        for (bool b : onQueue_)
            if (!b) return false;
        return true;
    }
    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return replies_.size();
    }

private:
    dispatch::QueuePtr queue_;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<http::DataResponse> replies_;
    std::vector<bool> onQueue_;
};

// Runs the main queue on the calling thread until done() or the time-out.
inline bool runMainUntil(const std::function<bool()>& done, double seconds = 10) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Queued anew for each pass: the stop makes runMain() return after about 5 ms, so that
        // done() and the deadline are looked at again.
        dispatch::Queue::main()->asyncAfter(0.005, [] { dispatch::RunLoop::stop(); });
        dispatch::RunLoop::runMain();
    }
    return true;
}

} // namespace httptest
