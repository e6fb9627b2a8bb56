#pragma once
// The live quiz of the demo, as the quiz service would serve it: its content
// host ("quiz-cdn/": the schedule feeds and the served part of the token
// signing key) and its API ("quiz-api/": the login, the answers of the
// signed-in user, which it checks and keeps, and the quiz's leaderboard). One quiz a day, at
// 19:30 UTC unless the back-end's options place it, for ten minutes; the feed names the next
// one (the one running until it ends) on the program's clock. The login accepts a token signed
// with HMAC-SHA256 under the two key parts together and answers the user
// it names; any other token is refused. The quiz web pages ("quiz-web/")
// are QuizPage's.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/LoopbackServer.hpp"

namespace drovo::sample {

class SampleBackend;

struct QuizService {
    static constexpr const char* webFolder = "quiz-web";
    static constexpr const char* apiFolder = "quiz-api";
    static constexpr const char* contentFolder = "quiz-cdn";
    // The signing key: the part the configuration gives the quiz library
    // (35 letters and digits), then the part the content host serves.
    static constexpr const char* keyPartInApp = "C1Aw9CB5U7mWYWONlOz8ihsgC5SSZLK2Pkb";
    static constexpr const char* keyPartServed = "zT4SI2B9XfIBV2EIlAM3S03E0JiRj";
    static constexpr int startSecondOfDay = 19 * 3600 + 30 * 60;
    static constexpr int durationSeconds = 600;

    struct Quiz {
        std::int64_t id = 0;
        // Seconds since 1970.
        std::int64_t start = 0;
        std::string title;
    };
    // The quiz that has not ended at `now` (epoch milliseconds), of one a day
    // from `firstStart` (seconds since 1970) on; its id is its start's day.
    static Quiz nextQuiz(std::int64_t nowMilliseconds, std::int64_t firstStart = startSecondOfDay);
    // The schedule feed's document for it.
    static nlohmann::json feed(const Quiz& quiz);
    // The user a login's "Authorization" header names; none unless it holds
    // "Bearer " and a token signed with the key whose claims name a "sub".
    static std::optional<nlohmann::json> userOfAuthorization(const std::string& authorization);
};

// The answer for a path under the quiz service's folders, none for other paths.
std::optional<test::Route> answerQuiz(SampleBackend& backend, const test::RecordedRequest& request, const std::string& path);

} // namespace drovo::sample
