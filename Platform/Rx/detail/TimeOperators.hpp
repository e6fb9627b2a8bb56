/*
 * Each operator returns a new Observable that captures a copy of its source and its settings, and
 * creates its state inside the create block, so two subscribers never share a timer or a waiting
 * value. Source events enter through an Observer made there, may be held back or moved to the
 * scheduler, and leave through the downstream observer o. debounce, throttle and timeout guard
 * their state with a lock that both the source side and the timer side take. observeOn hands
 * events to a queue, while subscribeOn moves only the act of subscribing.
 */
#pragma once
// Operators on time and threads; included by Observable.hpp. Every delay goes
// through the given scheduler, so the Dispatch test clock drives them.
#include "Platform/Rx/CompositeDisposable.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/SerialDisposable.hpp"
#include "Platform/Rx/detail/ObserveOnQueue.hpp"

namespace rx {

// Sends a value once dueTime has passed without a newer one: with 300 ms, values at 0 and 200 give
// only the second, at 500. Each value replaces the waiting one, takes the next id and restarts the
// timer.
template <class T>
Observable<T> Observable<T>::debounce(Duration dueTime, SchedulerPtr scheduler) const {
    auto src = *this;
    return create([src, dueTime, scheduler](const Observer<T>& o) {
        struct State {
            // Recursive because o is called with the lock held, and an observer that sends back
            // into the source re-enters on the same thread.
            std::recursive_mutex mutex;
            std::optional<T> value;
            std::uint64_t id = 0;
            SerialDisposable timer;
        };
        auto st = std::make_shared<State>();
        CompositeDisposable group;
        group.add(st->timer);
        group.add(src.subscribe(Observer<T>::make(
            [st, o, dueTime, scheduler](const T& v) {
                std::uint64_t id;
                {
                    std::lock_guard lock(st->mutex);
                    st->value = v;
                    id = ++st->id;
                }
                // Held weakly, so a scheduled block does not keep the state of an ended
                // subscription alive; once the state is gone the block does nothing.
                std::weak_ptr<State> weak = st;
                st->timer.set(scheduler->scheduleAfter(dueTime, [weak, o, id] {
                    auto self = weak.lock();
                    if (!self) return;
                    std::lock_guard lock(self->mutex);
                    // Replacing the timer can come too late for a block already waiting for the
                    // lock. Its id is then behind: the block of value 1 finds id 2 and returns.
                    if (self->id != id || !self->value) return;
                    // Moved out and cleared before the call, so a value stored re-entrantly from o
                    // is not wiped by the reset.
                    T value = std::move(*self->value);
                    self->value.reset();
                    o.onNext(value);
                }));
            },
            [st, o](const fnd::Error& e) {
                std::lock_guard lock(st->mutex);
                st->value.reset();
                // Turns away a timer block that is already under way.
                ++st->id;
                o.onError(e);
            },
            [st, o] {
                // A value still waiting is sent before completing.
                std::lock_guard lock(st->mutex);
                ++st->id;
                if (st->value) {
                    T value = std::move(*st->value);
                    st->value.reset();
                    o.onNext(value);
                }
                o.onCompleted();
            })));
        return group.asDisposable();
    });
}

// Sends the first value at once and opens a window of dueTime. With 1 s and values a, b, c at 0,
// 0.3 and 0.6, a leaves at 0; if latest is set, c leaves at 1 and a new window runs to 2,
// otherwise b and c are dropped.
template <class T>
Observable<T> Observable<T>::throttle(Duration dueTime, SchedulerPtr scheduler, bool latest) const {
    auto src = *this;
    return create([src, dueTime, scheduler, latest](const Observer<T>& o) {
        struct State : std::enable_shared_from_this<State> {
            std::recursive_mutex mutex;
            std::optional<T> pending;
            bool inWindow = false;
            bool completed = false;
            SerialDisposable timer;
            Observer<T> downstream;
            Duration dueTime{};
            SchedulerPtr scheduler;

            // Called with the lock held.
            void openWindow() {
                inWindow = true;
                std::weak_ptr<State> weak = this->shared_from_this();
                timer.set(scheduler->scheduleAfter(dueTime, [weak] {
                    if (auto self = weak.lock()) self->windowEnded();
                }));
            }
            void windowEnded() {
                std::lock_guard lock(mutex);
                if (!pending) {
                    // Nothing waited, so the next value goes straight out and opens a window
                    // again.
                    inWindow = false;
                    return;
                }
                T value = std::move(*pending);
                pending.reset();
                downstream.onNext(value);
                // A completion held back by the source side follows its value here. Otherwise the
                // value just sent opens its own window, which keeps the spacing.
                if (completed) downstream.onCompleted();
                else openWindow();
            }
        };
        auto st = std::make_shared<State>();
        st->downstream = o;
        st->dueTime = dueTime;
        st->scheduler = scheduler;
        CompositeDisposable group;
        group.add(st->timer);
        group.add(src.subscribe(Observer<T>::make(
            [st, o, latest](const T& v) {
                std::lock_guard lock(st->mutex);
                if (!st->inWindow) {
                    o.onNext(v);
                    st->openWindow();
                } else if (latest) {
                    // Overwrites an earlier waiting value, so only the newest in the window
                    // survives.
                    st->pending = v;
                }
            },
            [st, o](const fnd::Error& e) {
                std::lock_guard lock(st->mutex);
                st->pending.reset();
                o.onError(e);
            },
            [st, o] {
                // A value waiting for the end of its window is still delivered, then completion.
                std::lock_guard lock(st->mutex);
                // With a value waiting, completion is only noted and windowEnded sends both in
                // order; with none, it need not wait for the window.
                if (st->pending) st->completed = true;
                else o.onCompleted();
            })));
        return group.asDisposable();
    });
}

// Each value gets its own scheduled block, and none replaces another. With 2 s, a value at 0 and
// an error at 1, the error leaves at 1 and the block at 2 finds failed set.
template <class T>
Observable<T> Observable<T>::delay(Duration dueTime, SchedulerPtr scheduler) const {
    auto src = *this;
    return create([src, dueTime, scheduler](const Observer<T>& o) {
        // Values and completion are shifted by the due time (equal deadlines keep
        // their order); an error is passed on at once and drops what is in flight.
        auto failed = std::make_shared<std::atomic<bool>>(false);
        return src.subscribe(Observer<T>::make(
            [o, failed, dueTime, scheduler](const T& v) {
                // The block captures a copy of v, because the reference need not outlive this
                // call.
                scheduler->scheduleAfter(dueTime, [o, failed, v] {
                    if (!failed->load()) o.onNext(v);
                });
            },
            [o, failed](const fnd::Error& e) {
                failed->store(true);
                o.onError(e);
            },
            [o, failed, dueTime, scheduler] {
                scheduler->scheduleAfter(dueTime, [o, failed] {
                    if (!failed->load()) o.onCompleted();
                });
            }));
    });
}

// Fails with timedOut when dueTime passes without an event; every value restarts the wait under a
// new id, and done lets just one terminal event through.
template <class T>
Observable<T> Observable<T>::timeout(Duration dueTime, SchedulerPtr scheduler) const {
    auto src = *this;
    return create([src, dueTime, scheduler](const Observer<T>& o) {
        struct State {
            std::recursive_mutex mutex;
            std::uint64_t id = 0;
            bool done = false;
            SerialDisposable timer;
        };
        auto st = std::make_shared<State>();
        auto arm = [st, o, dueTime, scheduler](std::uint64_t id) {
            std::weak_ptr<State> weak = st;
            st->timer.set(scheduler->scheduleAfter(dueTime, [weak, o, id] {
                auto self = weak.lock();
                if (!self) return;
                std::lock_guard lock(self->mutex);
                if (self->done || self->id != id) return;
                self->done = true;
                o.onError(RxError::timedOut());
            }));
        };
        CompositeDisposable group;
        group.add(st->timer);
        // Armed before subscribing, with the state's initial id, so a silent source still times
        // out. A value sent during subscribe raises the id to 1 and replaces this timer.
        arm(0);
        group.add(src.subscribe(Observer<T>::make(
            [st, o, arm](const T& v) {
                std::uint64_t id;
                {
                    std::lock_guard lock(st->mutex);
                    if (st->done) return;
                    // Raised before o runs: a timer expiring meanwhile waits for the lock, then
                    // finds its id outdated and reports nothing.
                    id = ++st->id;
                    o.onNext(v);
                }
                // Armed after o returns, so time spent in o does not count towards the next wait.
                arm(id);
            },
            [st, o](const fnd::Error& e) {
                std::lock_guard lock(st->mutex);
                if (st->done) return;
                st->done = true;
                o.onError(e);
            },
            [st, o] {
                std::lock_guard lock(st->mutex);
                if (st->done) return;
                st->done = true;
                o.onCompleted();
            })));
        return group.asDisposable();
    });
}

namespace detail {
// Gives the untyped queue its element type: it unboxes values and passes them to the downstream
// observer.
template <class T>
class ObserveOnState final : public ObserveOnQueue {
public:
    ObserveOnState(SchedulerPtr scheduler, const Observer<T>& downstream)
        : ObserveOnQueue(std::move(scheduler)), downstream_(downstream) {}

