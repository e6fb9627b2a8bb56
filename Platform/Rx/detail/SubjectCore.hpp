#pragma once
// The shared engine of subjects, relays and shared streams.
//
// Delivery is serialised through a trampoline: whoever finds the core idle
// delivers, and anything sent meanwhile (re-entrantly from an observer, or
// from another thread) is queued and delivered by that same caller, in order.
// So observers are never called concurrently, re-entrant sends arrive after
// the current one, and nothing sent is lost.
//
// Each event carries a sequence number and each observer the number current
// when it subscribed, so a new observer gets its replayed values first and
// then only events sent after it subscribed, never an older queued one.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/Observer.hpp"

namespace rx::detail {

template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    // bufferSize: values replayed to a new observer (0 publish, 1 behaviour/latest).
    // replayAfterStop: whether a stopped core still replays values before its terminal event.
    SubjectCore(std::size_t bufferSize, bool replayAfterStop)
        : bufferSize_(bufferSize), replayAfterStop_(replayAfterStop), observers_(std::make_shared<List>()) {}

    void setInitial(T value) { buffer_.push_back(std::move(value)); }

    void onNext(const T& value) {
        std::unique_lock lock(mutex_);
        if (stopped_) return;
        const std::uint64_t seq = ++seq_;
        if (bufferSize_ == 1) {
            if (buffer_.empty()) buffer_.push_back(value);
            else buffer_.front() = value;
        } else if (bufferSize_ > 1) {
            buffer_.push_back(value);
            if (buffer_.size() > bufferSize_) buffer_.pop_front();
        }
        if (draining_) {
            pending_.push_back(Item{Kind::next, value, {}, seq, nullptr});
            return;
        }
        draining_ = true;
        auto observers = observers_;
        lock.unlock();
        for (const auto& e : *observers) {
            if (e->since < seq && !e->gone()) e->observer.onNext(value);
        }
        lock.lock();
        drain(lock);
    }

    void onError(const fnd::Error& error) { terminate(Kind::error, error); }
    void onCompleted() { terminate(Kind::completed, {}); }

    Disposable subscribe(const Observer<T>& observer) {
        std::unique_lock lock(mutex_);
        auto entry = std::make_shared<Entry>(observer, seq_);
        std::vector<Item> replay;
        if (!stopped_ || replayAfterStop_) {
            for (const auto& v : buffer_) replay.push_back(Item{Kind::next, v, {}, 0, entry});
        }
        if (stopped_) {
            replay.push_back(Item{terminal_, std::nullopt, terminalError_, 0, entry});
        } else {
            auto next = std::make_shared<List>(*observers_);
            next->push_back(entry);
            observers_ = std::move(next);
        }
        if (!replay.empty()) {
            if (draining_) {
                for (auto& item : replay) pending_.push_back(std::move(item));
            } else {
                draining_ = true;
                lock.unlock();
                for (const auto& item : replay) deliver(item, {});
                lock.lock();
                drain(lock);
            }
        }
        if (stopped_) return Disposable();
        std::weak_ptr<SubjectCore> weakCore = this->shared_from_this();
        std::weak_ptr<Entry> weakEntry = entry;
        return Disposable::create([weakCore, weakEntry] {
            auto e = weakEntry.lock();
            if (!e) return;
            e->markGone();
            if (auto core = weakCore.lock()) core->remove(e);
        });
    }

    bool hasObservers() const {
        std::lock_guard lock(mutex_);
        return !observers_->empty();
    }
    bool isStopped() const {
        std::lock_guard lock(mutex_);
        return stopped_;
    }
    std::optional<fnd::Error> error() const {
        std::lock_guard lock(mutex_);
        if (stopped_ && terminal_ == Kind::error) return terminalError_;
        return std::nullopt;
    }
    // The latest value (behaviour cores always have one).
    T latest() const {
        std::lock_guard lock(mutex_);
        return buffer_.back();
    }

private:
    enum class Kind { next, error, completed };
    struct Entry {
        Entry(Observer<T> o, std::uint64_t s) : observer(std::move(o)), since(s) {}
        Observer<T> observer;
        std::uint64_t since;
        std::atomic<bool> goneFlag{false};
        bool gone() const { return goneFlag.load(std::memory_order_acquire); }
        void markGone() { goneFlag.store(true, std::memory_order_release); }
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct Item {
        Kind kind;
        std::optional<T> value;
        fnd::Error error;
        std::uint64_t seq;
        std::shared_ptr<Entry> target; // set: only for this observer (replay)
    };

    void terminate(Kind kind, const fnd::Error& error) {
        std::unique_lock lock(mutex_);
        if (stopped_) return;
        stopped_ = true;
        terminal_ = kind;
        terminalError_ = error;
        const std::uint64_t seq = ++seq_;
        pending_.push_back(Item{kind, std::nullopt, error, seq, nullptr});
        if (draining_) return;
        draining_ = true;
        drain(lock);
    }

    // Called with the lock held and draining_ set; returns with the lock held.
    void drain(std::unique_lock<std::mutex>& lock) {
        while (!pending_.empty()) {
            Item item = std::move(pending_.front());
            pending_.pop_front();
            auto observers = observers_;
            if (item.kind != Kind::next && !item.target) observers_ = std::make_shared<List>();
            lock.unlock();
            deliver(item, observers);
            lock.lock();
        }
        draining_ = false;
    }

    static void deliverOne(const Item& item, const Entry& e) {
        switch (item.kind) {
        case Kind::next: e.observer.onNext(*item.value); break;
        case Kind::error: e.observer.onError(item.error); break;
        case Kind::completed: e.observer.onCompleted(); break;
        }
    }

    void deliver(const Item& item, const std::shared_ptr<const List>& observers) {
        if (item.target) {
            if (!item.target->gone()) deliverOne(item, *item.target);
            return;
        }
        for (const auto& e : *observers) {
            if (e->since < item.seq && !e->gone()) deliverOne(item, *e);
        }
    }

    void remove(const std::shared_ptr<Entry>& entry) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>();
        next->reserve(observers_->size());
        for (const auto& e : *observers_) {
            if (e != entry) next->push_back(e);
        }
        observers_ = std::move(next);
    }

    const std::size_t bufferSize_;
    const bool replayAfterStop_;
    mutable std::mutex mutex_;
    std::shared_ptr<const List> observers_;
    std::deque<Item> pending_;
    std::deque<T> buffer_;
    bool draining_ = false;
    bool stopped_ = false;
    Kind terminal_ = Kind::completed;
    fnd::Error terminalError_;
    std::uint64_t seq_ = 0;
};

} // namespace rx::detail
