#pragma once
// The shared engine of subjects, relays and shared streams.
//
// Delivery is serialised: one thread at a time delivers. Anything sent
// re-entrantly from an observer is queued and delivered by the same caller
// after the current event (a trampoline, not recursion); a send from another
// thread waits until the delivery in progress has finished. So observers are
// never called concurrently, every thread's sends arrive in its order, and
// nothing sent is lost. (Two threads feeding each other's subjects from
// inside observers can therefore deadlock; keep such loops on one queue.)
//
// Each event carries a sequence number and each observer the number current
// when it subscribed, so a new observer gets its replayed values first and
// then only events sent after it subscribed, never an older queued one.
//
// All of that is SubjectCoreBase, compiled once in the library; SubjectCore<T>
// only keeps the replayed values and calls observers with a T, so a stream
// type used by many screens costs each of them little code.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/Observer.hpp"
#include "RxExport.hpp"

namespace rx::detail {

class RX_EXPORT SubjectCoreBase : public std::enable_shared_from_this<SubjectCoreBase> {
public:
    SubjectCoreBase(const SubjectCoreBase&) = delete;
    SubjectCoreBase& operator=(const SubjectCoreBase&) = delete;
    virtual ~SubjectCoreBase();

    void onError(const fnd::Error& error);
    void onCompleted();

    bool hasObservers() const;
    bool isStopped() const;
    std::optional<fnd::Error> error() const;

protected:
    // One subscribed observer; the typed core calls it with its element.
    class RX_EXPORT Entry {
    public:
        virtual ~Entry();
        virtual void next(const void* value) const = 0;
        virtual void error(const fnd::Error& error) const = 0;
        virtual void completed() const = 0;

        bool gone() const { return gone_.load(std::memory_order_acquire); }
        void markGone() { gone_.store(true, std::memory_order_release); }

        std::uint64_t since = 0; // set under the lock before the entry is published

    private:
        std::atomic<bool> gone_{false};
    };
    // A copy of a value waiting in the queue or about to be replayed.
    class RX_EXPORT Value {
    public:
        virtual ~Value();
        virtual const void* get() const = 0;
    };
    using Values = std::vector<std::unique_ptr<Value>>;

    // bufferSize: values replayed to a new observer (0 publish, 1 behaviour/latest).
    // replayAfterStop: whether a stopped core still replays values before its terminal event.
    SubjectCoreBase(std::size_t bufferSize, bool replayAfterStop);

    // The typed core's onNext and subscribe.
    void sendNext(const void* value);
    Disposable attach(std::shared_ptr<Entry> entry);

    // Called with the lock held. store only when bufferSize_ > 0.
    virtual void store(const void* value) = 0;
    virtual std::unique_ptr<Value> copy(const void* value) const = 0;
    virtual bool hasBuffered() const = 0;
    // Copies of the buffered values, oldest first.
    virtual void copyBuffer(Values& out) const = 0;

    const std::size_t bufferSize_;
    mutable std::mutex mutex_;

private:
    enum class Kind { next, error, completed };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct Item {
        Kind kind;
        std::unique_ptr<Value> value;
        fnd::Error error;
        std::uint64_t seq;
        std::shared_ptr<Entry> target; // set: only for this observer (replay)
    };

    void terminate(Kind kind, const fnd::Error& error);
    bool enter(std::unique_lock<std::mutex>& lock);
    void leave();
    void drain(std::unique_lock<std::mutex>& lock);
    static void deliverOne(const Item& item, const Entry& e);
    void deliver(const Item& item, const std::shared_ptr<const List>& observers);
    void remove(const std::shared_ptr<Entry>& entry);

    const bool replayAfterStop_;
    std::shared_ptr<const List> observers_;
    std::deque<Item> pending_;
    std::condition_variable idle_;
    std::thread::id drainer_;
    bool draining_ = false;
    bool stopped_ = false;
    Kind terminal_ = Kind::completed;
    fnd::Error terminalError_;
    std::uint64_t seq_ = 0;
};

template <class T>
class SubjectCore final : public SubjectCoreBase {
public:
    SubjectCore(std::size_t bufferSize, bool replayAfterStop) : SubjectCoreBase(bufferSize, replayAfterStop) {}

    void setInitial(T value) { buffer_.push_back(std::move(value)); }

    void onNext(const T& value) { sendNext(&value); }
    Disposable subscribe(const Observer<T>& observer) { return attach(std::make_shared<TypedEntry>(observer)); }

    // The latest value (behaviour cores always have one).
    T latest() const {
        std::lock_guard lock(mutex_);
        return head_ == 0 ? buffer_.back() : buffer_[head_ - 1];
    }

private:
    class TypedEntry final : public Entry {
    public:
        explicit TypedEntry(const Observer<T>& o) : observer_(o) {}
        void next(const void* value) const override { observer_.onNext(*static_cast<const T*>(value)); }
        void error(const fnd::Error& error) const override { observer_.onError(error); }
        void completed() const override { observer_.onCompleted(); }

    private:
        Observer<T> observer_;
    };
    class TypedValue final : public Value {
    public:
        explicit TypedValue(const T& v) : value_(v) {}
        const void* get() const override { return &value_; }

    private:
        T value_;
    };

    // A ring once full: the oldest value at head_, the latest just before it.
    void store(const void* value) override {
        const T& v = *static_cast<const T*>(value);
        if (buffer_.size() < bufferSize_) {
            buffer_.push_back(v);
        } else {
            buffer_[head_] = v;
            head_ = (head_ + 1) % bufferSize_;
        }
    }
    std::unique_ptr<Value> copy(const void* value) const override {
        return std::make_unique<TypedValue>(*static_cast<const T*>(value));
    }
    bool hasBuffered() const override { return !buffer_.empty(); }
    void copyBuffer(Values& out) const override {
        const std::size_t n = buffer_.size();
        for (std::size_t i = 0; i < n; ++i) out.push_back(std::make_unique<TypedValue>(buffer_[(head_ + i) % n]));
    }

    std::vector<T> buffer_;
    std::size_t head_ = 0;
};

} // namespace rx::detail
