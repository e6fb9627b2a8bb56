#pragma once
// The parts of the request pipeline that do not depend on the service type:
// the build steps of a URL request, sending it, failure reports, stored
// objects and the response cache. NetworkService strings them together.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/NetworkFormData.hpp"
#include "Core/Persistence/StoredObjects.hpp"
#include "CoreExport.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/Http/CachePolicy.hpp"
#include "Platform/Http/DataResponse.hpp"
#include "Platform/Http/HTTPMethod.hpp"
#include "Platform/Http/MultipartFormData.hpp"
#include "Platform/Http/URLRequest.hpp"

namespace odb {
class Object;
}

namespace drovo {

// Header fields of a back-end: name to value.
using NetworkHeaders = std::map<std::string, std::string>;
// Called with the fraction of an upload's body sent so far, from 0 to 1.
using UploadProgressHandler = std::function<void(double fractionCompleted)>;

// What a service states of its URL request, put together by NetworkPipeline::buildRequest.
struct NetworkRequestParts {
    std::string url;
    // The encoded body, when the service has one.
    std::optional<fnd::Result<fnd::Data>> body;
    NetworkHeaders headers;
    std::optional<fnd::Value::Object> query;
    // The service's state; none for a service that uses no stored replies.
    std::optional<double> state;
    http::CachePolicy cachePolicy = http::CachePolicy::useProtocolCachePolicy;
    http::HTTPMethod method = http::HTTPMethod::get;
    double timeoutInterval = 60;
};

// One request in flight, as the shared reply handling sees it: the steps that
// depend on the service and its response type, and the one result delivered.
// NetworkService makes one per request.
class CORE_EXPORT NetworkCall {
public:
    virtual ~NetworkCall();

    enum class ErrorBody { none, undecodable, decoded };

    // Decodes a reply's body and keeps the response; the decoding error otherwise.
    virtual std::optional<fnd::Error> decodeReply(const fnd::Data& body) = 0;
    // The error the kept response carries, if any.
    virtual std::optional<fnd::Error> carriedError() const = 0;
    virtual bool isUpdated() const = 0;
    // The kept response says nothing changed: keeps its substitute instead.
    virtual void substitute(const http::URLRequest& request) = 0;
    // The store step of a new reply (a call whose caller takes only the
    // outcome lets go of the stored objects here, on the storing thread).
    virtual void store() = 0;
    // A failed reply's body read as the service's error body: `none` without one; else
    // the error it gives, or its decoding error (`undecodable`), in `out`.
    virtual ErrorBody errorFromBody(const fnd::Error& error, const fnd::Data& body, std::optional<fnd::Error>& out) const = 0;
    virtual bool shouldRecordError(const fnd::Error& error) const = 0;
    // Whether a new reply's body is stored under its URL.
    virtual bool cachesReply() const = 0;
    // Keeps a failure as the result.
    virtual void fail(const fnd::Error& error) = 0;
    // Runs the completion with the result kept.
    virtual void complete() = 0;
};

class CORE_EXPORT NetworkPipeline {
public:
    NetworkPipeline() = delete;

    // ---- building (in this order)
    // A request for the URL text with policy 0 and 60 seconds, or the
    // "URL not valid: " error.
    static fnd::Result<http::URLRequest> makeRequest(const std::string& url);
    // The JSON body with "Content-Type" and "Content-Lenght".
    static void setJSONBody(http::URLRequest& request, fnd::Data body);
    static void setHeaders(http::URLRequest& request, const NetworkHeaders& headers);
    // The parameters in the URL's query; the client's error when they cannot be.
    static fnd::VoidResult encodeQuery(http::URLRequest& request, const fnd::Value::Object& parameters);
    // "state": the service's own state when above 0, else the stored state of
    // the request's URL when above 0; none otherwise.
    static void setState(http::URLRequest& request, double serviceState);
    // The decimal whole number sent for a state; none unless it is finite,
    // above 0 and below 2^63.
    static std::optional<std::string> stateText(double state);
    // A stamp read from a stored record as a service's state: itself when it
    // can be sent, else 0, so that the cached reply's stamp is sent instead.
    static double sendableState(double stamp);

    // The request from its parts, or the first error: the URL's, the body's, the query's.
    static fnd::Result<http::URLRequest> buildRequest(NetworkRequestParts parts);

    // A request that could not be built, for crash reporting (URL credentials masked).
    static void recordBuildFailure(const fnd::Error& error);

