/*
 * Turns topic calls into a list of entries under one mutex, each keeping its completion until
 * release or releaseAll takes it out and runs it. Entries are not erased, so a position seen in
 * calls() stays valid for a later release. The tokens are plain stored values, and a new
 * registration token also goes to the delegate through the main queue. Completions and delegate
 * calls run with the mutex free, so they may call back into this object.
 */
#include "Platform/Services/RecordingMessaging.hpp"

#include "Platform/Dispatch/Dispatch.hpp"

namespace services {

void RecordingMessaging::subscribe(const std::string& topic, Completion completion) {
    record(Kind::subscribe, topic, std::move(completion));
}

void RecordingMessaging::unsubscribe(const std::string& topic, Completion completion) {
    record(Kind::unsubscribe, topic, std::move(completion));
}

void RecordingMessaging::setDelegate(std::weak_ptr<MessagingDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

std::optional<std::string> RecordingMessaging::registrationToken() const {
    std::lock_guard lock(mutex_);
    return registrationToken_;
}

void RecordingMessaging::setDeviceToken(const fnd::Data& token, DeviceTokenType type) {
    std::lock_guard lock(mutex_);
    deviceToken_ = DeviceToken{token, type};
}

std::optional<DeviceToken> RecordingMessaging::deviceToken() const {
    std::lock_guard lock(mutex_);
    return deviceToken_;
}

void RecordingMessaging::receiveRegistrationToken(std::optional<std::string> token) {
    {
        std::lock_guard lock(mutex_);
        registrationToken_ = token;
    }
    // Gives null instead of throwing when no shared_ptr owns the object; the token is then stored,
    // but the delegate is not told.
    auto self = weak_from_this().lock();
    if (!self) return;
    dispatch::Queue::main()->async([self, token = std::move(token)] {
        std::shared_ptr<MessagingDelegate> delegate;
        {
            std::lock_guard lock(self->mutex_);
            // Looked up on the main-queue turn itself, so a delegate set after the token came in
            // still hears of it, and one destroyed by then is skipped.
            delegate = self->delegate_.lock();
        }
        if (delegate) delegate->didReceiveRegistrationToken(*self, token);
    });
}

void RecordingMessaging::record(Kind kind, const std::string& topic, Completion completion) {
    std::lock_guard lock(mutex_);
    entries_.push_back(Entry{Call{kind, topic, false}, std::move(completion)});
}

std::vector<RecordingMessaging::Call> RecordingMessaging::calls() const {
    std::lock_guard lock(mutex_);
    std::vector<Call> out;
    out.reserve(entries_.size());
    for (const auto& entry : entries_) out.push_back(entry.call);
    return out;
}

std::size_t RecordingMessaging::pendingCount() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& entry : entries_) n += entry.call.released ? 0 : 1;
    return n;
}

bool RecordingMessaging::release(std::size_t index, std::optional<fnd::Error> error) {
    Completion completion;
    {
        std::lock_guard lock(mutex_);
        if (index >= entries_.size() || entries_[index].call.released) return false;
        // Marked while the mutex is held, so two threads releasing the same index cannot both run
        // its completion.
        entries_[index].call.released = true;
        completion = std::move(entries_[index].completion);
        entries_[index].completion = nullptr;
    }
    if (completion) completion(std::move(error));
    return true;
}

std::size_t RecordingMessaging::releaseAll(std::optional<fnd::Error> error) {
    std::size_t released = 0;
    // The size is read again on each pass, so calls recorded by a completion are released too:
    // with two entries, a third added while entry 1 runs is reached at i = 2.
    for (std::size_t i = 0;; ++i) {
        {
            std::lock_guard lock(mutex_);
            if (i >= entries_.size()) break;
        }
        // An entry released earlier answers false and is not counted, so three entries with one
        // already released give 2.
        if (release(i, error)) ++released;
    }
    return released;
}

} // namespace services
