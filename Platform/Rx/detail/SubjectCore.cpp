/*
 * Delivers a subject's events to its observers one at a time and in order, without holding the
 * mutex during callbacks. A thread must own delivery to send: the owner calls the observers, then
 * drains what their callbacks queued meanwhile. Observers live in a list that is replaced, never
 * edited, so a delivery can walk its snapshot while others attach or leave. Sequence numbers
 * decide which events an observer sees live and which it gets by replay.
 */
#include "Platform/Rx/detail/SubjectCore.hpp"

namespace rx::detail {

SubjectCoreBase::Entry::~Entry() = default;

SubjectCoreBase::SubjectCoreBase(std::size_t bufferSize, bool replayAfterStop)
    : bufferSize_(bufferSize), replayAfterStop_(replayAfterStop), observers_(std::make_shared<List>()) {}

SubjectCoreBase::~SubjectCoreBase() = default;

std::shared_ptr<SubjectCoreBase> SubjectCoreBase::own(SubjectCoreBase* core) { return std::shared_ptr<SubjectCoreBase>(core); }
std::shared_ptr<SubjectCoreBase::Entry> SubjectCoreBase::own(Entry* entry) { return std::shared_ptr<Entry>(entry); }

// Fills the buffer, then overwrites it as a ring with head_ at the oldest value. With size 3,
// values 1 to 4 leave 4, 2, 3 and head_ 1, so replay from head_ reads 2, 3, 4. Size 0 stores
// nothing.
void SubjectCoreBase::storeLocked(const void* value) {
    if (buffer_.size() < bufferSize_) {
        buffer_.push_back(copy(value));
    } else if (bufferSize_ > 0) {
        assign(*buffer_[head_], value);
        head_ = (head_ + 1) % bufferSize_;
    }
}

// The newest value sits just before head_, or at the back while head_ is 0, which also covers a
// partly filled buffer. The buffer must not be empty.
const AnyValue& SubjectCoreBase::latestLocked() const { return head_ == 0 ? *buffer_.back() : *buffer_[head_ - 1]; }

void SubjectCoreBase::sendNext(const void* value) {
    std::unique_lock lock(mutex_);
    const bool owner = enter(lock);
    if (stopped_) {
        if (owner) leave();
        return;
    }
    const std::uint64_t seq = ++seq_;
    storeLocked(value);
    if (!owner) {
        // A nested send only queues, with its own copy, because the caller's value may be gone by
        // the time the outer delivery drains it.
        pending_.push_back(Item{Kind::next, copy(value), {}, seq, nullptr});
        return;
    }
    auto observers = observers_;
    lock.unlock();
    for (const auto& e : *observers) {
        // Skips observers that attached after this value was numbered: one attaching during
        // delivery of number 5 has since 5, and gets that value from the buffer, if at all.
        if (e->since < seq && !e->gone()) e->next(value);
    }
    lock.lock();
    drain(lock);
}

void SubjectCoreBase::onError(const fnd::Error& error) { terminate(Kind::error, error); }
void SubjectCoreBase::onCompleted() { terminate(Kind::completed, {}); }

Disposable SubjectCoreBase::attach(std::shared_ptr<Entry> entry) {
    std::unique_lock lock(mutex_);
    // Only an observer that gets something at once takes part in delivery.
    const bool replays = stopped_ || !buffer_.empty();
    const bool owner = replays && enter(lock);
    // Read under the same lock as the buffer copy and the list change, so no value is both
    // replayed and sent live, or missed between the two.
    entry->since = seq_;
    std::vector<Item> replay;
    if (!stopped_ || replayAfterStop_) {
        const std::size_t n = buffer_.size();
        for (std::size_t i = 0; i < n; ++i) {
            replay.push_back(Item{Kind::next, copy(buffer_[(head_ + i) % n]->get()), {}, 0, entry});
        }
    }
    if (stopped_) {
        replay.push_back(Item{terminal_, nullptr, terminalError_, 0, entry});
    } else {
        auto next = std::make_shared<List>(*observers_);
        next->push_back(entry);
        observers_ = std::move(next);
    }
    if (replays && !owner) {
        // Attached from inside a delivery: the replay joins the queue, targeted at this entry
        // alone, behind events already waiting.
        for (auto& item : replay) pending_.push_back(std::move(item));
    } else if (owner) {
        lock.unlock();
        for (const auto& item : replay) deliver(item, {});
        lock.lock();
        drain(lock);
    }
    if (stopped_) return Disposable();
    std::weak_ptr<SubjectCoreBase> weakCore = shared_from_this();
    std::weak_ptr<Entry> weakEntry = entry;
    return Disposable::create([weakCore, weakEntry] {
        auto e = weakEntry.lock();
        if (!e) return;
        // Marked before removal, because a delivery in progress may still hold a list snapshot
        // containing this entry.
        e->markGone();
        if (auto core = weakCore.lock()) core->remove(e);
    });
}

bool SubjectCoreBase::hasObservers() const {
    std::lock_guard lock(mutex_);
    return !observers_->empty();
}

bool SubjectCoreBase::isStopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

std::optional<fnd::Error> SubjectCoreBase::error() const {
    std::lock_guard lock(mutex_);
    if (stopped_ && terminal_ == Kind::error) return terminalError_;
    return std::nullopt;
}

void SubjectCoreBase::terminate(Kind kind, const fnd::Error& error) {
    std::unique_lock lock(mutex_);
    const bool owner = enter(lock);
    if (stopped_) {
        if (owner) leave();
        return;
    }
    // Set at once, so later sends are dropped, while values already queued still go out ahead of
    // the terminal event.
    stopped_ = true;
    terminal_ = kind;
    terminalError_ = error;
    const std::uint64_t seq = ++seq_;
    pending_.push_back(Item{kind, nullptr, error, seq, nullptr});
    if (owner) drain(lock);
}

// Takes the right to deliver, with the lock held. A call from inside the
// current delivery (same thread) gets false and queues its event; a call
// from another thread waits until the delivery in progress has finished,
// so a busy sender cannot pin the delivering thread or grow the queue.
bool SubjectCoreBase::enter(std::unique_lock<std::mutex>& lock) {
    const auto me = std::this_thread::get_id();
    if (draining_ && drainer_ == me) return false;
    // The wait releases the mutex, so stopped_ may have changed on return; senders therefore check
    // it after entering.
    idle_.wait(lock, [this] { return !draining_; });
    draining_ = true;
    drainer_ = me;
    return true;
}

void SubjectCoreBase::leave() {
    draining_ = false;
    drainer_ = std::thread::id();
    idle_.notify_all();
}

// Called with the lock held and draining_ set; returns with the lock held.
void SubjectCoreBase::drain(std::unique_lock<std::mutex>& lock) {
    while (!pending_.empty()) {
        Item item = std::move(pending_.front());
        pending_.pop_front();
        auto observers = observers_;
        // A terminal event for everyone empties the list, releasing the observers; the snapshot
        // taken above still reaches them. A targeted one is just replay for a late observer.
        if (item.kind != Kind::next && !item.target) observers_ = std::make_shared<List>();
        lock.unlock();
        deliver(item, observers);
        lock.lock();
    }
    // Still under the lock that saw the queue empty, so the next owner starts with nothing
    // pending.
    leave();
}

void SubjectCoreBase::deliverOne(const Item& item, const Entry& e) {
    switch (item.kind) {
    case Kind::next: e.next(item.value->get()); break;
    case Kind::error: e.error(item.error); break;
    case Kind::completed: e.completed(); break;
    }
}

void SubjectCoreBase::deliver(const Item& item, const std::shared_ptr<const List>& observers) {
    if (item.target) {
        if (!item.target->gone()) deliverOne(item, *item.target);
        return;
    }
    for (const auto& e : *observers) {
        if (e->since < item.seq && !e->gone()) deliverOne(item, *e);
    }
}

void SubjectCoreBase::remove(const std::shared_ptr<Entry>& entry) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>();
    next->reserve(observers_->size());
    for (const auto& e : *observers_) {
        if (e != entry) next->push_back(e);
    }
    observers_ = std::move(next);
}

} // namespace rx::detail
