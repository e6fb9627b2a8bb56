/*
 * Builds a URL request from the parts a service states, sends it plain or as a multipart upload,
 * and turns the raw reply into one result on the completion queue. Control runs from buildRequest
 * to start or startUpload, and both paths end in handleReply, which takes the NetworkCall through
 * decoding, checks, storing and delivery. The reply cache forms a loop: storeBody keeps a body and
 * its stamp by URL, setState can send that stamp with a later request, and storedBody reads the
 * body back. A call must hold its result before deliver queues it, because the completion runs
 * asynchronously.
 */
#include "Core/Network/NetworkPipeline.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "Core/Helper/Text/CredentialMask.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Network/ReplyTextLimit.hpp"
#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/RealmReplace.hpp"
#include "Platform/Http/Client.hpp"
#include "Platform/Http/URLEncoding.hpp"
#include "Platform/Http/URLError.hpp"
#include "Platform/ObjectStore/CacheWrites.hpp"
#include "Platform/ObjectStore/Object.hpp"
#include "Platform/ObjectStore/WriteStatistics.hpp"
#include "Platform/Services/CrashReporting.hpp"

namespace drovo {

namespace {

// A double holds 2^63 exactly but not the largest int64, 2^63 - 1, so range checks compare with >=
// against this value.
constexpr double twoToThe63 = 9223372036854775808.0;

// Lets other threads' transactions in after a write of stored objects.
void pauseAfterStoredObjects() { std::this_thread::sleep_for(std::chrono::microseconds(500)); }

// Takes the bytes as they stand, with no check of their encoding.
std::string text(const fnd::Data& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Digits with an optional fraction and exponent, optionally signed; nothing else.
bool isDecimalNumberText(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // Counts the digits on both sides of the point together, so "5." and ".5" pass while "." and
    // "+" fail.
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exponentDigits;
        // An exponent mark needs at least one digit after it: "1e3" passes, "1e" and "1e-" do not.
        if (exponentDigits == 0) return false;
    }
    // Anything left over refuses the text, even a trailing space as in "12 ".
    return i == s.size();
}

} // namespace

fnd::Result<http::URLRequest> NetworkPipeline::makeRequest(const std::string& url) {
    auto parsed = url.empty() ? std::nullopt : fnd::URL::fromString(url);
    if (!parsed) return NetworkError::invalidURL(url);
    // These are starting values; buildRequest later replaces both the policy and the timeout with
    // those of the parts.
    return http::URLRequest(std::move(*parsed), http::CachePolicy::useProtocolCachePolicy, 60);
}

void NetworkPipeline::setJSONBody(http::URLRequest& request, fnd::Data body) {
    // Taken before the body is moved into the request, after which its size could no longer be
    // relied on.
    auto length = std::to_string(body.size());
    request.setHTTPBody(std::move(body));
    request.setValue("application/json", "Content-Type");
    // The back-ends read the length under this spelling.
    request.setValue(std::move(length), "Content-Lenght");
}

void NetworkPipeline::setHeaders(http::URLRequest& request, const NetworkHeaders& headers) {
    for (const auto& [name, value] : headers) request.setValue(value, name);
}

fnd::VoidResult NetworkPipeline::encodeQuery(http::URLRequest& request, const fnd::Value::Object& parameters) {
    auto encoded = http::URLEncoding::queryString(request, parameters);
    if (encoded.isFailure()) return encoded.error();
    request = std::move(encoded).value();
    return fnd::Unit{};
}

std::optional<std::string> NetworkPipeline::stateText(double state) {
    // The cast below is undefined for NaN, infinities and values outside the int64 range, so they
    // have to be turned away first. A fraction is cut off, not rounded: 1700.9 gives "1700".
    if (!std::isfinite(state) || !(state > 0) || state >= twoToThe63) return std::nullopt;
    return std::to_string(static_cast<std::int64_t>(state));
}

// The 0 matters to setState, which looks up the stored record only when the service's state is not
// above 0.
double NetworkPipeline::sendableState(double stamp) { return stateText(stamp) ? stamp : 0; }

void NetworkPipeline::setState(http::URLRequest& request, double serviceState) {
    // A state above 0 settles the matter even when stateText refuses it: the request then goes out
    // without the field, and the stored record is not consulted. Callers with a doubtful stamp
    // pass it through sendableState first.
    if (serviceState > 0) {
        if (auto value = stateText(serviceState)) request.setValue(*value, "state");
        return;
    }
    auto record = ServiceStateObject::find(request);
    if (!record) return;
    if (auto value = stateText(record->state())) request.setValue(*value, "state");
}

fnd::Result<http::URLRequest> NetworkPipeline::buildRequest(NetworkRequestParts parts) {
    auto built = makeRequest(parts.url);
    if (built.isFailure()) return built.error();
    http::URLRequest request = std::move(built).value();
    // The body has three cases: absent, failed to encode, or bytes. A failed encoding ends the
    // build here, so no request goes out without the body its service meant to send.
    if (parts.body) {
        if (parts.body->isFailure()) return parts.body->error();
        setJSONBody(request, std::move(*parts.body).value());
    }
    // Set after the JSON body's own fields, so the service's headers are applied last of the two.
    setHeaders(request, parts.headers);
    if (parts.query) {
        auto encoded = encodeQuery(request, *parts.query);
        if (encoded.isFailure()) return encoded.error();
    }
    // Must follow the query step: the stored state is looked up with this request, and storeBody
    // files replies under the full URL, query included. No state in the parts skips the lookup; a
    // state of 0 asks for it.
    if (parts.state) setState(request, *parts.state);
    request.setCachePolicy(parts.cachePolicy);
    request.setHTTPMethod(parts.method);
    request.setTimeoutInterval(parts.timeoutInterval);
    return request;
}

void NetworkPipeline::recordBuildFailure(const fnd::Error& error) {
    fnd::Error recorded = error;
    std::string_view prefix = NetworkError::invalidURLPrefix;
    // A match at position 0 means the domain starts with the prefix, and what follows is the URL
    // text. Only that tail is masked; the code and user info carry over. The caller's own error is
    // not changed, as the masking works on a copy.
    if (error.domain().rfind(prefix, 0) == 0) {
        recorded = fnd::Error(std::string(prefix) + CredentialMask::url(error.domain().substr(prefix.size())), error.code(),
                              error.userInfo());
    }
    Logger::recordError(recorded);
}

void NetworkPipeline::send(const http::URLRequest& request, const dispatch::QueuePtr& queue,
                           std::function<void(const http::DataResponse&)> handler) {
    http::Client::shared().request(request)->validate()->response(queue, std::move(handler));
}

NetworkCall::~NetworkCall() = default;

namespace network_pipeline_detail {

// The lambda holds a shared pointer, so the call outlives the reply handler until its completion
// has run.
void deliver(const std::shared_ptr<NetworkCall>& call, const dispatch::QueuePtr& completionQueue) {
    completionQueue->async([call] { call->complete(); });
}

// Guards the pointer from answeredObserver(), which replies read and setAnsweredObserver replaces,
// possibly on different threads. Hold it for every access.
std::mutex& answeredMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<const std::function<void()>>& answeredObserver() {
    static std::shared_ptr<const std::function<void()>> observer;
    return observer;
}

// A reply read as its service's answer: delivered, then the observer told.
void deliverAnswered(const std::shared_ptr<NetworkCall>& call, const dispatch::QueuePtr& completionQueue) {
    // Queued ahead of the observer, so on a serial queue the caller's completion finishes before
    // the observer starts.
    deliver(call, completionQueue);
    std::shared_ptr<const std::function<void()>> observer;
    {
        // The lock covers only the copy of the pointer. The copy keeps the function alive if it is
        // replaced meanwhile, so an observer already queued can still run once after its
        // replacement.
        std::lock_guard lock(answeredMutex());
        observer = answeredObserver();
    }
    if (observer) completionQueue->async([observer] { (*observer)(); });
}

// A request that could not be built: recorded, and its failure delivered. False when there is none.
bool refuseUnbuilt(const std::shared_ptr<NetworkCall>& call, const fnd::Result<http::URLRequest>& built,
                   const dispatch::QueuePtr& completionQueue) {
    if (built.isSuccess()) return false;
    NetworkPipeline::recordBuildFailure(built.error());
    // The failure has to be kept before deliver, because complete() hands over whatever result the
    // call holds.
    call->fail(built.error());
    deliver(call, completionQueue);
    return true;
}

} // namespace network_pipeline_detail

void NetworkPipeline::start(const std::shared_ptr<NetworkCall>& call, const fnd::Result<http::URLRequest>& built,
                            const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue) {
    if (network_pipeline_detail::refuseUnbuilt(call, built, completionQueue)) return;
    const http::URLRequest& request = built.value();
    // The request is captured by value: `built` belongs to the caller and may be gone when the
    // reply arrives.
    send(request, queue, [call, request, completionQueue](const http::DataResponse& reply) {
        handleReply(call, reply, request, completionQueue);
    });
}

void NetworkPipeline::startUpload(const std::shared_ptr<NetworkCall>& call, const fnd::Result<http::URLRequest>& built,
                                  const std::vector<NetworkFormData>& formData, const dispatch::QueuePtr& queue,
                                  const dispatch::QueuePtr& completionQueue, const dispatch::QueuePtr& progressQueue,
                                  UploadProgressHandler progress) {
    if (network_pipeline_detail::refuseUnbuilt(call, built, completionQueue)) return;
    const http::URLRequest& request = built.value();
    // The request carries the JSON encoding of the service's body exactly when it has one.
    auto form = multipartForm(formData, request.httpBody());
    // The captured request still has its JSON body, although the form travels in its place, so a
    // failure report can show what was asked.
    sendUpload(std::move(form), request, queue, progressQueue, std::move(progress),
               [call, request, completionQueue](const http::DataResponse& reply) {
                   handleReply(call, reply, request, completionQueue);
               });
}

void NetworkPipeline::setAnsweredObserver(std::function<void()> observer) {
    // An empty function becomes a null pointer, which is what deliverAnswered tests for. Wrapping
    // happens before the lock to keep the locked part short.
    auto shared = observer ? std::make_shared<const std::function<void()>>(std::move(observer)) : nullptr;
    std::lock_guard lock(network_pipeline_detail::answeredMutex());
    network_pipeline_detail::answeredObserver() = std::move(shared);
}

// The order of the checks decides the outcome, and each path delivers exactly once: client error,
// missing body, unreadable text, failed decoding, carried error, nothing changed, new reply. A new
// branch must deliver once and return.
void NetworkPipeline::handleReply(const std::shared_ptr<NetworkCall>& call, const http::DataResponse& reply,
                                  const http::URLRequest& request, const dispatch::QueuePtr& completionQueue) {
    auto failWith = [&](const fnd::Error& error) {
        recordError(*call, error, request, reply.data);
        NetworkError::postUpdatedProfileErrorIfNeeded(error);
        // Passes the token this request was sent with, which need not be the one in use by the
        // time the reply arrives.
        NetworkError::reportSessionRefusedIfNeeded(error, request.value("user_token"));
        call->fail(error);
        network_pipeline_detail::deliver(call, completionQueue);
    };
    // Fails without the profile notice: the reply itself could not be read.
    // Marked, since the server answered and may well have done what was asked.
    auto failUnread = [&](fnd::Error error) {
        error.userInfo()[http::URLError::unreadableReplyKey] = fnd::Value(true);
        recordError(*call, error, request, reply.data);
        call->fail(error);
        network_pipeline_detail::deliver(call, completionQueue);
    };
    // An error of the client, or a reply without body: the service's error body when it has one.
    auto clientFailure = [&](const fnd::Error& error) {
        if (reply.data) {
            std::optional<fnd::Error> fromBody;
            // The service's own error takes precedence over the client's. Both cases that
            // dereference `fromBody` rely on errorFromBody having filled it; with `none` the
            // client's error is used.
            switch (call->errorFromBody(error, *reply.data, fromBody)) {
            case NetworkCall::ErrorBody::undecodable: failUnread(*fromBody); return;
            case NetworkCall::ErrorBody::decoded: failWith(*fromBody); return;
            case NetworkCall::ErrorBody::none: break;
            }
        }
        failWith(error);
    };
    if (reply.error) {
        clientFailure(*reply.error);
        return;
    }
    if (!reply.data) {
        // With no data there is no error body to read, so this goes straight to failWith. A body
        // that is present but has zero bytes passes this check and goes on to the next ones.
        clientFailure(NetworkError::emptyBody());
        return;
    }
    // A view into the reply's bytes, not a copy; it must not outlive this handler.
    const std::string_view text(reinterpret_cast<const char*>(reply.data->data()), reply.data->size());
    // Looks at the raw text before decoding, so a body refused here never reaches decodeReply.
    if (auto absurd = absurdReplyText(text)) {
        failUnread(*absurd);
        return;
    }
    // Must come before the steps below: carriedError, isUpdated, substitute and store all work on
    // the response that decodeReply keeps in the call.
    if (auto undecodable = call->decodeReply(*reply.data)) {
        failUnread(*undecodable);
        return;
    }
    // Asked before isUpdated, so a response carrying an error is neither stored nor reported to
    // the observer as an answer.
    if (auto carried = call->carriedError()) {
        failWith(*carried);
        return;
    }
    if (!call->isUpdated()) {
        // The reply's body is not cached on this path, so the record stored earlier keeps its body
        // and stamp.
        call->substitute(request);
        network_pipeline_detail::deliverAnswered(call, completionQueue);
        return;
    }
    // Stored before delivery, so the completion can already find the new objects in the store.
    call->store();
    network_pipeline_detail::deliverAnswered(call, completionQueue);
    // The caching write comes after delivery so that the caller does not wait for it, and its
    // failure is only recorded. complete() may be running by now, so cachesReply must not depend
    // on anything complete() changes.
    if (call->cachesReply()) {
        if (auto failed = storeBody(request, *reply.data, reply.response)) recordError(*call, *failed, request, reply.data);
    }
}

void NetworkPipeline::recordError(const NetworkCall& call, const fnd::Error& error, const http::URLRequest& request,
                                  const std::optional<fnd::Data>& data) {
    if (isConnectionLoss(error)) return;
    if (!call.shouldRecordError(error)) return;
    reportFailure(error, request, data);
}

http::MultipartFormData NetworkPipeline::multipartForm(const std::vector<NetworkFormData>& parts,
                                                       const std::optional<fnd::Data>& payload) {
    http::MultipartFormData form;
    for (const auto& part : parts) {
        if (part.plainField) form.append(part.data, part.key);
        else form.append(part.data, part.key, part.filename, part.mimeType);
    }
    if (payload) form.append(*payload, "payload");
    return form;
}

void NetworkPipeline::forwardUploadProgress(double fractionCompleted, const UploadProgressHandler& handler) {
    // Calling an empty std::function throws, so an upload without a progress handler is caught
    // here.
    if (handler) handler(fractionCompleted);
}

void NetworkPipeline::sendUpload(http::MultipartFormData form, const http::URLRequest& request, const dispatch::QueuePtr& queue,
                                 const dispatch::QueuePtr& progressQueue, UploadProgressHandler progress,
                                 std::function<void(const http::DataResponse&)> handler) {
    http::Client::shared()
        .upload(std::move(form), request, uploadMemoryThreshold)
        ->uploadProgress([progress = std::move(progress)](double fraction) { forwardUploadProgress(fraction, progress); },
                         progressQueue)
        ->validate()
        ->response(queue, std::move(handler));
}

bool NetworkPipeline::isConnectionLoss(const fnd::Error& error) { return NetworkError::isURLError(error, {-1009, -1005}); }

fnd::Value::Object NetworkPipeline::failureReport(const fnd::Error& error, const http::URLRequest& request,
                                                  const std::optional<fnd::Data>& data) {
    fnd::Value::Object report;
    report["URL"] = fnd::Value(request.urlString());
    if (!request.allHTTPHeaderFields().empty()) {
        fnd::Value::Object headers;
        request.allHTTPHeaderFields().forEach(
            [&](const std::string& name, const std::string& value) { headers[name] = fnd::Value(value); });
        report["Headers"] = fnd::Value(std::move(headers));
    }
    report["LocalizedDescription"] = fnd::Value(CredentialMask::text(error.localizedDescription()));
    report["NSErrorDescription"] = fnd::Value(errorDescription(error));
    if (request.httpBody()) report["httpBody"] = fnd::Value(text(*request.httpBody()));
    if (data) report["Data"] = fnd::Value(text(*data));
    // Masking runs over the finished report, so a new entry has to be added above this line to be
    // covered.
    return CredentialMask::userInfo(std::move(report));
}

void NetworkPipeline::reportFailure(const fnd::Error& error, const http::URLRequest& request,
                                    const std::optional<fnd::Data>& data) {
    Logger::logError(error, failureReport(error, request, data));
}

void NetworkPipeline::saveStoredObject(const std::shared_ptr<odb::Object>& object, StoredObjects who) {
    // A snapshot of this thread's write counts, taken before any work so that the logged cost
    // covers this store alone.
    const auto before = odb::WriteCounting::thisThread();
    const auto stored = RealmReplace::objectsToStore({object}, who);
    // front() needs a non-empty list, hence the second test; without a realm nothing is written.
    if (auto realm = RealmManager::shared().realm(); realm && !stored.empty()) {
        RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return RealmManager::save(db, stored.front()); });
    }
    if (RealmManager::logsWriteCosts()) RealmManager::logWriteCost("Stored " + object->objectSchema().name(), before);
    pauseAfterStoredObjects();
}

