#pragma once
// Operators that subscribe to further streams; included by Observable.hpp.
// Events from several sources are forwarded under one lock per subscription
// (withLatestFrom queues them instead), so the downstream observer is never
// called concurrently.
#include <deque>

#include "Platform/Rx/CompositeDisposable.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace rx {

namespace detail {

template <class S>
const std::shared_ptr<S>& pin(const std::shared_ptr<S>& state) {
    return state;
}
template <class S>
std::shared_ptr<S> pin(const std::weak_ptr<S>& state) {
    return state.lock();
}

// The observer of one inner stream of the flat-map family. Its values and its
// error go downstream under the state's lock while current(state) holds (a
// newer inner stream may have taken over); its completion calls ended(state)
// under the lock. `ref` holds the state strongly, or weakly where the state
// itself keeps the inner subscription.
template <class U, class Ref, class Current, class Ended>
Observer<U> innerObserver(Ref ref, Observer<U> o, Current current, Ended ended) {
    return Observer<U>::make(
        [ref, o, current](const U& u) {
            if (const auto& st = pin(ref)) {
                std::lock_guard lock(st->mutex);
                if (current(*st)) o.onNext(u);
            }
        },
        [ref, o, current](const fnd::Error& e) {
            if (const auto& st = pin(ref)) {
                std::lock_guard lock(st->mutex);
                if (current(*st)) o.onError(e);
            }
        },
        [ref, current, ended] {
            if (const auto& st = pin(ref)) {
                std::lock_guard lock(st->mutex);
                if (current(*st)) ended(*st);
            }
        });
}
template <class U, class Ref, class Ended>
Observer<U> innerObserver(Ref ref, Observer<U> o, Ended ended) {
    return innerObserver(
        std::move(ref), std::move(o), [](const auto&) { return true; }, std::move(ended));
}

// State of the operators that run one inner stream at a time (flatMapLatest,
// concatMap): the result completes once the outer stream has completed and no
// inner stream runs. The calls are made with the lock held.
struct OneInnerAtATime {
    std::recursive_mutex mutex;
    SerialDisposable inner;
    bool innerActive = false;
    bool outerDone = false;

    template <class U>
    void innerEnded(const Observer<U>& o) {
        innerActive = false;
        if (outerDone) o.onCompleted();
    }
    template <class U>
    void outerEnded(const Observer<U>& o) {
        outerDone = true;
        if (!innerActive) o.onCompleted();
    }
};

// Subscribes such an operator to its outer stream: onValue runs for every
// value, an error goes downstream, completion waits for the running inner
// stream. The result also ends the inner subscription.
template <class T, class S, class U, class OnValue>
Disposable subscribeOuter(const Observable<T>& src, const std::shared_ptr<S>& st, const Observer<U>& o, OnValue onValue) {
    CompositeDisposable group;
    group.add(st->inner);
    group.add(src.subscribe(Observer<T>::make(std::move(onValue), forwardErrorLocked(st, o), [st, o] {
        std::lock_guard lock(st->mutex);
        st->outerEnded(o);
    })));
    return group.asDisposable();
}

} // namespace detail

template <class T>
template <class F>
auto Observable<T>::flatMap(F f) const {
    using Inner = detail::ObservableOf<std::invoke_result_t<F&, const T&>>;
    using U = typename Inner::Element;
    auto src = *this;
    return Observable<U>::create([src, f = std::move(f)](const Observer<U>& o) mutable {
        struct State {
            std::recursive_mutex mutex;
            long active = 1; // the outer stream counts as one
            CompositeDisposable group;
        };
        auto st = std::make_shared<State>();
        // Called with the lock held.
        auto finishOne = [o](State& s) {
            if (--s.active == 0) o.onCompleted();
        };
        st->group.add(src.subscribe(Observer<T>::make(
            [st, o, f, finishOne](const T& v) mutable {
                Inner inner = detail::toObservable(f(v));
                {
                    std::lock_guard lock(st->mutex);
                    ++st->active;
                }
                st->group.add(inner.subscribe(detail::innerObserver(st, o, finishOne)));
            },
            detail::forwardErrorLocked(st, o),
            [st, finishOne] {
                std::lock_guard lock(st->mutex);
                finishOne(*st);
            })));
        return st->group.asDisposable();
    });
}

template <class T>
template <class F>
auto Observable<T>::flatMapLatest(F f) const {
    using Inner = detail::ObservableOf<std::invoke_result_t<F&, const T&>>;
    using U = typename Inner::Element;
    auto src = *this;
    return Observable<U>::create([src, f = std::move(f)](const Observer<U>& o) mutable {
        struct State : detail::OneInnerAtATime {
            std::uint64_t generation = 0;
        };
        auto st = std::make_shared<State>();
        return detail::subscribeOuter(src, st, o, [st, o, f](const T& v) mutable {
            Inner next = detail::toObservable(f(v));
            std::uint64_t gen;
            {
                std::lock_guard lock(st->mutex);
                gen = ++st->generation;
                st->innerActive = true;
            }
            st->inner.set(Disposable()); // the older inner stream goes first
            st->inner.set(next.subscribe(detail::innerObserver(
                st, o, [gen](const State& s) { return gen == s.generation; }, [o](State& s) { s.innerEnded(o); })));
        });
    });
}

