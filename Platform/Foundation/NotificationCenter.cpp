/*
 * Delivers a notification to the entries registered under its name, in the order added, on the
 * posting thread or through the entry's queue. An entry is shared by the centre, the observer's
 * token and any delivery under way, and its atomic flag ends delivery once it is removed. Dropping
 * the last reference to a token removes its observer.
 */
#include "Platform/Foundation/NotificationCenter.hpp"

#include <atomic>
#include <mutex>
#include <vector>

namespace fnd {

struct NotificationCenter::Entry {
    Entry(std::string name, dispatch::QueuePtr queue, Block block)
        : name(std::move(name)), queue(std::move(queue)), block(std::move(block)) {}

    const std::string name;
    const dispatch::QueuePtr queue;
    const Block block;
    // Tested when the delivery runs, so one still waiting in a queue at removal does nothing. A
    // block that has already started is not interrupted.
    std::atomic<bool> active{true};

    void deliver(const Notification& notification) const {
        if (active.load()) block(notification);
    }
};

struct NotificationCenter::Impl {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> entries; // in the order added

    void remove(const std::shared_ptr<Entry>& entry) {
        entry->active.store(false);
        // Declared before the lock, so it is destroyed after the unlock.
        std::shared_ptr<Entry> released; // the block is released outside the lock
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (*it == entry) {
                released = std::move(*it);
                entries.erase(it);
                break;
            }
        }
    }
};

NotificationCenter::Observer::Observer(std::weak_ptr<Impl> center, std::shared_ptr<Entry> entry)
    : center_(std::move(center)), entry_(std::move(entry)) {}

NotificationCenter::Observer::~Observer() { remove(); }

void NotificationCenter::Observer::remove() {
    if (!entry_) return;
    // Cleared here as well, so removal takes effect even when the centre is gone. A second call
    // finds no entry and changes nothing.
    entry_->active.store(false);
    if (auto center = center_.lock()) center->remove(entry_);
}

const std::string& NotificationCenter::Observer::name() const { return entry_->name; }

NotificationCenter::NotificationCenter() : impl_(std::make_shared<Impl>()) {}

NotificationCenter::~NotificationCenter() {
    // Observers outliving the centre are simply never called again.
    std::lock_guard<std::mutex> lock(impl_->mutex);
    for (auto& entry : impl_->entries) entry->active.store(false);
}

NotificationCenter& NotificationCenter::defaultCenter() {
    // Never deleted, so tokens destroyed during program exit can still reach it.
    static NotificationCenter* center = new NotificationCenter();
    return *center;
}

void NotificationCenter::post(const Notification& notification) {
    // A snapshot: an observer added during delivery misses this notification, while one removed
    // meanwhile is skipped through its flag.
    std::vector<std::shared_ptr<Entry>> matching;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        for (const auto& entry : impl_->entries) {
            if (entry->name == notification.name) matching.push_back(entry);
        }
    }
    // Called without the lock: observers may post, add or remove observers.
    for (const auto& entry : matching) {
        if (entry->queue) {
            // The task owns the entry and a copy of the notification, since the caller's reference
            // may be gone when it runs.
            entry->queue->async([entry, notification] { entry->deliver(notification); });
        } else {
            entry->deliver(notification);
        }
    }
}

void NotificationCenter::post(std::string name, Value::Object userInfo) {
    post(Notification{std::move(name), std::move(userInfo)});
}

NotificationCenter::ObserverToken NotificationCenter::addObserver(std::string name, dispatch::QueuePtr queue, Block block) {
    auto entry = std::make_shared<Entry>(std::move(name), std::move(queue), std::move(block));
    // An empty block still yields a token, but its entry is never listed.
    if (!entry->block) entry->active.store(false);
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (entry->block) impl_->entries.push_back(entry);
    }
    return std::make_shared<Observer>(impl_, entry);
}

void NotificationCenter::removeObserver(const ObserverToken& token) {
    if (token) token->remove();
}

} // namespace fnd
