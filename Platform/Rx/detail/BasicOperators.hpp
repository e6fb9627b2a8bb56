/*
 * Builds operators as new cold streams whose subscribe function subscribes to the source with an
 * observer that alters, counts or drops events before passing them on. Running state, such as a
 * counter or the last key, is set up at subscription, so subscribers do not share it. Where the
 * source subscription may be replaced, in catchError and retry, a SerialDisposable holds the
 * current one; takeUntil and doOnDispose group several disposables instead.
 */
#pragma once
// Single-source operators without time; included by Observable.hpp.
#include "Platform/Rx/CompositeDisposable.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace rx {

template <class T>
template <class F>
auto Observable<T>::map(F f) const {
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    // The copy shares the source's subscribe function and keeps it alive, so the result may
    // outlive this observable, which in a chain is often a temporary.
    auto src = *this;
    return Observable<U>::create([src, f = std::move(f)](const Observer<U>& o) {
        return src.subscribe(Observer<T>::make([o, f](const T& v) mutable { o.onNext(f(v)); }, detail::forwardError(o),
                                               detail::forwardCompleted(o)));
    });
}

template <class T>
template <class P>
Observable<T> Observable<T>::filter(P predicate) const {
    auto src = *this;
    return create([src, predicate = std::move(predicate)](const Observer<T>& o) {
        return src.subscribe(Observer<T>::make(
            [o, predicate](const T& v) mutable {
                if (predicate(v)) o.onNext(v);
            },
            detail::forwardError(o), detail::forwardCompleted(o)));
    });
}

template <class T>
template <class F>
auto Observable<T>::compactMap(F f) const {
    using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
    static_assert(detail::IsOptional<R>::value, "compactMap needs a function returning std::optional");
    using U = typename R::value_type;
    auto src = *this;
    return Observable<U>::create([src, f = std::move(f)](const Observer<U>& o) {
        return src.subscribe(Observer<T>::make(
            [o, f](const T& v) mutable {
                if (auto r = f(v)) o.onNext(*r);
            },
            detail::forwardError(o), detail::forwardCompleted(o)));
    });
}

template <class T>
auto Observable<T>::unwrap() const requires detail::IsOptional<T>::value {
    return compactMap([](const T& v) { return v; });
}

template <class T>
Observable<Void> Observable<T>::mapToVoid() const {
    return map([](const T&) { return Void{}; });
}

// The leading values are sent inside the subscribe call, before the source is subscribed to, so
// nothing the source sends on subscription can come before them.
template <class T>
template <class... Vs>
Observable<T> Observable<T>::startWith(Vs... values) const {
    auto src = *this;
    std::vector<T> first{T(std::move(values))...};
    return create([src, first = std::move(first)](const Observer<T>& o) {
        for (const auto& v : first) {
            if (o.isStopped()) return Disposable();
            o.onNext(v);
        }
        return src.subscribe(o);
    });
}

template <class T>
Observable<T> Observable<T>::distinctUntilChanged() const {
    return distinctUntilChanged([](const T& v) -> const T& { return v; });
}

template <class T>
template <class K>
Observable<T> Observable<T>::distinctUntilChanged(K key) const {
    using Key = std::decay_t<std::invoke_result_t<K&, const T&>>;
    auto src = *this;
    return create([src, key = std::move(key)](const Observer<T>& o) {
        return src.subscribe(Observer<T>::make(
            [o, key, last = std::optional<Key>()](const T& v) mutable {
                Key k = key(v);
                // last is empty at the start, so the first value passes whatever its key. Keys 1,
                // 1, 2, 1 let the first, third and fourth values through, as only neighbours are
                // compared.
                if (last && *last == k) return;
                last = std::move(k);
                o.onNext(v);
            },
            detail::forwardError(o), detail::forwardCompleted(o)));
    });
}

// The seed itself is not sent: with seed 0 and addition, 1, 2, 3 gives 1, 3, 6. Each subscription
// starts from its own copy of the seed.
template <class T>
template <class A, class F>
Observable<A> Observable<T>::scan(A seed, F accumulator) const {
    auto src = *this;
    return Observable<A>::create([src, seed = std::move(seed), accumulator = std::move(accumulator)](const Observer<A>& o) {
        return src.subscribe(Observer<T>::make(
            [o, acc = seed, accumulator](const T& v) mutable {
                acc = accumulator(acc, v);
                o.onNext(acc);
            },
            detail::forwardError(o), detail::forwardCompleted(o)));
    });
}

