/*
 * Merges and defers notifications before handing them to a centre. The immediate path posts on the
 * calling thread; the later styles append to a waiting list that one scheduled work item drains.
 * Both paths share one state block guarded by its mutex, and that mutex is released before the
 * centre is called, so observers can enqueue again from inside a delivery.
 */
#include "Platform/Foundation/NotificationQueue.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace fnd {

namespace {

bool matches(const Notification& a, const Notification& b, unsigned mask) {
    if ((mask & (NotificationQueue::onName | NotificationQueue::onSender)) == 0) return false;
    if ((mask & NotificationQueue::onName) && a.name != b.name) return false;
    // Notifications carry no sender: the sender criterion always holds.
    return true;
}

} // namespace

// Held through shared_ptr so that a running flush keeps it alive even if its NotificationQueue is
// destroyed meanwhile. The centre is a plain pointer and is not owned.
struct NotificationQueue::State {
    NotificationCenter* center;
    dispatch::QueuePtr queue;
    mutable std::mutex mutex;
    struct Waiting {
        Notification notification;
        unsigned mask;
    };
    std::deque<Waiting> waiting;
    struct Posting {
        std::uint64_t id;
        Notification notification;
    };
    std::vector<Posting> posting; // being posted now, on any thread
    // Ids tell apart postings whose notifications are equal, which can overlap when the mask is
    // none.
    std::uint64_t nextPostingId = 0;
    bool flushScheduled = false;

    // Takes one notification per turn, so those enqueued during a post are delivered by the same
    // run. The flag is cleared under the lock that saw the list empty: a concurrent enqueue either
    // gets its item in before that check or finds the flag false and schedules a new flush.
    static void flush(const std::shared_ptr<State>& state) {
        for (;;) {
            Notification next;
            {
                std::lock_guard<std::mutex> lock(state->mutex);
                if (state->waiting.empty()) {
                    state->flushScheduled = false;
                    return;
                }
                next = std::move(state->waiting.front().notification);
                state->waiting.pop_front();
            }
            state->center->post(next);
        }
    }
};

NotificationQueue::NotificationQueue(NotificationCenter& center, dispatch::QueuePtr queue) : state_(std::make_shared<State>()) {
    state_->center = &center;
    state_->queue = queue ? std::move(queue) : dispatch::Queue::main();
}

NotificationQueue::~NotificationQueue() = default;

NotificationQueue& NotificationQueue::defaultQueue() {
    // Allocated and never deleted, so it stays usable while other static objects are being
    // destroyed.
    static NotificationQueue* queue = new NotificationQueue(NotificationCenter::defaultCenter());
    return *queue;
}

void NotificationQueue::enqueue(Notification notification, PostingStyle style, unsigned coalesceMask) {
    State& state = *state_;
    if (style == PostingStyle::now) {
        std::vector<State::Waiting> dropped; // released outside the lock
        std::uint64_t id = 0;
        {
            std::lock_guard<std::mutex> lock(state.mutex);
            auto& waiting = state.waiting;
            for (auto it = waiting.begin(); it != waiting.end();) {
                if (matches(it->notification, notification, coalesceMask)) {
                    dropped.push_back(std::move(*it));
                    it = waiting.erase(it);
                } else {
                    ++it;
                }
            }
            // Runs after the waiting matches were removed, so those are gone even when the new
            // notification is dropped here.
            for (const auto& posting : state.posting) {
                if (matches(posting.notification, notification, coalesceMask)) return;
            }
            id = state.nextPostingId++;
            state.posting.push_back(State::Posting{id, notification});
        }
        // A destructor does the removal so the entry also goes away when post throws. It searches
        // by id because other threads may have shifted the vector since.
        struct Done {
            State& state;
            std::uint64_t id;
            ~Done() {
                std::lock_guard<std::mutex> lock(state.mutex);
                auto it = std::find_if(state.posting.begin(), state.posting.end(),
                                       [this](const State::Posting& entry) { return entry.id == id; });
                if (it != state.posting.end()) state.posting.erase(it);
            }
        } done{state, id};
        state.center->post(notification);
        return;
    }

    bool schedule = false;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        for (const auto& waiting : state.waiting) {
            if (matches(waiting.notification, notification, coalesceMask)) return;
        }
        state.waiting.push_back(State::Waiting{std::move(notification), coalesceMask});
        if (!state.flushScheduled) {
            state.flushScheduled = true;
            schedule = true;
        }
    }
    if (schedule) {
        // The work item holds only a weak reference: if the queue is gone by the time it runs, it
        // posts nothing.
        std::weak_ptr<State> weak = state_;
        state.queue->async([weak] {
            if (auto alive = weak.lock()) State::flush(alive);
        });
    }
}

} // namespace fnd
