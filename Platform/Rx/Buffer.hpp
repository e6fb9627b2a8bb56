#pragma once
// Collecting values into batches: a batch closes when `timeSpan` has passed
// since the last one closed or as soon as it holds `count` values, whichever
// comes first. A window without values closes an empty batch; a batch closed
// by its count starts the next window's timer afresh. At completion the open
// batch (empty or not) goes out before the completion; an error drops it.
// Kept out of Observable.hpp: only the streams that batch include it.
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Rx/CompositeDisposable.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace rx {

template <class T>
Observable<std::vector<T>> buffer(const Observable<T>& source, Duration timeSpan, std::size_t count, SchedulerPtr scheduler) {
    return Observable<std::vector<T>>::create([source, timeSpan, count, scheduler](const Observer<std::vector<T>>& o) {
        struct State : std::enable_shared_from_this<State> {
            std::recursive_mutex mutex;
            std::vector<T> batch;
            // Numbers the windows, so a timer of a window a count already closed does nothing.
            std::uint64_t window = 0;
            bool ended = false;
            SerialDisposable timer;
            Observer<std::vector<T>> downstream;
            Duration timeSpan{};
            SchedulerPtr scheduler;

            // Called with the lock held.
            void startTimer() {
                const auto id = ++window;
                std::weak_ptr<State> weak = this->shared_from_this();
                timer.set(scheduler->scheduleAfter(timeSpan, [weak, id] {
                    if (auto self = weak.lock()) self->timerFired(id);
                }));
            }
            void timerFired(std::uint64_t id) {
                std::lock_guard lock(mutex);
                if (ended || id != window) return;
                closeBatch();
            }
            // Called with the lock held: sends the batch and opens the next window.
            void closeBatch() {
                std::vector<T> out;
                out.swap(batch);
                startTimer();
                downstream.onNext(out);
            }
        };
        auto st = std::make_shared<State>();
        st->downstream = o;
        st->timeSpan = timeSpan;
        st->scheduler = scheduler;
        CompositeDisposable group;
        group.add(st->timer);
        {
            std::lock_guard lock(st->mutex);
            st->startTimer();
        }
        group.add(source.subscribe(Observer<T>::make(
            [st, count](const T& v) {
                std::lock_guard lock(st->mutex);
                if (st->ended) return;
                st->batch.push_back(v);
                if (count > 0 && st->batch.size() >= count) st->closeBatch();
            },
            [st](const fnd::Error& e) {
                std::lock_guard lock(st->mutex);
                if (st->ended) return;
                st->ended = true;
                st->batch.clear();
                st->timer.dispose();
                st->downstream.onError(e);
            },
            [st] {
                std::lock_guard lock(st->mutex);
                if (st->ended) return;
                st->ended = true;
                st->timer.dispose();
                std::vector<T> out;
                out.swap(st->batch);
                st->downstream.onNext(out);
                st->downstream.onCompleted();
            })));
        return group.asDisposable();
    });
}

} // namespace rx