template <class T>
Observable<T> Observable<T>::skip(long count) const {
    auto src = *this;
    return create([src, count](const Observer<T>& o) {
        return src.subscribe(Observer<T>::make(
            [o, left = count](const T& v) mutable {
                // With a count of 2 the first two values only lower left and the third passes; a
                // zero or negative count lets everything through.
                if (left > 0) --left;
                else o.onNext(v);
            },
            detail::forwardError(o), detail::forwardCompleted(o)));
    });
}

template <class T>
Observable<T> Observable<T>::take(long count) const {
    auto src = *this;
    return create([src, count](const Observer<T>& o) {
        // Zero or less completes at once without subscribing, so the source's side effects do not
        // run.
        if (count <= 0) {
            o.onCompleted();
            return Disposable();
        }
        return src.subscribe(Observer<T>::make(
            [o, left = count](const T& v) mutable {
                if (left <= 0) return;
                // Lowered before sending, so a value arriving from inside o.onNext cannot exceed
                // the limit. With a count of 2, the second value brings left to 0 and completion
                // follows it at once.
                --left;
                o.onNext(v);
                if (left == 0) o.onCompleted();
            },
            detail::forwardError(o), detail::forwardCompleted(o)));
    });
}

// Ends when other sends its first value or fails; if other merely completes, the source runs on.
template <class T>
template <class O>
Observable<T> Observable<T>::takeUntil(const O& other) const {
    auto src = *this;
    auto trigger = detail::toObservable(other);
    using U = detail::ElementOf<O>;
    return create([src, trigger](const Observer<T>& o) {
        // Source and trigger may send on different threads, so the lock keeps their events from
        // overlapping. It is recursive because an observer may fire the trigger from inside onNext
        // on the same thread, which would deadlock on a plain mutex.
        auto lock = std::make_shared<std::recursive_mutex>();
        CompositeDisposable group;
        // The trigger goes first, so that one which fires on subscription ends the stream before
        // the source is touched.
        group.add(trigger.subscribe(Observer<U>::make(
            [o, lock](const U&) {
                std::lock_guard g(*lock);
                o.onCompleted();
            },
            [o, lock](const fnd::Error& e) {
                std::lock_guard g(*lock);
                o.onError(e);
            },
            [] {})));
        if (o.isStopped()) return group.asDisposable();
        group.add(src.subscribe(Observer<T>::make(
            [o, lock](const T& v) {
                std::lock_guard g(*lock);
                o.onNext(v);
            },
            [o, lock](const fnd::Error& e) {
                std::lock_guard g(*lock);
                o.onError(e);
            },
            [o, lock] {
                std::lock_guard g(*lock);
                o.onCompleted();
            })));
        return group.asDisposable();
    });
}

// Each callback runs before its event is forwarded, so its side effects come before those of the
// downstream observer. Any of them may be null.
template <class T>
Observable<T> Observable<T>::doOn(std::function<void(const T&)> onNext, std::function<void(const fnd::Error&)> onError,
                                  std::function<void()> onCompleted) const {
    auto src = *this;
    return create([src, onNext, onError, onCompleted](const Observer<T>& o) {
        return src.subscribe(Observer<T>::make(
            [o, onNext](const T& v) {
                if (onNext) onNext(v);
                o.onNext(v);
            },
            [o, onError](const fnd::Error& e) {
                if (onError) onError(e);
                o.onError(e);
            },
            [o, onCompleted] {
                if (onCompleted) onCompleted();
                o.onCompleted();
            }));
    });
}

template <class T>
Observable<T> Observable<T>::doOnSubscribe(std::function<void()> action) const {
    auto src = *this;
    return create([src, action](const Observer<T>& o) {
        action();
        return src.subscribe(o);
    });
}

