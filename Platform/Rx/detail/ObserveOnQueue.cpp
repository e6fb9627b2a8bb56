/*
 * Moves events onto a scheduler while keeping their order, with errors and completion waiting
 * behind earlier values. Pushing appends an event and schedules a drain task only if none is
 * outstanding.
 */
#include "Platform/Rx/detail/ObserveOnQueue.hpp"

namespace rx::detail {

AnyValue::~AnyValue() = default;

ObserveOnQueue::ObserveOnQueue(SchedulerPtr scheduler) : scheduler_(std::move(scheduler)) {}

ObserveOnQueue::~ObserveOnQueue() = default;

void ObserveOnQueue::pushNext(std::unique_ptr<AnyValue> value) { push(Event{Kind::next, std::move(value), {}}); }
void ObserveOnQueue::pushError(const fnd::Error& error) { push(Event{Kind::error, nullptr, error}); }
void ObserveOnQueue::pushCompleted() { push(Event{Kind::completed, nullptr, {}}); }

void ObserveOnQueue::push(Event event) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(event));
        if (scheduled_) return;
        scheduled_ = true;
    }
    // The task holds the queue strongly, so it outlives its last outside owner until drained; this
    // requires ownership by a shared_ptr.
    auto self = shared_from_this();
    scheduler_->schedule([self] { self->drain(); });
}

void ObserveOnQueue::drain() {
    for (;;) {
        Event event;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) {
                // Cleared under the same lock as the empty check; otherwise an event pushed in
                // between would find scheduled_ set and stay undelivered.
                scheduled_ = false;
                return;
            }
            event = std::move(queue_.front());
            queue_.pop_front();
        }
        switch (event.kind) {
        case Kind::next: deliverNext(*event.value); break;
        case Kind::error: deliverError(event.error); break;
        case Kind::completed: deliverCompleted(); break;
        }
    }
}

} // namespace rx::detail
