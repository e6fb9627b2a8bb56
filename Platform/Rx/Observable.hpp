#pragma once
// A stream of values ending in at most one error or completed event.
//
// Streams are cold unless made hot by a subject or share(): every subscription
// runs the subscribe function anew. A subscription's disposable stops delivery
// at once, even when the source ignores disposal; after an error or completed
// event nothing more is delivered and the source's subscription is released.
//
// The operator members are defined in the detail/ headers included at the end
// (grouped by concern); multi-source constructors (combineLatest, zip, merge,
// amb) are in Combine.hpp.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/Observer.hpp"
#include "Platform/Rx/RxError.hpp"
#include "Platform/Rx/Scheduler.hpp"
#include "Platform/Rx/detail/SinkBase.hpp"

namespace rx {

template <class T>
class Observable;
template <class T>
class Driver;

namespace detail {

template <class O>
struct IsObservable : std::false_type {};
template <class T>
struct IsObservable<Observable<T>> : std::true_type {};

} // namespace detail

// Anything that is, or can be turned into, an observable (relays, subjects, drivers).
template <class O>
concept ObservableLike = detail::IsObservable<std::decay_t<O>>::value || requires(const O& o) {
    {o.asObservable()};
};

namespace detail {

template <ObservableLike O>
auto toObservable(const O& o) {
    if constexpr (IsObservable<std::decay_t<O>>::value) return o;
    else return o.asObservable();
}

template <class O>
using ObservableOf = decltype(toObservable(std::declval<const O&>()));
template <class O>
using ElementOf = typename ObservableOf<O>::Element;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Guards one subscription: enforces the event grammar, and drops everything
// once disposed of, whatever the source still sends.
template <class T>
class Sink final : public ObserverBase<T>, public SinkBase {
public:
    explicit Sink(Observer<T> downstream) : downstream_(std::move(downstream)) {}

    void onNext(const T& value) override {
        if (!stopped()) downstream_.onNext(value);
    }
    void onError(const fnd::Error& error) override {
        if (!stop()) return;
        downstream_.onError(error);
        releaseUpstream();
    }
    void onCompleted() override {
        if (!stop()) return;
        downstream_.onCompleted();
        releaseUpstream();
    }
    bool isStopped() const override { return stopped(); }

private:
    Observer<T> downstream_;
};

template <class T>
auto forwardError(const Observer<T>& o) {
    return [o](const fnd::Error& e) { o.onError(e); };
}
template <class T>
auto forwardCompleted(const Observer<T>& o) {
    return [o] { o.onCompleted(); };
}

// The same under the subscription's lock (`st->mutex`), for operators that
// forward events from several sources.
template <class S, class T>
auto forwardNextLocked(const std::shared_ptr<S>& st, const Observer<T>& o) {
    return [st, o](const T& v) {
        std::lock_guard lock(st->mutex);
        o.onNext(v);
    };
}
template <class S, class T>
auto forwardErrorLocked(const std::shared_ptr<S>& st, const Observer<T>& o) {
    return [st, o](const fnd::Error& e) {
        std::lock_guard lock(st->mutex);
        o.onError(e);
    };
}
template <class S, class T>
auto forwardCompletedLocked(const std::shared_ptr<S>& st, const Observer<T>& o) {
    return [st, o] {
        std::lock_guard lock(st->mutex);
        o.onCompleted();
    };
}

} // namespace detail

template <class T>
class Observable {
public:
    using Element = T;
    using SubscribeFn = std::function<Disposable(const Observer<T>&)>;

    // A default-made observable never sends anything.
    Observable() = default;

    // A cold stream: each subscription calls the function with its observer;
    // the returned disposable is disposed of when the subscription ends.
    static Observable create(SubscribeFn subscribe) {
        Observable o;
        o.source_ = std::shared_ptr<const SubscribeFn>(new const SubscribeFn(std::move(subscribe)));
        return o;
    }

    // -- Constructors (detail/Creation.hpp) --
    static Observable just(T value);
    static Observable empty();
    static Observable never();
    static Observable error(fnd::Error error);
    static Observable from(std::vector<T> values);
    // The factory runs at each subscription and its stream is subscribed to.
    template <class F>
    static Observable deferred(F factory);
    // 0, 1, 2, ... every period (first after one period).
    static Observable interval(Duration period, SchedulerPtr scheduler) requires std::is_integral_v<T>;
    // 0 once after the due time, and with a period every period after it.
    static Observable timer(Duration dueTime, SchedulerPtr scheduler) requires std::is_integral_v<T>;
    static Observable timer(Duration dueTime, Duration period, SchedulerPtr scheduler) requires std::is_integral_v<T>;