void NetworkPipeline::saveStoredObjects(const std::vector<std::shared_ptr<odb::Object>>& objects, StoredObjects who) {
    const auto before = odb::WriteCounting::thisThread();
    const auto stored = RealmReplace::objectsToStore(objects, who);
    if (auto realm = RealmManager::shared().realm()) {
        // One transaction for the whole list, so readers do not see half of it.
        RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return RealmManager::saveAll(db, stored); });
    }
    if (RealmManager::logsWriteCosts() && !stored.empty())
        RealmManager::logWriteCost("Stored " + std::to_string(stored.size()) + " " + stored.front()->objectSchema().name(),
                                   before);
    pauseAfterStoredObjects();
}

void NetworkPipeline::replaceStoredObjects(const std::vector<std::shared_ptr<odb::Object>>& objects, StoredObjects who) {
    // An empty list leaves the objects stored earlier in place; it does not clear them.
    if (objects.empty()) return;
    const auto before = odb::WriteCounting::thisThread();
    RealmReplace::replaceStored(objects, who);
    if (RealmManager::logsWriteCosts() && objects.front())
        RealmManager::logWriteCost("Replaced by " + std::to_string(objects.size()) + " " + objects.front()->objectSchema().name(),
                                   before);
    // A list that came again unchanged committed nothing: no transaction to let others past.
    if (odb::WriteCounting::thisThread().transactions != before.transactions) pauseAfterStoredObjects();
}

