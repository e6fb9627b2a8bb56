#pragma once
// How a kind's repositories run their requests: on the utility queue,
// answered on main; an answer read as done or its error; the item request's
// answer as the kind's item, a failure ending the stream with its error.
// Included by .cpp files only.
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

template <class Service>
rx::Observable<fnd::Result<typename Service::ResponseModel>> marketsPlayRequest(const Service& service) {
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main());
}

template <class Response>
rx::Observable<fnd::VoidResult> marketsPlayDone(const rx::Observable<fnd::Result<Response>>& answer) {
    return answer.map([](const fnd::Result<Response>& result) -> fnd::VoidResult {
        if (result.isFailure()) return result.error();
        return fnd::Unit{};
    });
}

template <class Item, class Service>
rx::Observable<Item> marketsPlayItemRequest(const Service& service) {
    return marketsPlayRequest(service).flatMap([](const fnd::Result<typename Service::ResponseModel>& result) {
        if (result.isFailure()) return rx::Observable<Item>::error(result.error());
        return rx::Observable<Item>::just(Item(result.value()));
    });
}

} // namespace drovo
