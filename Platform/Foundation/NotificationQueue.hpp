#pragma once
// A notification queue in front of a notification centre: posts at once or
// later, merging duplicates.
//
// The rule, exactly:
// - Two notifications match under a coalescing mask when every criterion the
//   mask names holds: `onName` — equal names; `onSender` — equal senders,
//   which always holds since notifications carry no sender. The mask `none`
//   matches nothing.
// - enqueue with PostingStyle::now: first every notification of this queue
//   still waiting (enqueued with a later style) that matches the new one is
//   dropped. Then, if a matching notification is being posted by this queue at
//   this moment (an observer, or another thread, enqueues during that
//   posting), the new one is dropped too. Otherwise it is posted to the centre
//   at once, synchronously on the calling thread, before enqueue returns.
// - enqueue with PostingStyle::asSoonAsPossible or PostingStyle::whenIdle: if
//   a matching notification is already waiting, the new one is dropped (the
//   waiting one keeps its place); otherwise it waits and is posted from a work
//   item on the queue's dispatch queue (the main queue unless given), in
//   enqueue order. There is no idle detection: whenIdle posts with the same
//   turn as asSoonAsPossible.
// - Notifications still waiting when the queue is destroyed are dropped.
// Coalescing works within one queue: two queues never merge each other's
// notifications.
#include <memory>

#include "FoundationExport.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"

namespace fnd {

class FOUNDATION_EXPORT NotificationQueue {
public:
    // Values as the platform numbers them.
    enum class PostingStyle { whenIdle = 1, asSoonAsPossible = 2, now = 3 };
    enum Coalescing : unsigned { none = 0, onName = 1, onSender = 2 };

    // The centre must outlive the queue (the default centre always does).
    explicit NotificationQueue(NotificationCenter& center, dispatch::QueuePtr queue = nullptr);
    ~NotificationQueue();
    NotificationQueue(const NotificationQueue&) = delete;
    NotificationQueue& operator=(const NotificationQueue&) = delete;

    // The process-wide queue bound to the default centre and the main queue.
    static NotificationQueue& defaultQueue();

    void enqueue(Notification notification, PostingStyle style, unsigned coalesceMask = onName | onSender);

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace fnd