std::optional<double> NetworkPipeline::parseTimestamp(const std::string& value) {
    // Needed ahead of from_chars, which would also accept words such as "inf" and "nan" or stop
    // quietly before trailing text.
    if (!isDecimalNumberText(value)) return std::nullopt;
    std::string_view digits = value;
    // from_chars takes a leading minus but not a plus.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double parsed = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // Catches numbers a double cannot hold, such as "1e400".
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // The same range as in stateText, so a stamp that is stored can later be sent as a state.
    // "1.7e3" gives 1700; "0", "-5" and "9223372036854775808" give none.
    if (!std::isfinite(parsed) || !(parsed > 0) || parsed >= twoToThe63) return std::nullopt;
    return parsed;
}

std::optional<fnd::Error> NetworkPipeline::storeBody(const http::URLRequest& request, const fnd::Data& body,
                                                     const std::optional<http::HTTPURLResponse>& response) {
    // No response, no header or an unusable stamp means there is nothing to cache, which is not a
    // failure.
    if (!response) return std::nullopt;
    auto header = response->value("timestamp");
    if (!header) return std::nullopt;
    auto stamp = parseTimestamp(*header);
    if (!stamp) return std::nullopt;
    auto record = std::make_shared<ServiceStateObject>();
    // The full URL is the key, so the same path with other query parameters gets its own record.
    record->service = request.urlString();
    record->state = *stamp;
    record->value = body;
    // No handle: the manager has logged its own failure.
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    const auto before = odb::WriteCounting::thisThread();
    // A stored reply only saves a download: it need not wait for the disk.
    odb::CacheWrites cacheWrite;
    // `cacheWrite` lives to the end of the function, so the transaction both begins and commits
    // within its scope.
    auto began = realm->beginWrite();
    if (began.isFailure()) return began.error();
    auto added = RealmManager::save(*realm, record);
    if (added.isFailure()) {
        // Every way out after beginWrite must end the transaction, or it would stay open on this
        // realm.
        realm->cancelWrite();
        return added.error();
    }
    auto committed = realm->commitWrite({});
    if (committed.isFailure()) {
        // A failed commit may or may not leave the transaction open, so it is cancelled only if it
        // still is.
        if (realm->isInWriteTransaction()) realm->cancelWrite();
        return committed.error();
    }
    // Only the path is logged, which leaves the query parameters out of the line.
    if (RealmManager::logsWriteCosts() && request.url())
        RealmManager::logWriteCost("Stored the reply of " + request.url()->path(), before);
    return std::nullopt;
}

std::optional<fnd::Data> NetworkPipeline::storedBody(const http::URLRequest& request) {
    // The same lookup as in setState, so the body returned here belongs to the record whose stamp
    // is sent as the state.
    auto record = ServiceStateObject::find(request);
    if (!record) return std::nullopt;
    return record->value();
}

} // namespace drovo