    // Owned through the base: the control block is the library's.
    static std::shared_ptr<ObserveOnState> make(SchedulerPtr scheduler, const Observer<T>& downstream) {
        std::shared_ptr<ObserveOnQueue> queue(new ObserveOnState(std::move(scheduler), downstream));
        return std::static_pointer_cast<ObserveOnState>(queue);
    }

private:
    // The cast is unchecked, so whatever is pushed must be a Boxed of this same T, as observeOn
    // does.
    void deliverNext(const AnyValue& value) override { downstream_.onNext(static_cast<const Boxed<T>&>(value).value); }
    void deliverError(const fnd::Error& error) override { downstream_.onError(error); }
    void deliverCompleted() override { downstream_.onCompleted(); }

    Observer<T> downstream_;
};
} // namespace detail

template <class T>
Observable<T> Observable<T>::observeOn(SchedulerPtr scheduler) const {
    auto src = *this;
    return create([src, scheduler](const Observer<T>& o) {
        auto st = detail::ObserveOnState<T>::make(scheduler, o);
        return src.subscribe(
            Observer<T>::make([st](const T& v) { st->pushNext(std::unique_ptr<detail::AnyValue>(new detail::Boxed<T>(v))); },
                              [st](const fnd::Error& e) { st->pushError(e); }, [st] { st->pushCompleted(); }));
    });
}

// Only the subscribe call moves to the scheduler; values arrive on whatever thread the source
// uses.
template <class T>
Observable<T> Observable<T>::subscribeOn(SchedulerPtr scheduler) const {
    auto src = *this;
    return create([src, scheduler](const Observer<T>& o) {
        // Filled by the scheduled block and disposed through another copy, so it relies on copies
        // sharing one slot.
        SerialDisposable inner;
        auto scheduled = scheduler->schedule([src, o, inner] { inner.set(src.subscribe(o)); });
        return Disposable::create([scheduled, inner, scheduler] {
            scheduled.dispose();
            // Delivery has stopped already; the source's own tear-down runs on its scheduler.
            scheduler->schedule([inner] { inner.dispose(); });
        });
    });
}

} // namespace rx