    // -- Subscribing --
    Disposable subscribe(const Observer<T>& observer) const {
        // The sink is owned through its base, so its control block is the library's.
        auto* sink = new detail::Sink<T>(observer);
        std::shared_ptr<detail::SinkBase> owner = detail::SinkBase::own(sink);
        if (source_) sink->setUpstream((*source_)(Observer<T>(std::shared_ptr<ObserverBase<T>>(owner, sink))));
        return Disposable(std::move(owner));
    }
    Disposable subscribe(std::function<void(const T&)> onNext, std::function<void(const fnd::Error&)> onError = nullptr,
                         std::function<void()> onCompleted = nullptr) const {
        return subscribe(Observer<T>::make(
            [n = std::move(onNext)](const T& v) {
                if (n) n(v);
            },
            [e = std::move(onError)](const fnd::Error& err) {
                if (e) e(err);
            },
            [c = std::move(onCompleted)] {
                if (c) c();
            }));
    }
    // Sends the values to a target: an observer, or anything with asObserver()
    // (relays, subjects, binders).
    template <class Target>
    Disposable bind(const Target& target) const {
        if constexpr (std::is_same_v<Target, Observer<T>>) return subscribe(target);
        else return subscribe(target.asObserver());
    }

    Observable asObservable() const { return *this; }

    // -- Transforming (detail/BasicOperators.hpp) --
    template <class F>
    auto map(F f) const;
    template <class P>
    Observable filter(P predicate) const;
    // Keeps the values for which f gives a value (f returns std::optional).
    template <class F>
    auto compactMap(F f) const;
    // For streams of std::optional: keeps the present values, unwrapped.
    auto unwrap() const requires detail::IsOptional<T>::value;
    Observable<Void> mapToVoid() const;
    template <class... Vs>
    Observable startWith(Vs... values) const;
    Observable distinctUntilChanged() const;
    template <class K>
    Observable distinctUntilChanged(K key) const;
    template <class A, class F>
    Observable<A> scan(A seed, F accumulator) const;
    Observable skip(long count) const;
    Observable take(long count) const;
    template <class O>
    Observable takeUntil(const O& other) const;
    Observable doOn(std::function<void(const T&)> onNext, std::function<void(const fnd::Error&)> onError = nullptr,
                    std::function<void()> onCompleted = nullptr) const;
    Observable doOnNext(std::function<void(const T&)> onNext) const { return doOn(std::move(onNext)); }
    Observable doOnSubscribe(std::function<void()> action) const;
    Observable doOnDispose(std::function<void()> action) const;

    // -- Errors (detail/BasicOperators.hpp) --
    // Replaces an error with the stream the handler gives.
    template <class F>
    Observable catchError(F handler) const;
    Observable catchAndReturn(T value) const;
    // Runs the handler with the error, then completes.
    Observable catchErrorJustComplete(std::function<void(const fnd::Error&)> handler = nullptr) const;
    // Subscribes again after an error, without limit.
    Observable retry() const;
    // At most maxAttempts subscriptions in all; the last error is passed on.
    Observable retry(long maxAttempts) const;

    // -- Combining (detail/FlatMapOperators.hpp) --
    template <class F>
    auto flatMap(F f) const;
    // Only the stream of the latest value counts: the older inner subscription
    // is disposed of and anything it still sends is ignored.
    template <class F>
    auto flatMapLatest(F f) const;
    template <class F>
    auto concatMap(F f) const;
    // The other's latest value at each value of this stream; nothing until the other has one.
    template <class O>
    auto withLatestFrom(const O& other) const;
    template <class O, class F>
    auto withLatestFrom(const O& other, F combine) const;
    template <class O>
    Observable amb(const O& other) const;

    // -- Time and threads (detail/TimeOperators.hpp) --
    Observable debounce(Duration dueTime, SchedulerPtr scheduler) const;
    // The first value passes at once; the latest value of the window follows at its end.
    Observable throttle(Duration dueTime, SchedulerPtr scheduler, bool latest = true) const;
    Observable delay(Duration dueTime, SchedulerPtr scheduler) const;
    Observable timeout(Duration dueTime, SchedulerPtr scheduler) const;
    Observable observeOn(SchedulerPtr scheduler) const;
    Observable subscribeOn(SchedulerPtr scheduler) const;

    // -- Sharing (detail/ShareOperators.hpp) --
    // One subscription to the source for all subscribers while any is
    // subscribed; the last `replay` values go to late subscribers. When the
    // last subscriber leaves or the source ends, the next subscriber starts afresh.
    Observable share(std::size_t replay = 0) const;

    // -- Driver (Driver.hpp) --
    Driver<T> asDriver(T onErrorJustReturn) const;
    Driver<T> asDriver(Driver<T> onErrorDriveWith) const;
    Driver<T> asDriverOnErrorJustComplete() const;

private:
    std::shared_ptr<const SubscribeFn> source_;
};

} // namespace rx

#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/detail/BasicOperators.hpp"
#include "Platform/Rx/detail/Creation.hpp"
#include "Platform/Rx/detail/FlatMapOperators.hpp"
#include "Platform/Rx/detail/ShareOperators.hpp"
#include "Platform/Rx/detail/TimeOperators.hpp"
