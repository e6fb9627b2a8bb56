#pragma once
// The two endings of a request chain inside an input stream. An error ends a
// stream for good, so a chain that reached a request through a tap would stop
// reacting to taps; these run a handler and then either end quietly or
// subscribe to the source again.
//
// A handler is any callable taking the error; one that answers a
// std::optional<fnd::Error> reports a failure of its own by a present error.
#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace drovo {

namespace detail {
// Runs the handler; the failure it reports, if any.
template <class H>
std::optional<fnd::Error> runStreamErrorHandler(const H& handler, const fnd::Error& error) {
    if constexpr (std::is_void_v<std::invoke_result_t<const H&, const fnd::Error&>>) {
        handler(error);
        return std::nullopt;
    } else {
        return handler(error);
    }
}
} // namespace detail

// On an error: the handler, then completion; a failure of the handler is passed on instead.
template <class T, class H>
rx::Observable<T> catchErrorJustComplete(const rx::Observable<T>& source, H handler) {
    return source.catchError([handler = std::move(handler)](const fnd::Error& error) {
        if (auto failed = detail::runStreamErrorHandler(handler, error)) return rx::Observable<T>::error(*failed);
        return rx::Observable<T>::empty();
    });
}

// On an error: the handler, then a new subscription to the source at once,
// without limit (also when the handler fails). For chains that start at an
// input that waits for the person (a relay of taps): the next tap sends again.
template <class T, class H>
rx::Observable<T> catchErrorAndRetry(const rx::Observable<T>& source, H handler) {
    return source
        .doOn(nullptr,
              [handler = std::move(handler)](const fnd::Error& error) { (void)detail::runStreamErrorHandler(handler, error); })
        .retry();
}

// Waits before each new subscription: the first delay, doubled after each
// failure up to the longest, back to the first after a value.
struct RetryBackoff {
    double firstDelay = 1;
    double longestDelay = 60;
};

// The form for sources that replay or are a request themselves (a list that
// asks the server at subscription): a server that keeps failing is asked
// again after 1, 2, 4, ... seconds rather than at once.
template <class T, class H>
rx::Observable<T> catchErrorAndRetry(const rx::Observable<T>& source, H handler, RetryBackoff backoff,
                                     rx::SchedulerPtr scheduler = rx::MainScheduler::instance()) {
    struct State : std::enable_shared_from_this<State> {
        rx::Observable<T> source;
        H handler;
        RetryBackoff backoff;
        rx::SchedulerPtr scheduler;
        rx::Observer<T> downstream;
        rx::SerialDisposable subscription;
        rx::SerialDisposable timer;
        std::mutex mutex;
        double delay = 0;

        State(rx::Observable<T> s, H h, RetryBackoff b, rx::SchedulerPtr sc, rx::Observer<T> o)
            : source(std::move(s)),
              handler(std::move(h)),
              backoff(b),
              scheduler(std::move(sc)),
              downstream(std::move(o)),
              delay(b.firstDelay) {}

        void subscribe() {
            std::weak_ptr<State> weak = this->shared_from_this();
            subscription.set(source.subscribe(rx::Observer<T>::make(
                [weak](const T& value) {
                    auto self = weak.lock();
                    if (!self) return;
                    {
                        std::lock_guard lock(self->mutex);
                        self->delay = self->backoff.firstDelay;
                    }
                    self->downstream.onNext(value);
                },
                [weak](const fnd::Error& error) {
                    auto self = weak.lock();
                    if (!self) return;
                    (void)detail::runStreamErrorHandler(self->handler, error);
                    double wait = 0;
                    {
                        std::lock_guard lock(self->mutex);
                        wait = self->delay;
                        self->delay = std::min(self->delay * 2, self->backoff.longestDelay);
                    }
                    self->timer.set(self->scheduler->scheduleAfter(rx::Duration(wait), [weak] {
                        if (auto again = weak.lock()) again->subscribe();
                    }));
                },
                [weak] {
                    if (auto self = weak.lock()) self->downstream.onCompleted();
                })));
        }
    };
    return rx::Observable<T>::create([source, handler, backoff, scheduler](const rx::Observer<T>& observer) {
        auto state = std::make_shared<State>(source, handler, backoff, scheduler, observer);
        state->subscribe();
        return rx::Disposable::create([state] {
            state->timer.dispose();
            state->subscription.dispose();
        });
    });
}

} // namespace drovo
