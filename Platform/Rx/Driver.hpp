#pragma once
// The UI stream: delivers on the main queue, never fails, and shares one
// subscription to its source among its observers, replaying the latest value
// to late ones. Made from an observable with asDriver(...), which states what
// an error becomes (a fallback value, another driver, or a quiet end).
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"

namespace rx {

template <class T>
class Driver {
public:
    using Element = T;

    // A driver that never sends anything.
    Driver() : Driver(Observable<T>::never()) {}

    static Driver just(T value) { return Driver(onMain(Observable<T>::just(std::move(value)))); }
    static Driver empty() { return Driver(onMain(Observable<T>::empty())); }
    static Driver never() { return Driver(Observable<T>::never()); }
    static Driver from(std::vector<T> values) { return Driver(onMain(Observable<T>::from(std::move(values)))); }

    Observable<T> asObservable() const { return source_; }
    operator Observable<T>() const { return source_; }

    Disposable drive(std::function<void(const T&)> onNext) const { return source_.subscribe(std::move(onNext)); }
    Disposable drive(std::function<void(const T&)> onNext, std::function<void()> onCompleted) const {
        return source_.subscribe(std::move(onNext), nullptr, std::move(onCompleted));
    }
    // Drives a relay, a subject, a binder or an observer.
    template <class Target>
    requires(!std::is_convertible_v<Target, std::function<void(const T&)>>) Disposable drive(const Target& target)
    const { return source_.bind(target); }

    // Operators that keep the driver's guarantees.
    template <class F>
    auto map(F f) const {
        return wrap(source_.map(std::move(f)));
    }
    template <class P>
    Driver filter(P p) const {
        return wrap(source_.filter(std::move(p)));
    }
    template <class F>
    auto compactMap(F f) const {
        return wrap(source_.compactMap(std::move(f)));
    }
    auto unwrap() const requires detail::IsOptional<T>::value { return wrap(source_.unwrap()); }
    Driver<Void> mapToVoid() const { return wrap(source_.mapToVoid()); }
    Driver distinctUntilChanged() const { return wrap(source_.distinctUntilChanged()); }
    template <class K>
    Driver distinctUntilChanged(K key) const {
        return wrap(source_.distinctUntilChanged(std::move(key)));
    }
    template <class... Vs>
    Driver startWith(Vs... values) const {
        return wrap(source_.startWith(std::move(values)...));
    }
    Driver skip(long count) const { return wrap(source_.skip(count)); }
    template <class A, class F>
    Driver<A> scan(A seed, F f) const {
        return wrap(source_.scan(std::move(seed), std::move(f)));
    }
    // f gives a driver for each value; only the latest one's values pass.
    template <class F>
    auto flatMapLatest(F f) const {
        return wrap(source_.flatMapLatest([f = std::move(f)](const T& v) mutable { return f(v).asObservable(); }));
    }
    template <class O>
    auto withLatestFrom(const Driver<O>& other) const {
        return wrap(source_.withLatestFrom(other.asObservable()));
    }
    Driver debounce(Duration dueTime) const { return wrap(source_.debounce(dueTime, MainScheduler::instance())); }
    Driver throttle(Duration dueTime, bool latest = true) const {
        return wrap(source_.throttle(dueTime, MainScheduler::instance(), latest));
    }

    // For streams already known to deliver on main and never fail.
    static Driver fromSafeSource(Observable<T> source) { return Driver(std::move(source)); }

private:
    template <class U>
    friend class Driver;
    template <class U>
    friend class Observable;

    explicit Driver(Observable<T> source) : source_(source.share(1)) {}
    static Observable<T> onMain(Observable<T> o) { return o.observeOn(MainScheduler::instance()); }
    template <class U>
    static Driver<U> wrap(Observable<U> o) {
        return Driver<U>(std::move(o));
    }

    Observable<T> source_;
};

template <class T>
Driver<T> Observable<T>::asDriver(T onErrorJustReturn) const {
    return Driver<T>(observeOn(MainScheduler::instance()).catchAndReturn(std::move(onErrorJustReturn)));
}

template <class T>
Driver<T> Observable<T>::asDriver(Driver<T> onErrorDriveWith) const {
    return Driver<T>(observeOn(MainScheduler::instance()).catchError([onErrorDriveWith](const fnd::Error&) {
        return onErrorDriveWith.asObservable();
    }));
}

template <class T>
Driver<T> Observable<T>::asDriverOnErrorJustComplete() const {
    return Driver<T>(observeOn(MainScheduler::instance()).catchErrorJustComplete());
}

} // namespace rx
