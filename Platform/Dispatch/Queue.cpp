/*
 * Routes submitted work by queue kind: main items go to the main loop, concurrent items straight
 * to the thread pool, and serial items into the queue's own list, which one pool task at a time
 * drains. In test mode the public calls go to the lanes instead. Delayed work passes through a
 * deadline list, and sync either runs inline or submits an item and blocks until it has run.
 */
#include <condition_variable>
#include <mutex>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Dispatch/detail/CurrentQueue.hpp"
#include "Platform/Dispatch/detail/DeadlineScheduler.hpp"
#include "Platform/Dispatch/detail/Lanes.hpp"
#include "Platform/Dispatch/detail/MainLoop.hpp"
#include "Platform/Dispatch/detail/QueueImpl.hpp"
#include "Platform/Dispatch/detail/ThreadPool.hpp"

namespace dispatch {

namespace {

// A serial queue drains at most this many items per pool task before letting
// other pool work in.
constexpr int serialBatch = 16;

QueuePtr makeQueue(std::string label, Queue::Kind kind, QoS qos) {
    return std::make_shared<Queue>(std::make_unique<Queue::Impl>(std::move(label), kind, qos));
}

const char* qosName(QoS qos) {
    switch (qos) {
    case QoS::background: return "background";
    case QoS::utility: return "utility";
    case QoS::defaultQoS: return "default";
    case QoS::userInitiated: return "user-initiated";
    case QoS::userInteractive: return "user-interactive";
    }
    return "default";
}

// Runs one batch of a serial queue's items. The draining flag stays true from the first submission
// until the list is found empty, so no two pool tasks drain the same queue and items keep their
// order.
void drainSerial(const QueuePtr& queue) {
    Queue::Impl& impl = queue->impl();
    for (int n = 0; n < serialBatch; ++n) {
        Work work;
        {
            std::lock_guard<std::mutex> lock(impl.mutex);
            if (impl.pending.empty()) {
                // Cleared under the mutex that enqueueNow holds to push: a new item is either seen
                // by this drain or finds the flag false and schedules another.
                impl.draining = false;
                return;
            }
            work = std::move(impl.pending.front());
            impl.pending.pop_front();
        }
        // Runs with the mutex released, so the item may submit more work to its own queue.
        detail::CurrentQueue::run(queue.get(), work);
    }
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        if (impl.pending.empty()) {
            impl.draining = false;
            return;
        }
    }
    // The flag is still true here, so submitters do not start a second drain meanwhile. With 20
    // items waiting, this task runs 16 and the next one the remaining 4.
    detail::ThreadPool::shared().submit(impl.qos, [queue] { drainSerial(queue); });
}

} // namespace

namespace detail {

void enqueueNow(const QueuePtr& queue, Work work) {
    Queue::Impl& impl = queue->impl();
    switch (impl.kind) {
    case Queue::Kind::main:
        // The loop marks the main queue current while it runs the item.
        MainLoop::shared().enqueue(std::move(work));
        return;
    case Queue::Kind::concurrent:
        ThreadPool::shared().submit(impl.qos,
                                    [queue, work = std::move(work)]() mutable { CurrentQueue::run(queue.get(), work); });
        return;
    case Queue::Kind::serial: {
        bool schedule = false;
        {
            std::lock_guard<std::mutex> lock(impl.mutex);
            impl.pending.push_back(std::move(work));
            // Only the push that finds no drain under way schedules one; later items are picked up
            // by the drain already pending.
            if (!impl.draining) {
                impl.draining = true;
                schedule = true;
            }
        }
        if (schedule) ThreadPool::shared().submit(impl.qos, [queue] { drainSerial(queue); });
        return;
    }
    }
}

void submitAt(const QueuePtr& queue, double deadline, Work work) {
    if (!work) return;
    if (TestMode::isEnabled()) {
        Lanes::shared().submitAt(queue, deadline, std::move(work));
    } else {
        DeadlineScheduler::shared().schedule(deadline, queue, std::move(work));
    }
}

} // namespace detail

Queue::Queue(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Queue::~Queue() = default;

QueuePtr Queue::main() {
    // The pointer is never deleted, so the main queue stays usable while static objects are
    // destroyed at exit.
    static QueuePtr* queue = new QueuePtr(makeQueue("drovo.main", Kind::main, QoS::userInteractive));
    return *queue;
}

QueuePtr Queue::global(QoS qos) {
    static QueuePtr* queues = [] {
        auto* made = new QueuePtr[5];
        for (int q = 0; q < 5; ++q) {
            // The index is the enum's value, so the array order must follow the declaration order
            // of QoS, and its size the number of levels.
            auto level = static_cast<QoS>(q);
            made[q] = makeQueue(std::string("drovo.global.") + qosName(level), Kind::concurrent, level);
        }
        return made;
    }();
    int index = static_cast<int>(qos);
    // A value cast from outside the enum falls back to the default level instead of reading past
    // the array.
    if (index < 0 || index > 4) index = static_cast<int>(QoS::defaultQoS);
    return queues[index];
}

QueuePtr Queue::makeSerial(std::string label, QoS qos) { return makeQueue(std::move(label), Kind::serial, qos); }

QueuePtr Queue::makeConcurrent(std::string label, QoS qos) { return makeQueue(std::move(label), Kind::concurrent, qos); }

void Queue::async(Work work) {
    if (!work) return;
    if (TestMode::isEnabled()) {
        detail::Lanes::shared().submit(shared_from_this(), std::move(work));
    } else {
        detail::enqueueNow(shared_from_this(), std::move(work));
    }
}

void Queue::asyncAfter(double delaySeconds, Work work) {
    if (!work) return;
    // Every delayed item goes through the deadline list, even a zero delay, so
    // deadline order holds across all of them.
    double delay = delaySeconds > 0 ? delaySeconds : 0;
    detail::submitAt(shared_from_this(), Clock::uptime() + delay, std::move(work));
}

void Queue::sync(Work work) {
    if (!work) return;
    if (TestMode::isEnabled()) {
        detail::Lanes::shared().runInline(shared_from_this(), work);
        return;
    }
    // Waiting here for an item on the same serial queue would never end, as that item could start
    // only after this one returns.
    if (isCurrent()) {
        detail::CurrentQueue::run(this, work);
        return;
    }
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    // The item refers to locals of this call, which stay alive because the call does not return
    // before done is set.
    detail::enqueueNow(shared_from_this(), [&] {
        work();
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        // Notifying under the lock keeps the waiter from returning, and destroying the condition
        // variable, before the notify is finished.
        finished.notify_one();
    });
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait(lock, [&] { return done; });
}

bool Queue::isCurrent() const {
    Queue* current = detail::CurrentQueue::get();
    if (current == this) return true;
    // With no work marked as running, the main thread counts as being on the main queue; any other
    // thread is on none.
    return current == nullptr && impl_->kind == Kind::main && isMainThread();
}

QueuePtr Queue::current() {
    // The current queue is kept as a raw pointer; shared_from_this works because makeQueue creates
    // queues under a shared_ptr.
    if (Queue* queue = detail::CurrentQueue::get()) return queue->shared_from_this();
    if (isMainThread()) return main();
    return nullptr;
}

bool Queue::isMainThread() {
    if (TestMode::isEnabled()) return detail::Lanes::shared().isTestThread();
    return detail::MainLoop::shared().isMainThread();
}

const std::string& Queue::label() const { return impl_->label; }

Queue::Kind Queue::kind() const { return impl_->kind; }

QoS Queue::qos() const { return impl_->qos; }

} // namespace dispatch
