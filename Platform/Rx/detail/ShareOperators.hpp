/*
 * Lets many subscribers use one subscription to the source, passing its events through a subject.
 * The first subscriber creates the subject and connects; later ones join it, and the connection
 * ends when the count falls to zero or the source ends. Each connection has a generation number,
 * so callbacks left from an older one cannot disturb its successor.
 */
#pragma once
// share(replay): one connection to the source shared by reference count;
// included by Observable.hpp.
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/detail/SubjectCore.hpp"

namespace rx {

namespace detail {
template <class T>
struct ShareState {
    std::mutex mutex;
    std::shared_ptr<SubjectCore<T>> subject; // set while connected
    Disposable connection;
    // Raised on each new connection; together with a null subject it tells a late caller that its
    // connection is over.
    std::uint64_t generation = 0;
    long count = 0;

    // Ends the connection `gen` when the source ends; the next subscriber connects anew.
    void sourceEnded(std::uint64_t gen) {
        Disposable old;
        {
            std::lock_guard lock(mutex);
            if (gen != generation || !subject) return;
            subject.reset();
            count = 0;
            old = std::move(connection);
            connection = Disposable();
        }
        // Disposed of outside the lock, since this can run code that comes back to this state and
        // the mutex is not recursive.
        old.dispose();
    }
};
} // namespace detail

template <class T>
Observable<T> Observable<T>::share(std::size_t replay) const {
    auto src = *this;
    // Made once per share() call, so all subscribers of the returned observable meet in the same
    // state.
    auto st = std::make_shared<detail::ShareState<T>>();
    return create([src, st, replay](const Observer<T>& o) {
        std::shared_ptr<detail::SubjectCore<T>> subject;
        std::uint64_t gen;
        bool connect = false;
        {
            std::lock_guard lock(st->mutex);
            if (!st->subject) {
                st->subject = detail::SubjectCore<T>::make(replay, true);
                ++st->generation;
                connect = true;
            }
            ++st->count;
            subject = st->subject;
            gen = st->generation;
        }
        // Subscribe before connecting, so a source that sends at once reaches the first subscriber.
        Disposable subscription = subject->subscribe(o);
        if (connect) {
            // Weak, because st keeps the connection and a strong reference from its observer could
            // form a cycle.
            std::weak_ptr<detail::ShareState<T>> weak = st;
            auto connection = src.subscribe(Observer<T>::make([subject](const T& v) { subject->onNext(v); },
                                                              [subject, weak, gen](const fnd::Error& e) {
                                                                  // The state is cleared before the error goes out, so
                                                                  // a subscriber that subscribes again from its error
                                                                  // handler gets a new connection, not the ended
                                                                  // subject.
                                                                  if (auto s = weak.lock()) s->sourceEnded(gen);
                                                                  subject->onError(e);
                                                              },
                                                              [subject, weak, gen] {
                                                                  if (auto s = weak.lock()) s->sourceEnded(gen);
                                                                  subject->onCompleted();
                                                              }));
            bool keep = false;
            {
                std::lock_guard lock(st->mutex);
                // A source may end during src.subscribe, before its connection could be stored.
                // The subject is then gone, or a newer generation has replaced it, and this
                // connection must be dropped.
                if (st->generation == gen && st->subject) {
                    st->connection = connection;
                    keep = true;
                }
            }
            if (!keep) connection.dispose();
        }
        return Disposable::create([st, subscription, gen] {
            subscription.dispose();
            Disposable old;
            {
                std::lock_guard lock(st->mutex);
                // A subscriber of generation 1 disposing after generation 2 has connected must not
                // lower the new count. Within one generation, two subscribers take it from 2 to 1,
                // then to 0, which disconnects.
                if (st->generation != gen || !st->subject) return;
                if (--st->count > 0) return;
                st->subject.reset();
                old = std::move(st->connection);
                st->connection = Disposable();
            }
            old.dispose();
        });
    });
}

} // namespace rx
