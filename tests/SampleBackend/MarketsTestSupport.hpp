#pragma once
// Requests to the sample back-end's markets host over loopback, as the
// application sends them: the application key and the league's bearer token.
#include <httplib.h>

#include <string>

#include <nlohmann/json.hpp>

#include "SampleBackend/SampleBackend.hpp"

namespace drovo::test {

struct MarketReply {
    int status = 0;
    std::string body;
    nlohmann::json parsed;
    bool ok() const { return status >= 200 && status < 300; }
    std::string code() const { return parsed.is_object() ? parsed.value("code", std::string()) : std::string(); }
};

// A login's markets token for the demo user in the league, as the profile hands it.
inline std::string demoMarketToken(sample::SampleBackend& backend, int leagueId) {
    const auto session = backend.openSession(sample::SampleBackend::demoUsername);
    return session ? sample::accounts::marketToken(backend.state(), session->userToken, leagueId) : std::string();
}

// A login's markets token for the account whose username is `who` in the league.
inline std::string accountMarketToken(sample::SampleBackend& backend, const std::string& who, int leagueId) {
    const auto session = backend.openSession(who);
    return session ? sample::accounts::marketToken(backend.state(), session->userToken, leagueId) : std::string();
}

// "jwt-<league>" in a test's headers stands for demoMarketToken of that league,
// made for the request (as demoSession stands for a session); any other token goes as it is.
inline std::string marketTokenFor(sample::SampleBackend& backend, const std::string& jwt) {
    const std::string marker = "jwt-";
    if (jwt.rfind(marker, 0) != 0 || jwt.size() == marker.size() ||
        jwt.find_first_not_of("0123456789", marker.size()) != std::string::npos)
        return jwt;
    return demoMarketToken(backend, std::stoi(jwt.substr(marker.size())));
}

inline httplib::Headers marketHeaders(const std::string& jwt = "jwt-7", std::int64_t clock = 0) {
    httplib::Headers out{{"app_key", sample::SampleBackend::apiKey}};
    if (!jwt.empty()) out.emplace("Authorization", "Bearer " + jwt);
    if (clock) out.emplace("Drovo-Clock", std::to_string(clock));
    return out;
}

// `path` after "market/" ("v1/currents/A").
inline MarketReply sendMarket(sample::SampleBackend& backend, const std::string& method, const std::string& path,
                              const nlohmann::json& body = nullptr, const httplib::Headers& with = marketHeaders()) {
    httplib::Client client("127.0.0.1", backend.server().port());
    const std::string target = "/ms/market/" + path;
    const std::string text = body.is_null() ? "" : body.dump();
    httplib::Headers headers;
    const std::string bearer = "Bearer ";
    for (const auto& [name, value] : with)
        headers.emplace(name, name == "Authorization" && value.rfind(bearer, 0) == 0
                                  ? bearer + marketTokenFor(backend, value.substr(bearer.size()))
                                  : value);
    httplib::Result result = method == "GET"    ? client.Get(target, headers)
                             : method == "POST" ? client.Post(target, headers, text, "application/json")
                             : method == "PUT"  ? client.Put(target, headers, text, "application/json")
                                                : client.Delete(target, headers, text, "application/json");
    MarketReply reply;
    if (!result) return reply;
    reply.status = result->status;
    reply.body = result->body;
    reply.parsed = nlohmann::json::parse(result->body, nullptr, false);
    return reply;
}

} // namespace drovo::test
