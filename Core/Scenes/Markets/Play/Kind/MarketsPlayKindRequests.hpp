#pragma once
// How a kind's repositories run their requests: on the utility queue,
// answered on main; an answer (of a request or any stream of results)
// converted (or none when it failed), or read as done, or its error; the item request's
// answer as the kind's item, a failure ending the stream with its error.
// And the base of the markets screens' view-model states: `request` sends a
// request and hands its first answer to `onAnswer` on the main thread, while
// the state lives. A new request in the same slot ends the one before, so
// only the latest request of a kind answers; `whileAlive` forwards a stream's
// values the same way. Included by .cpp files only.
#include <memory>
#include <optional>
#include <utility>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace drovo {

template <class Service>
rx::Observable<fnd::Result<typename Service::ResponseModel>> marketsPlayRequest(const Service& service) {
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main());
}

template <class Out>
struct MarketsPlayMake {
    template <class Record>
    Out operator()(const Record& record) const {
        return Out(record);
    }
};

// Each answer of `answer` as `Out`, made by `convert` (by default Out's
// construction from the record); a failure passes on.
template <class Out, class Response, class Convert = MarketsPlayMake<Out>>
rx::Observable<fnd::Result<Out>> marketsPlayAnswerAs(const rx::Observable<fnd::Result<Response>>& answer, Convert convert = {}) {
    return answer.map([convert](const fnd::Result<Response>& result) -> fnd::Result<Out> {
        if (result.isFailure()) return result.error();
        return convert(result.value());
    });
}

// The request's answer as `Out`, as above.
template <class Out, class Service, class Convert = MarketsPlayMake<Out>>
rx::Observable<fnd::Result<Out>> marketsPlayRequestAs(const Service& service, Convert convert = {}) {
    return marketsPlayAnswerAs<Out>(marketsPlayRequest(service), std::move(convert));
}

// The request's answer as `Out`, none when it failed.
template <class Out, class Service>
rx::Observable<std::optional<Out>> marketsPlayRequestOrNone(const Service& service) {
    using Answer = fnd::Result<typename Service::ResponseModel>;
    return marketsPlayRequest(service).map([](const Answer& result) -> std::optional<Out> {
        if (result.isFailure()) return std::nullopt;
        return Out(result.value());
    });
}

template <class Response>
rx::Observable<fnd::VoidResult> marketsPlayDone(const rx::Observable<fnd::Result<Response>>& answer) {
    return marketsPlayAnswerAs<fnd::Unit>(answer, [](const Response&) { return fnd::Unit{}; });
}

template <class Item, class Service>
rx::Observable<Item> marketsPlayItemRequest(const Service& service) {
    return marketsPlayRequest(service).flatMap([](const fnd::Result<typename Service::ResponseModel>& result) {
        if (result.isFailure()) return rx::Observable<Item>::error(result.error());
        return rx::Observable<Item>::just(Item(result.value()));
    });
}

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
    // An observer handing each value to `action` with the state, while the state lives.
    template <class F>
    auto whileAlive(F action) {
        return [weak = std::weak_ptr<State>(this->weak_from_this()), action](const auto& value) {
            if (auto self = weak.lock()) action(*self, value);
        };
    }
};

} // namespace drovo
