#pragma once
// Requests to the sample back-end built by the application's own endpoint
// descriptions (path, method, query and body as the pipeline puts them
// together) and replies read by the application's own response types: once
// as the pipeline reads them, once declared strict about keys the record does
// not name. A row of a contract table answers "" when the reply is what the
// application reads, else what went wrong.
#include <httplib.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Network/NetworkPipeline.hpp"
#include "Core/Network/NetworkRequest.hpp"
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "MarketsTestSupport.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Http/URLRequest.hpp"
#include "SampleBackend/SampleBackend.hpp"

namespace drovo::test::contract {

// What a row expects of the reply.
struct Expect {
    // The server's refusal text, or none for an accepted request.
    std::optional<std::string> refusal;
    // Keys the record does not declare fail the reply (off where the record
    // reads only part of a larger object).
    bool strictKeys = true;
};
inline Expect accepted(bool strictKeys = true) { return {std::nullopt, strictKeys}; }
inline Expect refused(std::string message) { return {std::move(message), false}; }

// Stands for a session of the demo user: send() opens one for its request,
// as the login does.
inline constexpr const char* demoSession = "<demo session>";
// A new session's user token of the demo user.
inline std::string demoSessionToken(sample::SampleBackend& backend) {
    return backend.openSession(sample::SampleBackend::demoUsername)->userToken;
}

// Who asks: the demo user in a league (the main host's headers, or the
// markets host's bearer token), or nobody signed in.
struct Caller {
    std::string leagueToken = "token-7";
    std::string userToken = demoSession;
    std::string jwt = "jwt-7";
};
inline Caller inLeague(int id) { return {"token-" + std::to_string(id), demoSession, "jwt-" + std::to_string(id)}; }
inline Caller signedOut() { return {"", "", ""}; }

enum class Host { main, markets };

struct Sent {
    std::string method;
    std::string target;
    std::string failure;
    int status = 0;
    std::string body;
};

// The request the application's pipeline builds for the service, sent as it would be.
template <class Service>
Sent send(sample::SampleBackend& backend, const Service& service, Host host, const Caller& caller) {
    Sent out;
    NetworkRequestParts parts;
    const std::string prefix = host == Host::main ? "/" : "/ms/market/";
    parts.url = backend.base() + prefix + service.path();
    if (auto body = service.request()) parts.body = encodeBody(*body);
    if (auto query = service.queryRequest()) parts.query = asDictionary(*query);
    parts.method = service.method();
    auto built = NetworkPipeline::buildRequest(std::move(parts));
    if (built.isFailure()) {
        out.failure = "the request does not build: " + built.error().domain();
        return out;
    }
    const auto& request = built.value();
    out.method = request.httpMethod();
    const auto url = request.urlString();
    out.target = url.substr(backend.base().size());
    httplib::Headers headers{{"app_key", sample::SampleBackend::apiKey}};
    if (host == Host::main) {
        if (!caller.userToken.empty())
            headers.emplace("user_token", caller.userToken == demoSession ? demoSessionToken(backend) : caller.userToken);
        if (!caller.leagueToken.empty()) headers.emplace("lega_token", caller.leagueToken);
    } else if (!caller.jwt.empty()) {
        headers.emplace("Authorization", "Bearer " + marketTokenFor(backend, caller.jwt));
    }
    std::string body;
    if (const auto& bytes = request.httpBody()) body.assign(bytes->begin(), bytes->end());
    httplib::Client client("127.0.0.1", backend.server().port());
    httplib::Result result = out.method == "GET"    ? client.Get(out.target, headers)
                             : out.method == "POST" ? client.Post(out.target, headers, body, "application/json")
                             : out.method == "PUT"  ? client.Put(out.target, headers, body, "application/json")
                                                    : client.Delete(out.target, headers, body, "application/json");
    if (!result) {
        out.failure = "no reply";
        return out;
    }
    out.status = result->status;
    out.body = result->body;
    return out;
}

inline std::string excerpt(const std::string& body) { return body.size() > 600 ? body.substr(0, 600) + "…" : body; }

// "" when the reply reads as the row expects. Strict is false for the replies
// that only their own service reads (stored records decoded for one league).
template <class Service, bool Strict = true>
std::string check(sample::SampleBackend& backend, const Service& service, Expect expect, Host host = Host::main,
                  const Caller& caller = {}) {
    using Response = typename Service::ResponseModel;
    const auto sent = send(backend, service, host, caller);
    if (!sent.failure.empty()) return sent.failure;
    const std::string where = sent.method + " " + sent.target + ": ";
    const bool httpOk = sent.status >= 200 && sent.status < 300;
    if (host == Host::markets && expect.refusal) {
        // The markets host refuses with an HTTP error and its error record.
        if (httpOk) return where + "accepted, expected the refusal \"" + *expect.refusal + "\"";
        using ErrorBody = typename Service::ErrorResponseType;
        if constexpr (!std::is_void_v<ErrorBody>) {
            auto error = fnd::json::decode<ErrorBody>(sent.body);
            if (error.isFailure()) return where + "the error reply does not read: " + errorDescription(error.error());
        }
        return "";
    }
    if (!httpOk) return where + "HTTP " + std::to_string(sent.status) + " " + excerpt(sent.body);
    auto decoded = service.decodeResponse(sent.body);
    if (decoded.isFailure()) return where + "does not decode: " + errorDescription(decoded.error()) + " in " + excerpt(sent.body);
    if constexpr (Strict)
        if (expect.strictKeys) {
            auto strict = fnd::json::decode<Response>(
                sent.body, fnd::json::ReaderOptions::rejectingUnknownKeys().withDates(service.dateDecodingStrategy()));
            if (strict.isFailure())
                return where + "a key the record does not name: " + errorDescription(strict.error()) + " in " +
                       excerpt(sent.body);
        }
    const auto error = NetworkResponseTraits<Response>::error(decoded.value());
    if (expect.refusal) {
        if (!error) return where + "accepted, expected the refusal \"" + *expect.refusal + "\"";
        if (error->domain() != *expect.refusal) return where + "refused with \"" + error->domain() + "\"";
        return "";
    }
    if (error) return where + "refused: " + error->domain() + " " + excerpt(sent.body);
    return "";
}

struct Row {
    std::string name;
    std::function<std::string(sample::SampleBackend&)> run;
};

} // namespace drovo::test::contract

namespace drovo::test::contract {

template <class Service>
std::string checkAsItsServiceReads(sample::SampleBackend& backend, const Service& service, Expect expect, Host host = Host::main,
                                   const Caller& caller = {}) {
    return check<Service, false>(backend, service, expect, host, caller);
}

} // namespace drovo::test::contract
