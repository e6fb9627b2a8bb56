#pragma once
// A client of the sample back-end's markets host for the markets that move
// with the clock: it speaks as drovo does (application key, the league's
// bearer token) and sends a program's clock of its own, which a test moves
// on instead of waiting.
#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "MarketsTestSupport.hpp"
#include "SampleBackend/SampleBackend.hpp"

namespace drovo::test {

struct TimedReply {
    int status = 0;
    std::string body;
    nlohmann::json parsed;
    // The error body's code ("" for a success).
    std::string code() const { return parsed.is_object() ? parsed.value("code", std::string()) : std::string(); }
};

class TimedMarketsClient {
    sample::SampleBackend& backend_;
    const sample::League& league_;
    // A login's markets token in the league.
    std::string token_;

public:
    // The demo user's client, or the one of the account whose username is `who`.
    explicit TimedMarketsClient(sample::SampleBackend& backend, int leagueIndex = 0,
                                const std::string& who = sample::SampleBackend::demoUsername)
        : backend_(backend),
          league_(backend.season().leagues().at(static_cast<std::size_t>(leagueIndex))),
          token_(accountMarketToken(backend, who, league_.id)),
          clock(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                    .count()) {}

    const sample::League& league() const { return league_; }
    int userTeam() const { return league_.userTeamId; }

    // `path` after "market/", with its query.
    TimedReply send(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr) const {
        httplib::Client client("127.0.0.1", backend_.server().port());
        httplib::Headers headers{{"app_key", sample::SampleBackend::apiKey},
                                 {"Authorization", "Bearer " + token_},
                                 {"Drovo-Clock", std::to_string(clock)}};
        const std::string target = "/ms/market/" + path;
        const std::string text = body.is_null() ? "" : body.dump();
        httplib::Result result = method == "GET"    ? client.Get(target, headers)
                                 : method == "POST" ? client.Post(target, headers, text, "application/json")
                                 : method == "PUT"  ? client.Put(target, headers, text, "application/json")
                                                    : client.Delete(target, headers, text, "application/json");
        TimedReply reply;
        if (!result) return reply;
        reply.status = result->status;
        reply.body = result->body;
        reply.parsed = nlohmann::json::parse(result->body, nullptr, false);
        return reply;
    }
    nlohmann::json get(const std::string& path) const { return send("GET", path).parsed; }

    // The program's clock the requests carry (epoch milliseconds).
    std::int64_t clock;
};

} // namespace drovo::test
