/*
 * Holds delayed work in a map ordered by deadline and hands it to its queue once due. Callers of
 * schedule add entries under the mutex, and one detached thread sleeps until the earliest deadline
 * or a notification. That thread only passes work on through enqueueNow.
 */
#include "Platform/Dispatch/detail/DeadlineScheduler.hpp"

#include <chrono>
#include <thread>
#include <vector>

#include "Platform/Dispatch/detail/QueueImpl.hpp"

namespace dispatch::detail {

namespace {

std::chrono::steady_clock::time_point toTimePoint(double uptime) {
    // Uptime readings are steady_clock seconds (see Clock).
    constexpr double limit = 1e9; // far beyond any real wait, and no overflow
    // NaN fails the comparison and so becomes the limit too.
    double clamped = uptime < limit ? uptime : limit;
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(clamped)));
}

} // namespace

DeadlineScheduler& DeadlineScheduler::shared() {
    // Never destroyed: its thread may still be waiting while the process exits.
    static DeadlineScheduler* scheduler = new DeadlineScheduler();
    return *scheduler;
}

void DeadlineScheduler::schedule(double deadline, QueuePtr queue, Work work) {
    bool earliest;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!started_) {
            started_ = true;
            // The new thread blocks on the mutex held here, so it first looks at the map after the
            // entry below is in.
            std::thread([this] { run(); }).detach();
        }
        auto it = entries_.emplace(std::make_pair(deadline, nextSequence_++), Entry{std::move(queue), std::move(work)}).first;
        earliest = it == entries_.begin();
    }
    // A later deadline needs no wake-up: the thread already wakes for an earlier one and then
    // reads the map again.
    if (earliest) changed_.notify_one();
}

void DeadlineScheduler::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (entries_.empty()) {
            changed_.wait(lock);
            continue;
        }
        double now = Clock::uptime();
        if (entries_.begin()->first.first > now) {
            changed_.wait_until(lock, toTimePoint(entries_.begin()->first.first));
            continue;
        }
        // Hand over everything due, in order, outside the lock.
        std::vector<Entry> due;
        while (!entries_.empty() && entries_.begin()->first.first <= now) {
            due.push_back(std::move(entries_.begin()->second));
            entries_.erase(entries_.begin());
        }
        lock.unlock();
        for (auto& entry : due) enqueueNow(entry.queue, std::move(entry.work));
        // Destroys what is left of the entries before the lock is taken again, so queue references
        // are not released under it.
        due.clear();
        lock.lock();
    }
}

} // namespace dispatch::detail
