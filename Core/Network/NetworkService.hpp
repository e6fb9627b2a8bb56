#pragma once
// An endpoint description and the request pipeline, written once for every
// service type.
//
// A service is a small copyable value that derives from
// NetworkService<Itself, ResponseModel> (or from DrovoService / MarketsService,
// which supply their back-end's defaults) and states only what differs:
//
//     struct CalculationService : DrovoService<CalculationService, ResponseWrapper<CalculationData>> {
//         std::string path() const { return "v1_legaCalcolo/calcola"; }
//         http::HTTPMethod method() const { return http::HTTPMethod::post; }
//         std::optional<CalculationRequest> request() const { return body; }
//         using DrovoService::request;   // keeps the request entry visible beside the body
//         CalculationRequest body;
//     };
//
// `path()` and `method()` have no default; `baseURL()` has none for a plain
// NetworkService. A service that states its body (`request()`) hides the
// request entry of the same name: it adds the using-declaration shown above.
//
// Running a service: `service.request(queue, completionQueue, completion)`.
// The URL request is built on the calling thread; the reply is handled on
// `queue`; the completion runs exactly once, asynchronously, on
// `completionQueue`. There is no cancellation.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Network/ErrorResponse.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Network/NetworkPipeline.hpp"
#include "Core/Network/NetworkRequest.hpp"
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Http/CachePolicy.hpp"
#include "Platform/Http/DataResponse.hpp"
#include "Platform/Http/HTTPMethod.hpp"
#include "Platform/Http/URLRequest.hpp"
#include "Platform/Rx/Observable.hpp"

namespace odb {
class Object;
}

namespace drovo {

template <class Derived, NetworkResponseProtocol Response>
class NetworkService {
public:
    using ResponseModel = Response;
    using Completion = std::function<void(fnd::Result<Response>)>;
    // The type of a failed reply's body, or void for none.
    using ErrorResponseType = void;

    // ---- answers, with their defaults

    std::optional<Response> fallbackResponse() const { return std::nullopt; }
    fnd::json::DateStrategy dateDecodingStrategy() const { return fnd::json::DateStrategy::secondsSince2001; }
    // The base address followed by the path, nothing inserted, nothing escaped.
    std::string url() const { return self().baseURL() + self().path(); }
    std::optional<EmptyRequest> queryRequest() const { return std::nullopt; }
    std::optional<EmptyRequest> request() const { return std::nullopt; }
    NetworkHeaders headers() const { return {}; }
    http::CachePolicy cachePolicy() const { return http::CachePolicy::useProtocolCachePolicy; }
    double state() const { return 0; }
    bool shouldCacheDataResponse() const { return true; }
    // False for endpoints that change data on the server (saves): their
    // requests carry no stored "state", their replies are never stored, and a
    // reply saying nothing changed is delivered as it came, never replaced by
    // a stored body.
    bool usesStoredReplies() const { return true; }
    // An error that stops the request before anything is sent (a path that
    // would leave its endpoint); none by default.
    std::optional<fnd::Error> buildError() const { return std::nullopt; }
    double timeoutInterval() const { return 60; }
    bool shouldRecordError(const fnd::Error&) const { return true; }
    // Stored objects written when a reply is new: one object, or else a list.
    std::shared_ptr<odb::Object> realmObject(const Response&) const { return nullptr; }
    std::vector<std::shared_ptr<odb::Object>> realmObjects(const Response&) const { return {}; }
    // True where a new reply's objects replace every stored object of their
    // class, in one transaction (reference lists downloaded whole).
    static constexpr bool replacesStoredObjects = false;
    // The store step of a new reply, run before its delivery. A service whose
    // writes must share one transaction (a stamp with its data) states its own.
    void storeResponse(const Response& response) const {
        const Derived& s = self();
        if constexpr (Derived::replacesStoredObjects) {
            NetworkPipeline::replaceStoredObjects(s.realmObjects(response));
        } else if (auto object = s.realmObject(response)) {
            NetworkPipeline::saveStoredObject(object);
        } else {
            auto objects = s.realmObjects(response);
            if (!objects.empty()) NetworkPipeline::saveStoredObjects(objects);
        }
    }
    // The payload of a reply body (and of a stored body), with the service's
    // reader options. A service whose payload needs the request's own values
    // to decode (the league of a team list) states its own.
    fnd::Result<Response> decodeResponse(std::string_view text) const {
        return fnd::json::decode<Response>(text, makeDecoder());
    }

