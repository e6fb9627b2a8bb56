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
// All of that, the replay buffer included, is SubjectCoreBase, compiled once
// in the library; SubjectCore<T> only copies values and calls observers with
// a T, so each element type costs the sources that use it little code.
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
#include "Platform/Rx/detail/AnyValue.hpp"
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
    // bufferSize: values replayed to a new observer (0 publish, 1 behaviour/latest).
    // replayAfterStop: whether a stopped core still replays values before its terminal event.
    SubjectCoreBase(std::size_t bufferSize, bool replayAfterStop);

    // The typed core's onNext and subscribe.
    void sendNext(const void* value);
    Disposable attach(std::shared_ptr<Entry> entry);

    // Takes ownership of a new core; the control block is the same for every element type.
    static std::shared_ptr<SubjectCoreBase> own(SubjectCoreBase* core);
    // Takes ownership of a new entry.
    static std::shared_ptr<Entry> own(Entry* entry);

    // The value's copy, and assigning a value to a copy (element type's copy and assignment).
    virtual std::unique_ptr<AnyValue> copy(const void* value) const = 0;
    virtual void assign(AnyValue& to, const void* value) const = 0;

    // For the behaviour cores' initial value and latest(); called with the lock held.
    void storeLocked(const void* value);
    const AnyValue& latestLocked() const;

    const std::size_t bufferSize_;
    mutable std::mutex mutex_;

private:
    enum class Kind { next, error, completed };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct Item {
        Kind kind;
        std::unique_ptr<AnyValue> value;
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
    // The replayed values, a ring once full: the oldest at head_, the latest just before it.
    std::vector<std::unique_ptr<AnyValue>> buffer_;
    std::size_t head_ = 0;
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
    static std::shared_ptr<SubjectCore> make(std::size_t bufferSize, bool replayAfterStop) {
        return std::static_pointer_cast<SubjectCore>(own(new SubjectCore(bufferSize, replayAfterStop)));
    }

    void setInitial(T value) {
        std::lock_guard lock(mutex_);
        storeLocked(&value);
    }

    void onNext(const T& value) { sendNext(&value); }
    Disposable subscribe(const Observer<T>& observer) { return attach(own(new TypedEntry(observer))); }

    // The latest value (behaviour cores always have one).
    T latest() const {
        std::lock_guard lock(mutex_);
        return static_cast<const Boxed<T>&>(latestLocked()).value;
    }

private:
    SubjectCore(std::size_t bufferSize, bool replayAfterStop) : SubjectCoreBase(bufferSize, replayAfterStop) {}

    class TypedEntry final : public Entry {
    public:
        explicit TypedEntry(const Observer<T>& o) : observer_(o) {}
        void next(const void* value) const override { observer_.onNext(*static_cast<const T*>(value)); }
        void error(const fnd::Error& error) const override { observer_.onError(error); }
        void completed() const override { observer_.onCompleted(); }

    private:
        Observer<T> observer_;
    };
    std::unique_ptr<AnyValue> copy(const void* value) const override {
        return std::unique_ptr<AnyValue>(new Boxed<T>(*static_cast<const T*>(value)));
    }
    void assign(AnyValue& to, const void* value) const override {
        static_cast<Boxed<T>&>(to).value = *static_cast<const T*>(value);
    }
};

} // namespace rx::detail
