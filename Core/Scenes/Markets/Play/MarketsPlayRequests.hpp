#pragma once
// The base of the markets screens' view-model states: `request` sends a
// request and hands its first answer to `onAnswer` on the main thread, while
// the state lives. A new request in the same slot ends the one before, so
// only the latest request of a kind answers. Included by .cpp files only.
#include <memory>

#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace drovo {

template <class State>
class MarketsPlayRequests : public std::enable_shared_from_this<State> {
public:
    template <class T, class F>
    void request(rx::SerialDisposable& slot, const rx::Observable<T>& stream, F onAnswer) {
        std::weak_ptr<State> weak = this->weak_from_this();
        slot.set(stream.observeOn(rx::MainScheduler::instance()).take(1).subscribe([weak, onAnswer](const T& answer) {
            if (auto self = weak.lock()) onAnswer(*self, answer);
        }));
    }
};

} // namespace drovo
