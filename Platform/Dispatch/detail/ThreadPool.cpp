#include "Platform/Dispatch/detail/ThreadPool.hpp"

#include <chrono>
#include <cstdio>
#include <thread>

namespace dispatch::detail {
namespace {

// About two round trips of a request on the local machine.
constexpr auto spinWindow = std::chrono::microseconds(200);

// A polling worker seen this recently is running, and takes a new item itself.
constexpr auto spinnerFresh = std::chrono::microseconds(20);

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

} // namespace

ThreadPool& ThreadPool::shared() {
    // Never destroyed: workers may still be running while the process exits.
    static ThreadPool* pool = new ThreadPool();
    return *pool;
}

ThreadPool::ThreadPool() {
    unsigned cores = std::thread::hardware_concurrency();
    baseThreads_ = cores < 4 ? 4 : static_cast<int>(cores);
}

void ThreadPool::submit(QoS qos, Work work) {
    std::unique_lock<std::mutex> lock(mutex_);
    queued_[static_cast<std::size_t>(qos)].push_back(std::move(work));
    ++queuedCount_;
    hasWork_.store(true, std::memory_order_release);
    // The polling worker takes the only item itself (it looks again under
    // the lock before it sleeps, so the item cannot be missed), unless it has
    // not looked lately: then it is off its core, and a sleeping worker is
    // woken as without it.
    const bool spinnerRunning =
        spinning_ && nowNs() - spinnerSeen_.load(std::memory_order_relaxed) < std::chrono::nanoseconds(spinnerFresh).count();
    if (spinnerRunning && queuedCount_ == 1) return;
    // A stalled polling worker counts for no idle one.
    const int idle = idle_ - (spinning_ && !spinnerRunning ? 1 : 0);
    if (queuedCount_ > static_cast<std::size_t>(idle) && threads_ < maxThreads) {
        ++threads_;
        lock.unlock();
        try {
            std::thread([this] { workerLoop(); }).detach();
        } catch (const std::system_error& e) {
            std::fprintf(stderr, "dispatch: cannot start a worker thread: %s\n", e.what());
            lock.lock();
            --threads_;
            lock.unlock();
        }
        wake_.notify_one();
        return;
    }
    lock.unlock();
    wake_.notify_one();
}

void ThreadPool::workerLoop() {
    using namespace std::chrono_literals;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (queuedCount_ > 0) {
            Work work;
            for (int q = qosCount - 1; q >= 0; --q) {
                auto& lane = queued_[static_cast<std::size_t>(q)];
                if (!lane.empty()) {
                    work = std::move(lane.front());
                    lane.pop_front();
                    break;
                }
            }
            --queuedCount_;
            if (queuedCount_ == 0) hasWork_.store(false, std::memory_order_relaxed);
            lock.unlock();
            work();
            work = nullptr; // release captures before taking the lock again
            lock.lock();
            continue;
        }
        if (!spinning_) {
            spinning_ = true;
            spinnerSeen_.store(nowNs(), std::memory_order_relaxed);
            ++idle_;
            lock.unlock();
            const auto until = nowNs() + std::chrono::nanoseconds(spinWindow).count();
            for (;;) {
                const auto now = nowNs();
                spinnerSeen_.store(now, std::memory_order_relaxed);
                if (hasWork_.load(std::memory_order_acquire) || now >= until) break;
                relax();
            }
            lock.lock();
            --idle_;
            spinning_ = false;
            if (queuedCount_ > 0) continue;
        }
        ++idle_;
        bool woke = wake_.wait_for(lock, 10s, [this] { return queuedCount_ > 0; });
        --idle_;
        if (!woke && threads_ > baseThreads_) {
            --threads_;
            return;
        }
    }
}

} // namespace dispatch::detail
