/*
 * combineLatest, zip and merge give every subscription its own State, subscribe to the sources
 * through it and return one disposable covering them all. The source observers share that State,
 * change it under its mutex and send downstream while still holding it, so results leave one at a
 * time. The mutex is recursive because a downstream call may make a source send again on the same
 * thread. combineLatest and zip go through subscribeEach, since their observers must know their
 * source's position; merge needs no position, and amb works pairwise.
 */
#pragma once
// Streams made from several sources: combineLatest, zip, merge, amb.
// Sources may be observables or anything with asObservable() (relays, drivers).
#include <array>
#include <deque>
#include <tuple>

#include "Platform/Rx/CompositeDisposable.hpp"
#include "Platform/Rx/Observable.hpp"

namespace rx {

namespace detail {

// Subscribes to every source in order, the I-th with observerFor(integral_constant<I>),
// and returns one disposable for all of them.
template <class... Ts, class F>
Disposable subscribeEach(const std::tuple<Observable<Ts>...>& sources, F observerFor) {
    CompositeDisposable group;
    // The comma fold subscribes left to right, so a source that sends while being subscribed is
    // heard before the later ones are connected. If a sends 1 and 2 at once and b then sends x,
    // combineLatest yields only (2, x), while zip yields (1, x) and keeps 2 queued.
    [&]<std::size_t... Is>(std::index_sequence<Is...>) {
        (group.add(std::get<Is>(sources).subscribe(observerFor(std::integral_constant<std::size_t, Is>{}))), ...);
    }
    (std::index_sequence_for<Ts...>{});
    return group.asDisposable();
}

template <class... Ts, std::size_t... Is>
Observable<std::tuple<Ts...>> combineLatestImpl(std::tuple<Observable<Ts>...> sources, std::index_sequence<Is...>) {
    constexpr std::size_t N = sizeof...(Ts);
    using Tuple = std::tuple<Ts...>;
    return Observable<Tuple>::create([sources](const Observer<Tuple>& o) {
        struct State {
            std::recursive_mutex mutex;
            // A slot stays empty until its source sends, so the element types need no default
            // constructor.
            std::tuple<std::optional<Ts>...> values;
            std::array<bool, N> has{};
            std::array<bool, N> done{};
            std::size_t hasCount = 0;
            std::size_t doneCount = 0;
        };
        auto st = std::make_shared<State>();
        return subscribeEach(sources, [st, o](auto index) {
            constexpr std::size_t I = decltype(index)::value;
            using E = std::tuple_element_t<I, Tuple>;
            return Observer<E>::make(
                [st, o](const E& v) {
                    std::lock_guard lock(st->mutex);
                    // hasCount counts sources, not values: with two sources, a sending 1 then 2
                    // leaves it at 1, and b's first value raises it to 2.
                    if (!st->has[I]) {
                        st->has[I] = true;
                        ++st->hasCount;
                    }
                    std::get<I>(st->values) = v;
                    // Slots are never emptied again, so once hasCount reaches N every dereference
                    // is valid. The values are copied out because later tuples reuse them.
                    if (st->hasCount == N) o.onNext(Tuple(*std::get<Is>(st->values)...));
                },
                forwardErrorLocked(st, o),
                [st, o] {
                    // Ends when all have ended, or at once when one ends without a value.
                    std::lock_guard lock(st->mutex);
                    if (!st->done[I]) {
                        st->done[I] = true;
                        ++st->doneCount;
                    }
                    // A source that ended without a value can never fill its slot, so no tuple
                    // could follow. One that ended after sending keeps its last value in use while
                    // the others go on.
                    if (st->doneCount == N || !st->has[I]) o.onCompleted();
                });
        });
    });
}

template <class... Ts, std::size_t... Is>
Observable<std::tuple<Ts...>> zipImpl(std::tuple<Observable<Ts>...> sources, std::index_sequence<Is...>) {
    constexpr std::size_t N = sizeof...(Ts);
    using Tuple = std::tuple<Ts...>;
    return Observable<Tuple>::create([sources](const Observer<Tuple>& o) {
        struct State {
            std::recursive_mutex mutex;
            // Values of a source that runs ahead wait here, in order, for their partners.
            std::tuple<std::deque<Ts>...> queues;
            std::array<bool, N> done{};
            // True when some source has ended with nothing left in its queue, which means no
            // further tuple can be formed.
            bool anyDoneAndEmpty() const {
                bool result = false;
                ((result = result || (done[Is] && std::get<Is>(queues).empty())), ...);
                return result;
            }
        };
        auto st = std::make_shared<State>();
        return subscribeEach(sources, [st, o](auto index) {
            constexpr std::size_t I = decltype(index)::value;
            using E = std::tuple_element_t<I, Tuple>;
            return Observer<E>::make(
                [st, o](const E& v) {
                    std::lock_guard lock(st->mutex);
                    std::get<I>(st->queues).push_back(v);
                    if ((!std::get<Is>(st->queues).empty() && ...)) {
                        // The fronts are taken and popped before onNext, so a value sent from
                        // inside the downstream call finds the queues already advanced and cannot
                        // pair the same values again.
                        Tuple t(std::move(std::get<Is>(st->queues).front())...);
                        (std::get<Is>(st->queues).pop_front(), ...);
                        o.onNext(t);
                        // Covers a source that ended while its values were still queued: a sends 1
                        // and 2 and ends, b sends x, giving (1, x) with 2 left over. When b sends
                        // y, (2, y) goes out, a's queue is empty and the stream completes here.
                        if (st->anyDoneAndEmpty()) o.onCompleted();
                    }
                },
                forwardErrorLocked(st, o),
                [st, o] {
                    std::lock_guard lock(st->mutex);
                    st->done[I] = true;
                    if (st->anyDoneAndEmpty()) o.onCompleted();
                });
        });
    });
}

template <class... Os>
constexpr bool allObservable = (ObservableLike<Os> && ...);

} // namespace detail

// The latest value of every source as a tuple, each time one sends, once all have a value.
template <class... Os>
requires(sizeof...(Os) >= 2 && sizeof...(Os) <= 8 && detail::allObservable<Os...>) auto combineLatest(const Os&... sources) {
    return detail::combineLatestImpl(std::make_tuple(detail::toObservable(sources)...), std::index_sequence_for<Os...>{});
}

// As above, with the tuple handed to a combining function: combineLatest(f, a, b).
template <class F, class... Os>
requires(!ObservableLike<F> && sizeof...(Os) >= 2 && sizeof...(Os) <= 8 &&
         detail::allObservable<Os...>) auto combineLatest(F combine, const Os&... sources) {
    // std::apply spreads the tuple, so combine receives one argument per source, in source order.
    return combineLatest(sources...).map([combine = std::move(combine)](const auto& t) { return std::apply(combine, t); });
}

// Values paired by position: the n-th of each source make the n-th tuple.
template <class... Os>
requires(sizeof...(Os) >= 2 && sizeof...(Os) <= 8 && detail::allObservable<Os...>) auto zip(const Os&... sources) {
    return detail::zipImpl(std::make_tuple(detail::toObservable(sources)...), std::index_sequence_for<Os...>{});
}

// The !ObservableLike<F> constraint keeps this overload apart from the plain zip, which would
// otherwise compete for a call such as zip(a, b, c).
template <class F, class... Os>
requires(!ObservableLike<F> && sizeof...(Os) >= 2 && sizeof...(Os) <= 8 &&
         detail::allObservable<Os...>) auto zip(F combine, const Os&... sources) {
    return zip(sources...).map([combine = std::move(combine)](const auto& t) { return std::apply(combine, t); });
}

// Every value of every source; ends when all have ended, fails with the first error.
template <class T>
Observable<T> merge(std::vector<Observable<T>> sources) {
    return Observable<T>::create([sources = std::move(sources)](const Observer<T>& o) {
        struct State {
            std::recursive_mutex mutex;
            std::size_t active;
        };
        auto st = std::make_shared<State>();
        // Set to the full number before the first subscribe. Counting up while subscribing would
        // let a source that completes at once bring the count to zero and end the stream before
        // the remaining sources are heard.
        st->active = sources.size();
        // With no sources, no completion handler would ever run to end the stream.
        if (sources.empty()) {
            o.onCompleted();
            return Disposable();
        }
        CompositeDisposable group;
        for (const auto& s : sources) {
            group.add(s.subscribe(Observer<T>::make(detail::forwardNextLocked(st, o), detail::forwardErrorLocked(st, o), [st, o] {
                std::lock_guard lock(st->mutex);
                if (--st->active == 0) o.onCompleted();
            })));
        }
        return group.asDisposable();
    });
}

template <class O, class... Os>
requires(detail::allObservable<O, Os...>) auto merge(const O& first, const Os&... rest) {
    using T = detail::ElementOf<O>;
    // The first source fixes the element type; the others must be convertible to an Observable of
    // it.
    return merge(std::vector<Observable<T>>{detail::toObservable(first), Observable<T>(detail::toObservable(rest))...});
}

// The first source to send anything wins; the others are disposed of.
template <class O, class... Os>
requires(detail::allObservable<O, Os...>) auto amb(const O& first, const Os&... rest) {
    // Folds pairwise from the left: amb(a, b, c) becomes a.amb(b).amb(c).
    Observable<detail::ElementOf<O>> result = detail::toObservable(first);
    ((result = result.amb(rest)), ...);
    return result;
}

} // namespace rx