    // ---- the pipeline

    fnd::Result<http::URLRequest> makeURLRequest() const {
        const Derived& s = self();
        if (auto refused = s.buildError()) return *refused;
        auto built = NetworkPipeline::makeRequest(s.url());
        if (built.isFailure()) return built.error();
        http::URLRequest request = std::move(built).value();
        if (auto body = s.request()) {
            auto bytes = encodeBody(*body);
            if (bytes.isFailure()) return bytes.error();
            NetworkPipeline::setJSONBody(request, std::move(bytes).value());
        }
        NetworkPipeline::setHeaders(request, s.headers());
        if (auto query = s.queryRequest()) {
            auto encoded = NetworkPipeline::encodeQuery(request, asDictionary(*query));
            if (encoded.isFailure()) return encoded.error();
        }
        if (s.usesStoredReplies()) NetworkPipeline::setState(request, s.state());
        request.setCachePolicy(s.cachePolicy());
        request.setHTTPMethod(s.method());
        request.setTimeoutInterval(s.timeoutInterval());
        return request;
    }

    // The request entry.
    void request(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                 Completion completion) const {
        auto built = makeURLRequest();
        if (built.isFailure()) {
            NetworkPipeline::recordBuildFailure(built.error());
            completionQueue->async([completion = std::move(completion), error = built.error()] {
                completeWithFailure(error, completion);
            });
            return;
        }
        execute(built.value(), queue, bindDelivery(completionQueue, std::move(completion)));
    }

    // Value form: one element or one error event per subscription, never completed.
    rx::Observable<Response> requestObservable(dispatch::QueuePtr queue, dispatch::QueuePtr completionQueue) const {
        Derived service = self();
        return rx::Observable<Response>::create(
            [service, queue, completionQueue](const rx::Observer<Response>& observer) {
                service.request(queue, completionQueue, [observer](fnd::Result<Response> result) {
                    if (result.isSuccess()) observer.onNext(result.value());
                    else observer.onError(result.error());
                });
                return rx::Disposable::empty();
            });
    }

    // Result form: one element per subscription, never an error, never completed.
    rx::Observable<fnd::Result<Response>> requestResultObservable(dispatch::QueuePtr queue,
                                                                  dispatch::QueuePtr completionQueue) const {
        Derived service = self();
        return rx::Observable<fnd::Result<Response>>::create(
            [service, queue, completionQueue](const rx::Observer<fnd::Result<Response>>& observer) {
                service.request(queue, completionQueue,
                                [observer](fnd::Result<Response> result) { observer.onNext(result); });
                return rx::Disposable::empty();
            });
    }

    // Starts the transfer; the reply is handled on `queue` by handleResponse.
    void execute(const http::URLRequest& request, const dispatch::QueuePtr& queue, Completion completion) const {
        NetworkPipeline::send(request, queue,
                              [service = self(), request, completion = std::move(completion)](
                                  const http::DataResponse& reply) { service.handleResponse(reply, request, completion); });
    }

    // Turns the raw reply into the one result; calls the completion once, before returning.
    void handleResponse(const http::DataResponse& reply, const http::URLRequest& request,
                        const Completion& completion) const {
        const Derived& s = self();
        if (reply.error) {
            handleFailure(*reply.error, reply, request, completion);
            return;
        }
        if (!reply.data) {
            handleFailure(NetworkError::emptyBody(), reply, request, completion);
            return;
        }
        auto decoded = decodeBody(*reply.data);
        if (decoded.isFailure()) {
            recordError(decoded.error(), request, reply.data);
            completion(decoded.error());
            return;
        }
        Response response = std::move(decoded).value();
        if (auto carried = NetworkResponseTraits<Response>::error(response)) {
            failWith(*carried, request, reply.data, completion);
            return;
        }
        if (!NetworkResponseTraits<Response>::isUpdated(response)) {
            completion(substitute(std::move(response), request));
            return;
        }
        s.storeResponse(response);
        completion(std::move(response));
        if (s.shouldCacheDataResponse() && s.usesStoredReplies())
            cacheDataResponse(request, *reply.data, reply.response);
    }

