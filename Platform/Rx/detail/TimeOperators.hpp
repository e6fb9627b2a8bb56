#pragma once
// Operators on time and threads; included by Observable.hpp. Every delay goes
// through the given scheduler, so the Dispatch test clock drives them.
#include <deque>
#include <variant>

#include "Platform/Rx/CompositeDisposable.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace rx {

template <class T>
Observable<T> Observable<T>::debounce(Duration dueTime, SchedulerPtr scheduler) const {
    auto src = *this;
    return create([src, dueTime, scheduler](const Observer<T>& o) {
        struct State {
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
                std::weak_ptr<State> weak = st;
                st->timer.set(scheduler->scheduleAfter(dueTime, [weak, o, id] {
                    auto self = weak.lock();
                    if (!self) return;
                    std::lock_guard lock(self->mutex);
                    if (self->id != id || !self->value) return;
                    T value = std::move(*self->value);
                    self->value.reset();
                    o.onNext(value);
                }));
            },
            [st, o](const fnd::Error& e) {
                std::lock_guard lock(st->mutex);
                st->value.reset();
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
                    inWindow = false;
                    return;
                }
                T value = std::move(*pending);
                pending.reset();
                downstream.onNext(value);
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
                if (st->pending) st->completed = true;
                else o.onCompleted();
            })));
        return group.asDisposable();
    });
}

template <class T>
Observable<T> Observable<T>::delay(Duration dueTime, SchedulerPtr scheduler) const {
    auto src = *this;
    return create([src, dueTime, scheduler](const Observer<T>& o) {
        // Values and completion are shifted by the due time (equal deadlines keep
        // their order); an error is passed on at once and drops what is in flight.
        auto failed = std::make_shared<std::atomic<bool>>(false);
        return src.subscribe(Observer<T>::make(
            [o, failed, dueTime, scheduler](const T& v) {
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
        arm(0);
        group.add(src.subscribe(Observer<T>::make(
            [st, o, arm](const T& v) {
                std::uint64_t id;
                {
                    std::lock_guard lock(st->mutex);
                    if (st->done) return;
                    id = ++st->id;
                    o.onNext(v);
                }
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
struct CompletedEvent {};

// Events queued for delivery on a scheduler, drained in order by one task at a time.
template <class T>
struct ObserveOnState : std::enable_shared_from_this<ObserveOnState<T>> {
    using Event = std::variant<T, fnd::Error, CompletedEvent>;
    std::mutex mutex;
    std::deque<Event> queue;
    bool scheduled = false;
    Observer<T> downstream;
    SchedulerPtr scheduler;

    void push(Event event) {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(event));
            if (scheduled) return;
            scheduled = true;
        }
        auto self = this->shared_from_this();
        scheduler->schedule([self] { self->drain(); });
    }
    void drain() {
        for (;;) {
            Event event = CompletedEvent{};
            {
                std::lock_guard lock(mutex);
                if (queue.empty()) {
                    scheduled = false;
                    return;
                }
                event = std::move(queue.front());
                queue.pop_front();
            }
            if (auto* v = std::get_if<0>(&event)) downstream.onNext(*v);
            else if (auto* e = std::get_if<1>(&event)) downstream.onError(*e);
            else downstream.onCompleted();
        }
    }
};
} // namespace detail

template <class T>
Observable<T> Observable<T>::observeOn(SchedulerPtr scheduler) const {
    auto src = *this;
    return create([src, scheduler](const Observer<T>& o) {
        auto st = std::make_shared<detail::ObserveOnState<T>>();
        st->downstream = o;
        st->scheduler = scheduler;
        return src.subscribe(Observer<T>::make([st](const T& v) { st->push(v); },
                                               [st](const fnd::Error& e) { st->push(e); },
                                               [st] { st->push(detail::CompletedEvent{}); }));
    });
}

template <class T>
Observable<T> Observable<T>::subscribeOn(SchedulerPtr scheduler) const {
    auto src = *this;
    return create([src, scheduler](const Observer<T>& o) {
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