template <class T>
template <class F>
auto Observable<T>::concatMap(F f) const {
    using Inner = detail::ObservableOf<std::invoke_result_t<F&, const T&>>;
    using U = typename Inner::Element;
    auto src = *this;
    return Observable<U>::create([src, f = std::move(f)](const Observer<U>& o) mutable {
        struct State : detail::OneInnerAtATime, std::enable_shared_from_this<State> {
            std::deque<T> waiting;
            Observer<U> downstream;
            F f;
            explicit State(F fn) : f(std::move(fn)) {}

            // Called with the lock held.
            void startNext() {
                if (waiting.empty()) {
                    innerEnded(downstream);
                    return;
                }
                innerActive = true;
                T v = std::move(waiting.front());
                waiting.pop_front();
                Inner next = detail::toObservable(f(v));
                std::weak_ptr<State> weak = this->shared_from_this();
                inner.set(next.subscribe(detail::innerObserver(weak, downstream, [](State& s) { s.startNext(); })));
            }
        };
        auto st = std::make_shared<State>(f);
        st->downstream = o;
        return detail::subscribeOuter(src, st, o, [st](const T& v) {
            std::lock_guard lock(st->mutex);
            st->waiting.push_back(v);
            if (!st->innerActive) st->startNext();
        });
    });
}

template <class T>
template <class O>
auto Observable<T>::withLatestFrom(const O& other) const {
    return withLatestFrom(other, [](const T&, const detail::ElementOf<O>& u) { return u; });
}

template <class T>
template <class O, class F>
auto Observable<T>::withLatestFrom(const O& other, F combine) const {
    using U = detail::ElementOf<O>;
    using R = std::decay_t<std::invoke_result_t<F&, const T&, const U&>>;
    auto src = *this;
    auto second = detail::toObservable(other);
    return Observable<R>::create([src, second, combine = std::move(combine)](const Observer<R>& o) mutable {
        // The lock guards the state only and is never held while calling out:
        // what is downstream often feeds the other stream again (a tap that
        // loads the page the list shows), and holding it there orders it
        // against the locks of the operators upstream both ways. Events are
        // queued instead, and whoever finds delivery idle delivers them in order.
        struct State {
            std::mutex mutex;
            std::optional<U> latest;
            std::deque<std::function<void()>> pending;
            bool delivering = false;

            void deliver(std::function<void()> event) {
                {
                    std::lock_guard lock(mutex);
                    pending.push_back(std::move(event));
                    if (delivering) return;
                    delivering = true;
                }
                for (;;) {
                    std::function<void()> next;
                    {
                        std::lock_guard lock(mutex);
                        if (pending.empty()) {
                            delivering = false;
                            return;
                        }
                        next = std::move(pending.front());
                        pending.pop_front();
                    }
                    next();
                }
            }
        };
        auto st = std::make_shared<State>();
        auto forwardError = [st, o](const fnd::Error& e) { st->deliver([o, e] { o.onError(e); }); };
        CompositeDisposable group;
        // The other stream first, so a value it has at once counts for this stream's first.
        group.add(second.subscribe(Observer<U>::make(
            [st](const U& u) {
                std::lock_guard lock(st->mutex);
                st->latest = u;
            },
            forwardError, [] {})));
        group.add(src.subscribe(Observer<T>::make(
            [st, o, combine](const T& v) mutable {
                std::optional<U> latest;
                {
                    std::lock_guard lock(st->mutex);
                    latest = st->latest;
                }
                if (latest) st->deliver([o, r = R(combine(v, *latest))] { o.onNext(r); });
            },
            forwardError, [st, o] { st->deliver([o] { o.onCompleted(); }); })));
        return group.asDisposable();
    });
}

template <class T>
template <class O>
Observable<T> Observable<T>::amb(const O& other) const {
    auto first = *this;
    auto second = detail::toObservable(other);
    return create([first, second](const Observer<T>& o) {
        struct State {
            std::recursive_mutex mutex;
            int winner = -1;
            SerialDisposable subs[2];
        };
        auto st = std::make_shared<State>();
        auto observerFor = [st, o](int index) {
            // The first source to send anything wins; the other is disposed of.
            auto claim = [st, index]() -> bool {
                if (st->winner == -1) {
                    st->winner = index;
                    st->subs[1 - index].dispose();
                }
                return st->winner == index;
            };
            return Observer<T>::make(
                [st, o, claim](const T& v) {
                    std::lock_guard lock(st->mutex);
                    if (claim()) o.onNext(v);
                },
                [st, o, claim](const fnd::Error& e) {
                    std::lock_guard lock(st->mutex);
                    if (claim()) o.onError(e);
                },
                [st, o, claim] {
                    std::lock_guard lock(st->mutex);
                    if (claim()) o.onCompleted();
                });
        };
        st->subs[0].set(first.subscribe(observerFor(0)));
        st->subs[1].set(second.subscribe(observerFor(1)));
        CompositeDisposable group;
        group.add(st->subs[0]);
        group.add(st->subs[1]);
        return group.asDisposable();
    });
}

} // namespace rx
