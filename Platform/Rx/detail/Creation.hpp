/*
 * Builds sources that do their work on subscription, so separate subscribers share no progress.
 * The untimed ones send whatever they have inside the subscribe call itself and hand back an empty
 * Disposable, while interval and the timers return a handle to scheduled work.
 */
#pragma once
// Observable constructors; included by Observable.hpp.
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace rx {

template <class T>
Observable<T> Observable<T>::just(T value) {
    return create([value = std::move(value)](const Observer<T>& o) {
        o.onNext(value);
        o.onCompleted();
        return Disposable();
    });
}

template <class T>
Observable<T> Observable<T>::empty() {
    return create([](const Observer<T>& o) {
        o.onCompleted();
        return Disposable();
    });
}

template <class T>
Observable<T> Observable<T>::never() {
    return create([](const Observer<T>&) { return Disposable(); });
}

template <class T>
Observable<T> Observable<T>::error(fnd::Error error) {
    return create([error = std::move(error)](const Observer<T>& o) {
        o.onError(error);
        return Disposable();
    });
}

template <class T>
Observable<T> Observable<T>::from(std::vector<T> values) {
    // Copies of the lambda share this one read-only vector instead of each copying the values.
    auto shared = std::make_shared<const std::vector<T>>(std::move(values));
    return create([shared](const Observer<T>& o) {
        for (const auto& v : *shared) {
            // Checked before each value because an observer may stop partway: if it stops on the
            // second of 1000 values, the other 998 are skipped and no completion is sent.
            if (o.isStopped()) return Disposable();
            o.onNext(v);
        }
        o.onCompleted();
        return Disposable();
    });
}

// The factory runs anew for each subscriber. The lambda is not mutable, so F must be callable when
// const.
template <class T>
template <class F>
Observable<T> Observable<T>::deferred(F factory) {
    return create([factory = std::move(factory)](const Observer<T>& o) { return factory().subscribe(o); });
}

template <class T>
Observable<T> Observable<T>::interval(Duration period, SchedulerPtr scheduler) requires std::is_integral_v<T> {
    return create([period, scheduler](const Observer<T>& o) {
        // One counter per subscription; fetch_add returns the old value, so the ticks give 0, 1,
        // 2.
        auto counter = std::make_shared<std::atomic<T>>(0);
        return scheduler->schedulePeriodic(period, [o, counter] { o.onNext(counter->fetch_add(1)); });
    });
}

template <class T>
Observable<T> Observable<T>::timer(Duration dueTime, SchedulerPtr scheduler) requires std::is_integral_v<T> {
    return create([dueTime, scheduler](const Observer<T>& o) {
        return scheduler->scheduleAfter(dueTime, [o] {
            o.onNext(0);
            o.onCompleted();
        });
    });
}

template <class T>
Observable<T> Observable<T>::timer(Duration dueTime, Duration period, SchedulerPtr scheduler) requires std::is_integral_v<T> {
    return create([dueTime, period, scheduler](const Observer<T>& o) {
        // Holds the delayed task first and the periodic one later, so the handle returned now
        // covers both stages. The delayed task sends 0, which is why the counter starts at 1.
        SerialDisposable slot;
        slot.set(scheduler->scheduleAfter(dueTime, [o, period, scheduler, slot] {
            o.onNext(0);
            auto counter = std::make_shared<std::atomic<T>>(1);
            slot.set(scheduler->schedulePeriodic(period, [o, counter] { o.onNext(counter->fetch_add(1)); }));
        }));
        return slot.asDisposable();
    });
}

} // namespace rx
