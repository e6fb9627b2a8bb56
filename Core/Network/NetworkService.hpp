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
    void storeResponse(const Response& response) const { storeObjects(response, StoredObjects::callerKeeps); }
    // The default store step, told who keeps the objects afterwards.
    void storeObjects(const Response& response, StoredObjects who) const {
        const Derived& s = self();
        if constexpr (Derived::replacesStoredObjects) {
            NetworkPipeline::replaceStoredObjects(s.realmObjects(response), who);
        } else if (auto object = s.realmObject(response)) {
            NetworkPipeline::saveStoredObject(object, who);
        } else {
            auto objects = s.realmObjects(response);
            if (!objects.empty()) NetworkPipeline::saveStoredObjects(objects, who);
        }
    }
    // The payload of a reply body (and of a stored body), with the service's
    // reader options. A service whose payload needs the request's own values
    // to decode (the league of a team list) states its own.
    fnd::Result<Response> decodeResponse(std::string_view text) const { return fnd::json::decode<Response>(text, makeDecoder()); }

    // ---- the pipeline

    fnd::Result<http::URLRequest> makeURLRequest() const {
        const Derived& s = self();
        if (auto refused = s.buildError()) return *refused;
        NetworkRequestParts parts;
        parts.url = s.url();
        if (auto body = s.request()) parts.body = encodeBody(*body);
        parts.headers = s.headers();
        if (auto query = s.queryRequest()) parts.query = asDictionary(*query);
        if (s.usesStoredReplies()) parts.state = s.state();
        parts.cachePolicy = s.cachePolicy();
        parts.method = s.method();
        parts.timeoutInterval = s.timeoutInterval();
        return NetworkPipeline::buildRequest(std::move(parts));
    }

    // The request entry.
    void request(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue, Completion completion) const {
        NetworkPipeline::start(makeCall(std::move(completion)), makeURLRequest(), queue, completionQueue);
    }

    // The request entry for a caller that wants only the outcome: the reply is
    // handled as by request(), and the completion gets success or the error.
    // Nobody else sees the reply's objects, so a service with the default
    // store step has them written as they are instead of as copies.
    void requestStoring(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                        std::function<void(fnd::VoidResult)> completion) const;

    // Value form: one element or one error event per subscription, never completed.
    rx::Observable<Response> requestObservable(dispatch::QueuePtr queue, dispatch::QueuePtr completionQueue) const {
        Derived service = self();
        return rx::Observable<Response>::create([service, queue, completionQueue](const rx::Observer<Response>& observer) {
            service.request(queue, completionQueue, [observer](fnd::Result<Response> result) {
                if (result.isSuccess()) observer.onNext(result.value());
                else observer.onError(result.error());
            });
            return rx::Disposable::empty();
        });
    }

    // Store form (requestStoring): one element or one error event per
    // subscription, never completed.
    rx::Observable<rx::Void> storeObservable(dispatch::QueuePtr queue, dispatch::QueuePtr completionQueue) const {
        Derived service = self();
        return rx::Observable<rx::Void>::create([service, queue, completionQueue](const rx::Observer<rx::Void>& observer) {
            service.requestStoring(queue, completionQueue, [observer](fnd::VoidResult result) {
                if (result.isSuccess()) observer.onNext(rx::Void{});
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
                service.request(queue, completionQueue, [observer](fnd::Result<Response> result) { observer.onNext(result); });
                return rx::Disposable::empty();
            });
    }

    fnd::json::ReaderOptions makeDecoder() const {
        return fnd::json::ReaderOptions::strict().withDates(self().dateDecodingStrategy());
    }

    // One request in flight with its completion (NetworkPipeline::start runs it).
    std::shared_ptr<NetworkCall> makeCall(Completion completion) const;

protected:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

// The steps of NetworkCall that know the service and its response type; the rest of
// the reply handling is NetworkPipeline's, shared by every service.
template <class Derived, class Response>
class NetworkServiceCall final : public NetworkCall {
public:
    using Completion = std::function<void(fnd::Result<Response>)>;
    using OutcomeCompletion = std::function<void(fnd::VoidResult)>;
    NetworkServiceCall(const Derived& service, Completion completion) : service_(service), completion_(std::move(completion)) {}
    // A caller that takes the outcome alone: the store step may keep the objects.
    NetworkServiceCall(const Derived& service, OutcomeCompletion outcome) : service_(service), outcome_(std::move(outcome)) {}

    std::optional<fnd::Error> decodeReply(const fnd::Data& body) override {
        auto decoded = decodeBody(body);
        if (decoded.isFailure()) return decoded.error();
        result_.emplace(std::move(decoded));
        return std::nullopt;
    }
    std::optional<fnd::Error> carriedError() const override { return NetworkResponseTraits<Response>::error(result_->value()); }
    bool isUpdated() const override { return NetworkResponseTraits<Response>::isUpdated(result_->value()); }
    // The fallback, else the stored body when it still decodes, else the reply itself.
    void substitute(const http::URLRequest& request) override {
        if (auto fallback = service_.fallbackResponse()) {
            result_.emplace(std::move(*fallback));
            return;
        }
        if (!service_.usesStoredReplies()) return;
        auto stored = NetworkPipeline::storedBody(request);
        if (!stored) return;
        auto decoded = decodeBody(*stored);
        if (decoded.isFailure()) return;
        result_.emplace(std::move(decoded));
    }
    void store() override {
        if constexpr (usesDefaultStoreStep) {
            if (outcome_) {
                service_.storeObjects(result_->value(), StoredObjects::storeTakes);
                // The objects now belong to this thread's database handle: let go of them here.
                result_.reset();
                return;
            }
        }
        service_.storeResponse(result_->value());
    }
    ErrorBody errorFromBody(const fnd::Error& error, const fnd::Data& body, std::optional<fnd::Error>& out) const override {
        using Body = typename Derived::ErrorResponseType;
        if constexpr (std::is_void_v<Body>) {
            (void)error;
            (void)body;
            (void)out;
            return ErrorBody::none;
        } else {
            static_assert(ErrorResponse<Body>, "an error body type offers error(statusCode)");
            auto decoded = fnd::json::decode<Body>(textOf(body), service_.makeDecoder());
            if (decoded.isFailure()) {
                out = decoded.error();
                return ErrorBody::undecodable;
            }
            out = decoded.value().error(error.code());
            return ErrorBody::decoded;
        }
    }
    bool shouldRecordError(const fnd::Error& error) const override { return service_.shouldRecordError(error); }
    bool cachesReply() const override { return service_.shouldCacheDataResponse() && service_.usesStoredReplies(); }
    void fail(const fnd::Error& error) override { result_.emplace(error); }
    // g++ 12 at -O3 takes the moves of some results (a variant of a large record
    // and an error) for reads of uninitialised members: a false warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    void complete() override {
        if (outcome_) {
            // No result left: the reply was stored.
            outcome_(!result_ || result_->isSuccess() ? fnd::VoidResult(fnd::Unit{}) : fnd::VoidResult(result_->error()));
            return;
        }
        completion_(std::move(*result_));
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

private:
    static std::string_view textOf(const fnd::Data& bytes) {
        return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    fnd::Result<Response> decodeBody(const fnd::Data& bytes) const { return service_.decodeResponse(textOf(bytes)); }

    // A service that states no store step of its own (its writes are the objects and nothing else).
    static constexpr bool usesDefaultStoreStep =
        std::is_same_v<decltype(&Derived::storeResponse), decltype(&NetworkService<Derived, Response>::storeResponse)>;

    Derived service_;
    Completion completion_;
    OutcomeCompletion outcome_;
    std::optional<fnd::Result<Response>> result_;
};

template <class Derived, NetworkResponseProtocol Response>
std::shared_ptr<NetworkCall> NetworkService<Derived, Response>::makeCall(Completion completion) const {
    return std::make_shared<NetworkServiceCall<Derived, Response>>(self(), std::move(completion));
}

template <class Derived, NetworkResponseProtocol Response>
void NetworkService<Derived, Response>::requestStoring(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                                                       std::function<void(fnd::VoidResult)> completion) const {
    NetworkPipeline::start(std::make_shared<NetworkServiceCall<Derived, Response>>(self(), std::move(completion)),
                           makeURLRequest(), queue, completionQueue);
}

} // namespace drovo
