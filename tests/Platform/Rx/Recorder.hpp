/*
 * The helpers here turn a stream's values, error or completion into strings, so tests can compare
 * whole histories with plain lists. A recorder hands out an observer that appends to a shared
 * list, and record subscribes that observer to a source. The caller owns the returned handle and
 * disposes it to stop recording.
 */
#pragma once
// Records the events a stream delivers as text ("1", "error(Rx 1)", "completed"),
// optionally stamped with the virtual time in milliseconds since the test began.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Observable.hpp"

namespace rxtest {

template <class T>
std::string show(const T& v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
// Overload resolution prefers this non-template function for rx::Void, so the stream operator in
// the template is not needed for it.
inline std::string show(const rx::Void&) { return "()"; }

template <class T>
struct Recorder {
    explicit Recorder(bool stamped = false) : stamped(stamped), start(dispatch::Clock::uptime()) {}

    rx::Observer<T> observer() {
        // The callbacks share ownership of the list, but stamp keeps a plain pointer to the
        // recorder, so the recorder must stay alive and in place while events can arrive.
        auto state = events;
        auto stamp = [this] { return stampText(); };
        return rx::Observer<T>::make([state, stamp](const T& v) { state->push_back(show(v) + stamp()); },
                                     [state, stamp](const fnd::Error& e) {
                                         state->push_back("error(" + e.domain() + " " + std::to_string(e.code()) + ")" + stamp());
                                     },
                                     [state, stamp] { state->push_back("completed" + stamp()); });
    }
    template <class O>
    rx::Disposable record(const O& source) {
        // Converts the source first, so relays can be passed as well as observables.
        return rx::detail::toObservable(source).subscribe(observer());
    }
    std::string stampText() const {
        if (!stamped) return "";
        // Time counts from the recorder's construction, not from subscribe: an event 0.05 seconds
        // later gets "@50".
        return "@" + std::to_string(std::llround((dispatch::Clock::uptime() - start) * 1000.0));
    }

    bool stamped;
    double start;
    std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();
    const std::vector<std::string>& all() const { return *events; }
};

using Events = std::vector<std::string>;

inline fnd::Error testError(long code = 7) { return fnd::Error("Test", code); }

} // namespace rxtest
