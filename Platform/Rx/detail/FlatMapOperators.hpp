#pragma once
// Operators that subscribe to further streams; included by Observable.hpp.
// Events from several sources are forwarded under one lock per subscription,
// so the downstream observer is never called concurrently.
#include <deque>

#include "Platform/Rx/CompositeDisposable.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace rx {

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
        auto finishOne = [st, o] {
            std::lock_guard lock(st->mutex);
            if (--st->active == 0) o.onCompleted();
        };
        st->group.add(src.subscribe(Observer<T>::make(
            [st, o, f, finishOne](const T& v) mutable {
                Inner inner = detail::toObservable(f(v));
                {
                    std::lock_guard lock(st->mutex);
                    ++st->active;
                }
                st->group.add(inner.subscribe(Observer<U>::make(
                    [st, o](const U& u) {
                        std::lock_guard lock(st->mutex);
                        o.onNext(u);
                    },
                    [st, o](const fnd::Error& e) {
                        std::lock_guard lock(st->mutex);
                        o.onError(e);
                    },
                    finishOne)));
            },
            [st, o](const fnd::Error& e) {
                std::lock_guard lock(st->mutex);
                o.onError(e);
            },
            finishOne)));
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
        struct State {
            std::recursive_mutex mutex;
            std::uint64_t generation = 0;
            bool outerDone = false;
            bool innerActive = false;
            SerialDisposable inner;
        };
        auto st = std::make_shared<State>();
        CompositeDisposable group;
        group.add(st->inner);
        group.add(src.subscribe(Observer<T>::make(
            [st, o, f](const T& v) mutable {
                Inner next = detail::toObservable(f(v));
                std::uint64_t gen;
                {
                    std::lock_guard lock(st->mutex);
                    gen = ++st->generation;
                    st->innerActive = true;
                }
                st->inner.set(Disposable()); // the older inner stream goes first
                st->inner.set(next.subscribe(Observer<U>::make(
                    [st, o, gen](const U& u) {
                        std::lock_guard lock(st->mutex);
                        if (gen == st->generation) o.onNext(u);
                    },
                    [st, o, gen](const fnd::Error& e) {
                        std::lock_guard lock(st->mutex);
                        if (gen == st->generation) o.onError(e);
                    },
                    [st, o, gen] {
                        std::lock_guard lock(st->mutex);
                        if (gen != st->generation) return;
                        st->innerActive = false;
                        if (st->outerDone) o.onCompleted();
                    })));
            },
            [st, o](const fnd::Error& e) {
                std::lock_guard lock(st->mutex);
                o.onError(e);
            },
            [st, o] {
                std::lock_guard lock(st->mutex);
                st->outerDone = true;
                if (!st->innerActive) o.onCompleted();
            })));
        return group.asDisposable();
    });
}

template <class T>
template <class F>
auto Observable<T>::concatMap(F f) const {
    using Inner = detail::ObservableOf<std::invoke_result_t<F&, const T&>>;
    using U = typename Inner::Element;
    auto src = *this;
    return Observable<U>::create([src, f = std::move(f)](const Observer<U>& o) mutable {
        struct State : std::enable_shared_from_this<State> {
            std::recursive_mutex mutex;
            std::deque<T> waiting;
            bool innerActive = false;
            bool outerDone = false;
            SerialDisposable inner;
            Observer<U> downstream;
            F f;
            explicit State(F fn) : f(std::move(fn)) {}

            // Called with the lock held.
            void startNext() {
                if (waiting.empty()) {
                    innerActive = false;
                    if (outerDone) downstream.onCompleted();
                    return;
                }
                innerActive = true;
                T v = std::move(waiting.front());
                waiting.pop_front();
                Inner next = detail::toObservable(f(v));
                std::weak_ptr<State> weak = this->shared_from_this();
                auto o = downstream;
                inner.set(next.subscribe(Observer<U>::make(
                    [weak, o](const U& u) {
                        if (auto self = weak.lock()) {
                            std::lock_guard lock(self->mutex);
                            o.onNext(u);
                        }
                    },
                    [weak, o](const fnd::Error& e) {
                        if (auto self = weak.lock()) {
                            std::lock_guard lock(self->mutex);
                            o.onError(e);
                        }
                    },
                    [weak] {
                        if (auto self = weak.lock()) {
                            std::lock_guard lock(self->mutex);
                            self->startNext();
                        }
                    })));
            }
        };
        auto st = std::make_shared<State>(f);
        st->downstream = o;
        CompositeDisposable group;
        group.add(st->inner);
        group.add(src.subscribe(Observer<T>::make(
            [st](const T& v) {
                std::lock_guard lock(st->mutex);
                st->waiting.push_back(v);
                if (!st->innerActive) st->startNext();
            },
            [st, o](const fnd::Error& e) {
                std::lock_guard lock(st->mutex);
                o.onError(e);
            },
            [st, o] {
                std::lock_guard lock(st->mutex);
                st->outerDone = true;
                if (!st->innerActive) o.onCompleted();
            })));
        return group.asDisposable();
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
        struct State {
            std::recursive_mutex mutex;
            std::optional<U> latest;
        };
        auto st = std::make_shared<State>();
        CompositeDisposable group;
        // The other stream first, so a value it has at once counts for this stream's first.
        group.add(second.subscribe(Observer<U>::make(
            [st](const U& u) {
                std::lock_guard lock(st->mutex);
                st->latest = u;
            },
            [st, o](const fnd::Error& e) {
                std::lock_guard lock(st->mutex);
                o.onError(e);
            },
            [] {})));
        group.add(src.subscribe(Observer<T>::make(
            [st, o, combine](const T& v) mutable {
                std::lock_guard lock(st->mutex);
                if (st->latest) o.onNext(combine(v, *st->latest));
            },
            [st, o](const fnd::Error& e) {
                std::lock_guard lock(st->mutex);
                o.onError(e);
            },
            [st, o] {
                std::lock_guard lock(st->mutex);
                o.onCompleted();
            })));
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