    // The failure path for an error of the client (or a reply without body).
    void handleFailure(const fnd::Error& error, const http::DataResponse& reply, const http::URLRequest& request,
                       const Completion& completion) const {
        using ErrorBody = typename Derived::ErrorResponseType;
        if constexpr (!std::is_void_v<ErrorBody>) {
            static_assert(ErrorResponse<ErrorBody>, "an error body type offers error(statusCode)");
            if (reply.data) {
                auto body = decode<ErrorBody>(*reply.data);
                if (body.isFailure()) {
                    recordError(body.error(), request, reply.data);
                    completion(body.error());
                    return;
                }
                failWith(body.value().error(error.code()), request, reply.data, completion);
                return;
            }
        }
        failWith(error, request, reply.data, completion);
    }

    fnd::json::ReaderOptions makeDecoder() const {
        return fnd::json::ReaderOptions::strict().withDates(self().dateDecodingStrategy());
    }

    // Records a failure unless it is a connection loss or the service declines it.
    void recordError(const fnd::Error& error, const http::URLRequest& request,
                     const std::optional<fnd::Data>& data) const {
        if (NetworkPipeline::isConnectionLoss(error)) return;
        if (!self().shouldRecordError(error)) return;
        NetworkPipeline::reportFailure(error, request, data);
    }

    // Stores the body of a new reply by URL with its "timestamp".
    void cacheDataResponse(const http::URLRequest& request, const fnd::Data& data,
                           const std::optional<http::HTTPURLResponse>& response) const {
        if (auto failed = NetworkPipeline::storeBody(request, data, response)) recordError(*failed, request, data);
    }

    static void completeWithFailure(const fnd::Error& error, const Completion& completion) { completion(error); }

    // The delivery of results to the completion queue: one plain work item per result.
    // g++ 12 at -O3 takes the moves of some results (a variant of a large record
    // and an error) for reads of uninitialised members: a false warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    static Completion bindDelivery(dispatch::QueuePtr completionQueue, Completion completion) {
        return [completionQueue = std::move(completionQueue),
                completion = std::make_shared<const Completion>(std::move(completion))](fnd::Result<Response> result) {
            deliverResult(std::move(result), completionQueue, completion);
        };
    }
    static void deliverResult(fnd::Result<Response> result, const dispatch::QueuePtr& completionQueue,
                              std::shared_ptr<const Completion> completion) {
        completionQueue->async([completion = std::move(completion), result = std::move(result)] { (*completion)(result); });
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

protected:
    const Derived& self() const { return static_cast<const Derived&>(*this); }

private:
    template <class T>
    fnd::Result<T> decode(const fnd::Data& bytes) const {
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return fnd::json::decode<T>(text, makeDecoder());
    }

    fnd::Result<Response> decodeBody(const fnd::Data& bytes) const {
        return self().decodeResponse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    void failWith(const fnd::Error& error, const http::URLRequest& request, const std::optional<fnd::Data>& data,
                  const Completion& completion) const {
        recordError(error, request, data);
        NetworkError::postUpdatedProfileErrorIfNeeded(error);
        completion(error);
    }

    // A reply that says nothing changed: the fallback, else the stored body
    // when it still decodes, else the reply itself.
    Response substitute(Response fresh, const http::URLRequest& request) const {
        if (auto fallback = self().fallbackResponse()) return std::move(*fallback);
        if (!self().usesStoredReplies()) return fresh;
        auto stored = NetworkPipeline::storedBody(request);
        if (!stored) return fresh;
        auto decoded = decodeBody(*stored);
        if (decoded.isFailure()) return fresh;
        return std::move(decoded).value();
    }
};

} // namespace drovo