template <class T>
Observable<T> Observable<T>::doOnDispose(std::function<void()> action) const {
    auto src = *this;
    return create([src, action](const Observer<T>& o) {
        // Runs once, whether the subscription is disposed of or the source ends.
        CompositeDisposable group;
        group.add(Disposable::create(action));
        group.add(src.subscribe(o));
        return group.asDisposable();
    });
}

// The replacement is subscribed to with o directly, so an error of its own goes downstream and not
// back to the handler. The handler is called as const, so a mutable lambda does not compile here.
template <class T>
template <class F>
Observable<T> Observable<T>::catchError(F handler) const {
    auto src = *this;
    return create([src, handler = std::move(handler)](const Observer<T>& o) {
        SerialDisposable slot;
        slot.set(src.subscribe(Observer<T>::make([o](const T& v) { o.onNext(v); },
                                                 [o, handler, slot](const fnd::Error& e) {
                                                     Observable<T> next = detail::toObservable(handler(e));
                                                     slot.set(next.subscribe(o));
                                                 },
                                                 detail::forwardCompleted(o))));
        return slot.asDisposable();
    });
}

// Values sent before the error are kept: 1, 2, error with a value of 9 reads as 1, 2, 9,
// completed.
template <class T>
Observable<T> Observable<T>::catchAndReturn(T value) const {
    return catchError([value](const fnd::Error&) { return Observable<T>::just(value); });
}

template <class T>
Observable<T> Observable<T>::catchErrorJustComplete(std::function<void(const fnd::Error&)> handler) const {
    return catchError([handler](const fnd::Error& e) {
        if (handler) handler(e);
        return Observable<T>::empty();
    });
}

namespace detail {
// Re-subscribes after errors without growing the stack when the source fails
// synchronously: a failure during a subscription is picked up by the loop.
template <class T>
struct RetryState : std::enable_shared_from_this<RetryState<T>> {
    Observable<T> source;
    Observer<T> downstream;
    long remaining = -1; // re-subscriptions left; negative: no limit
    SerialDisposable slot;
    std::mutex mutex;
    // Both flags are guarded by mutex: subscribing is true while run subscribes and fills slot,
    // and again records a failure seen in that time.
    bool subscribing = false;
    bool again = false;

    void run() {
        for (;;) {
            {
                std::lock_guard lock(mutex);
                subscribing = true;
                again = false;
            }
            // A strong pointer would close a cycle through slot, the source's subscription and
            // this observer. shared_from_this also requires that a shared_ptr own the state.
            std::weak_ptr<RetryState> weak = this->shared_from_this();
            auto o = downstream;
            slot.set(source.subscribe(Observer<T>::make([o](const T& v) { o.onNext(v); },
                                                        [weak, o](const fnd::Error& e) {
                                                            auto self = weak.lock();
                                                            if (!self) return;
                                                            self->failed(e);
                                                        },
                                                        detail::forwardCompleted(o))));
            // subscribing is cleared and again is read under one lock, so a failure on another
            // thread either sets again before this point or finds subscribing false and calls run
            // itself.
            std::lock_guard lock(mutex);
            subscribing = false;
            if (!again || slot.isDisposed()) return;
        }
    }

    void failed(const fnd::Error& e) {
        {
            std::lock_guard lock(mutex);
            if (remaining == 0) {
                downstream.onError(e);
                return;
            }
            if (remaining > 0) --remaining;
            if (subscribing) {
                again = true;
                return;
            }
        }
        if (!slot.isDisposed()) run();
    }
};
} // namespace detail

template <class T>
Observable<T> Observable<T>::retry() const {
    return retry(-1);
}

template <class T>
Observable<T> Observable<T>::retry(long maxAttempts) const {
    auto src = *this;
    return create([src, maxAttempts](const Observer<T>& o) {
        auto state = std::make_shared<detail::RetryState<T>>();
        state->source = src;
        state->downstream = o;
        // The first subscription is not a re-subscription, hence the minus one: 3 gives 2, so the
        // third error is passed on. 0 and 1 both give 0, meaning a single attempt.
        state->remaining = maxAttempts < 0 ? -1 : std::max(0L, maxAttempts - 1);
        state->run();
        // The returned disposable keeps the state alive; the inner observer holds it weakly.
        return Disposable::create([state] { state->slot.dispose(); });
    });
}

} // namespace rx
