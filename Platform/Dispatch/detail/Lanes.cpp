/*
 * Keeps test mode's work in two places: a ready list in running order and a map of delayed items
 * by deadline and sequence. The clock moves only on request, and advanceToNextDeadline shifts
 * items that fall due to the end of the ready list. runOne then takes them one at a time. One
 * mutex guards lists, clock and lane depths, but is never held while work runs, since work may
 * submit more.
 */
#include "Platform/Dispatch/detail/Lanes.hpp"

#include "Platform/Dispatch/detail/CurrentQueue.hpp"
#include "Platform/Dispatch/detail/MainLoop.hpp"
#include "Platform/Dispatch/detail/QueueImpl.hpp"

namespace dispatch::detail {

namespace {

// Serial lanes (and the main lane) run one item at a time even when the test
// thread drains re-entrantly, e.g. from Group::wait inside a serial item.
bool isExclusive(const Queue& queue) { return queue.kind() != Queue::Kind::concurrent; }

} // namespace

Lanes& Lanes::shared() {
    static Lanes* lanes = new Lanes();
    return *lanes;
}

void Lanes::reset() {
    std::deque<Item> ready;
    std::map<std::pair<double, std::uint64_t>, Item> delayed;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ready.swap(ready_);
        delayed.swap(delayed_);
        nextSequence_ = 0;
        uptime_ = TestMode::startUptime;
        // Wall time is uptime plus this offset, so it reads startWallClock right after a reset.
        wallOffset_ = TestMode::startWallClock - TestMode::startUptime;
        testThread_.store(std::this_thread::get_id());
    }
    // Discarded work is destroyed outside the lock: its captures may submit or
    // touch other dispatch objects when released.
}

void Lanes::submit(QueuePtr queue, Work work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++nextSequence_;
        ready_.push_back(Item{std::move(queue), std::move(work)});
    }
    MainLoop& loop = MainLoop::shared();
    // A main loop with nothing left to run sleeps until woken and would not notice the new item.
    if (loop.isRunning()) loop.wake();
}

void Lanes::submitAt(QueuePtr queue, double deadline, Work work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::uint64_t sequence = nextSequence_++;
        if (deadline <= uptime_) {
            ready_.push_back(Item{std::move(queue), std::move(work)});
        } else {
            delayed_.emplace(std::make_pair(deadline, sequence), Item{std::move(queue), std::move(work)});
        }
    }
    MainLoop& loop = MainLoop::shared();
    if (loop.isRunning()) loop.wake();
}

bool Lanes::runOne() {
    Item item;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Busy serial lanes are passed over, not waited for: if the first item belongs to a serial
        // queue already on the stack and the second to a free one, the second runs and the first
        // keeps its place.
        auto it = ready_.begin();
        while (it != ready_.end() && isExclusive(*it->queue) && it->queue->impl().laneDepth > 0) ++it;
        if (it == ready_.end()) return false;
        item = std::move(*it);
        ready_.erase(it);
        // Raised under the same lock that picked the item, so a nested runOne already sees the
        // lane as busy.
        ++item.queue->impl().laneDepth;
    }
    {
        LaneRelease release{*this, *item.queue};
        CurrentQueue::run(item.queue.get(), item.work);
        // Captures are destroyed while the lane still counts as busy but the lock is free; release
        // runs after this, and item keeps the queue alive until then.
        item.work = nullptr;
    }
    return true;
}

void Lanes::runInline(const QueuePtr& queue, Work& work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++queue->impl().laneDepth;
    }
    LaneRelease release{*this, *queue};
    CurrentQueue::run(queue.get(), work);
}

// Being a destructor, this also frees the lane when work throws. It takes the mutex, so the scope
// must not end while that is held.
Lanes::LaneRelease::~LaneRelease() {
    std::lock_guard<std::mutex> lock(lanes.mutex_);
    --queue.impl().laneDepth;
}

bool Lanes::advanceToNextDeadline(double limit) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (delayed_.empty()) return false;
    double deadline = delayed_.begin()->first.first;
    if (deadline > limit) return false;
    // The deadline can already lie behind the clock if moveClockTo passed it; the clock then stays
    // put and the item is still made ready.
    if (deadline > uptime_) uptime_ = deadline;
    while (!delayed_.empty() && delayed_.begin()->first.first <= uptime_) {
        ready_.push_back(std::move(delayed_.begin()->second));
        delayed_.erase(delayed_.begin());
    }
    return true;
}

void Lanes::moveClockTo(double uptime) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (uptime > uptime_) uptime_ = uptime;
}

double Lanes::uptime() {
    std::lock_guard<std::mutex> lock(mutex_);
    return uptime_;
}

double Lanes::wallClock() {
    std::lock_guard<std::mutex> lock(mutex_);
    return uptime_ + wallOffset_;
}

void Lanes::setWallClock(double secondsSince1970) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the offset changes, so deadlines are unaffected: at uptime 100, setting 1000 stores
    // 900, and five seconds later the wall clock reads 1005.
    wallOffset_ = secondsSince1970 - uptime_;
}

bool Lanes::isTestThread() const { return testThread_.load() == std::this_thread::get_id(); }

std::optional<double> Lanes::nextDeadline() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (delayed_.empty()) return std::nullopt;
    return delayed_.begin()->first.first;
}

// An item being run is in neither list and is not counted.
std::size_t Lanes::pendingCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return ready_.size() + delayed_.size();
}

} // namespace dispatch::detail