    // ---- calls
    // Sends the built request and handles its reply on `queue`; a request that
    // could not be built is recorded and its failure delivered. The result
    // reaches the call's completion once, asynchronously, on `completionQueue`.
    static void start(const std::shared_ptr<NetworkCall>& call, const fnd::Result<http::URLRequest>& built,
                      const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue);
    // The same as an upload of the form (see sendUpload).
    static void startUpload(const std::shared_ptr<NetworkCall>& call, const fnd::Result<http::URLRequest>& built,
                            const std::vector<NetworkFormData>& formData, const dispatch::QueuePtr& queue,
                            const dispatch::QueuePtr& completionQueue, const dispatch::QueuePtr& progressQueue,
                            UploadProgressHandler progress);
    // Turns the raw reply into the call's one result and delivers it: a failure
    // of the client, a body that does not decode or a response carrying an
    // error is recorded (see recordError) and delivered as the failure; a reply
    // saying nothing changed delivers its substitute; a new one is stored, then
    // delivered, then its body stored by URL.
    static void handleReply(const std::shared_ptr<NetworkCall>& call, const http::DataResponse& reply,
                            const http::URLRequest& request, const dispatch::QueuePtr& completionQueue);
    // Called on the completion queue after each reply that was read as its
    // service's answer (the network answers again): the layer above that waits
    // for it installs it (a download left undone asks again). Empty: none.
    static void setAnsweredObserver(std::function<void()> observer);
    // Records a failure unless it is a connection loss or the call's service declines it.
    static void recordError(const NetworkCall& call, const fnd::Error& error, const http::URLRequest& request,
                            const std::optional<fnd::Data>& data);

    // ---- execution
    // Sends the request through the shared client with its default
    // validation; the handler runs once on the queue with the raw reply.
    static void send(const http::URLRequest& request, const dispatch::QueuePtr& queue,
                     std::function<void(const http::DataResponse&)> handler);

    // ---- multipart uploads
    // Forms larger than this are streamed from a temporary file.
    static constexpr std::uint64_t uploadMemoryThreshold = 10'000'000;
    // The form of an upload: each part under its key with its file name and
    // media type, in order, then the JSON body, when there is one, as a part
    // named "payload" without file name or media type.
    static http::MultipartFormData multipartForm(const std::vector<NetworkFormData>& parts,
                                                 const std::optional<fnd::Data>& payload);
    // Hands the fraction completed of an upload's progress report to the handler.
    static void forwardUploadProgress(double fractionCompleted, const UploadProgressHandler& handler);
    // Sends the form in place of the request's body, with the form's content
    // type, through the shared client with its default validation. Progress
    // reaches the handler on `progressQueue`; the reply handler runs once on
    // `queue`, also when the form could not be encoded.
    static void sendUpload(http::MultipartFormData form, const http::URLRequest& request, const dispatch::QueuePtr& queue,
                           const dispatch::QueuePtr& progressQueue, UploadProgressHandler progress,
                           std::function<void(const http::DataResponse&)> handler);

    // ---- failure reporting
    // -1009 and -1005 of the URL-loading domain: never recorded.
    static bool isConnectionLoss(const fnd::Error& error);
    // "URL", "Headers", "LocalizedDescription", "NSErrorDescription",
    // "httpBody", "Data", credentials masked.
    static fnd::Value::Object failureReport(const fnd::Error& error, const http::URLRequest& request,
                                            const std::optional<fnd::Data>& data);
    // One log line and one non-fatal report with the failure report.
    static void reportFailure(const fnd::Error& error, const http::URLRequest& request, const std::optional<fnd::Data>& data);

    // ---- stored objects of a reply (one transaction, then a 500 µs pause): detached
    // copies, unless the store takes the objects (RealmReplace::objectsToStore)
    static void saveStoredObject(const std::shared_ptr<odb::Object>& object, StoredObjects who = StoredObjects::callerKeeps);
    static void saveStoredObjects(const std::vector<std::shared_ptr<odb::Object>>& objects,
                                  StoredObjects who = StoredObjects::callerKeeps);
    // The stored objects of the list's class replaced by the list, removal and
    // additions in one transaction (RealmReplace); an empty list stores nothing.
    static void replaceStoredObjects(const std::vector<std::shared_ptr<odb::Object>>& objects,
                                     StoredObjects who = StoredObjects::callerKeeps);

    // ---- response cache
    // A "timestamp" header value: a whole decimal number text, finite, above 0, below 2^63.
    static std::optional<double> parseTimestamp(const std::string& text);
    // Stores the body under the request's URL when the reply carries a usable
    // "timestamp". Answers the error of a failed write (nothing else is one).
    static std::optional<fnd::Error> storeBody(const http::URLRequest& request, const fnd::Data& body,
                                               const std::optional<http::HTTPURLResponse>& response);
    // The stored body of the request's URL, if any.
    static std::optional<fnd::Data> storedBody(const http::URLRequest& request);
};

} // namespace drovo
