// The sample back-end's quiz service over the wire: the schedule feed names
// the evening's quiz on the program's clock until it has ended, then the
// next evening's; the login answers the user of a token signed with the
// configured and the served key parts, and refuses every other token.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "Platform/Foundation/Base64.hpp"
#include "Platform/Foundation/Digest.hpp"
#include "SampleBackend/QuizRoutes.hpp"
#include "SampleBackend/SampleBackend.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using sample::QuizService;
using sample::SampleBackend;

struct Answer {
    int status = 0;
    json body;
};

Answer quizGet(const SampleBackend& backend, const std::string& path, std::optional<std::int64_t> clock = std::nullopt) {
    httplib::Client client("127.0.0.1", backend.server().port());
    httplib::Headers headers;
    if (clock) headers.emplace("Drovo-Clock", std::to_string(*clock));
    auto result = client.Get(path, headers);
    if (!result) return {};
    return {result->status, json::parse(result->body, nullptr, false)};
}

Answer login(const SampleBackend& backend, const std::optional<std::string>& authorization) {
    httplib::Client client("127.0.0.1", backend.server().port());
    httplib::Headers headers;
    if (authorization) headers.emplace("Authorization", *authorization);
    auto result = client.Post("/quiz-api/api/auth/login", headers, "", "application/json");
    if (!result) return {};
    return {result->status, json::parse(result->body, nullptr, false)};
}

std::string base64Url(std::string_view bytes) { return fnd::Base64::encode(bytes, fnd::Base64::Alphabet::urlSafe, false); }

// A compact token over the header and claims, signed with that key.
std::string token(const json& header, const json& claims, const std::string& key) {
    const std::string signedPart = base64Url(header.dump()) + "." + base64Url(claims.dump());
    const auto mac = fnd::Digest::hmacSha256(key, signedPart);
    return signedPart + "." + fnd::Base64::encode(mac, fnd::Base64::Alphabet::urlSafe, false);
}

const std::string demoKey = std::string(QuizService::keyPartInApp) + QuizService::keyPartServed;
const json hs256{{"typ", "JWT"}, {"alg", "HS256"}};

// 2026-12-29 00:00 UTC, in milliseconds.
constexpr std::int64_t dayStart = 1'798'502'400'000;
constexpr std::int64_t minute = 60'000;

TEST(QuizBackendTest, TheFeedNamesTheEveningsQuizUntilItEndsThenTheNextOne) {
    SampleBackend backend;
    const std::int64_t start = (dayStart + (19 * 60 + 30) * minute) / 1000;
    struct Case {
        std::int64_t clock;
        std::int64_t scheduled;
    } cases[] = {
        {dayStart + 10 * 60 * minute, start},                        // the morning
        {dayStart + (19 * 60 + 29) * minute, start},                 // a minute before
        {dayStart + (19 * 60 + 39) * minute, start},                 // running
        {dayStart + (19 * 60 + 40) * minute, start + 86400},         // ended: tomorrow's
        {dayStart + (23 * 60 + 59) * minute, start + 86400},
    };
    for (const auto& c : cases) {
        for (const char* feed : {"/quiz-cdn/live/quiz.json", "/quiz-cdn/live/test_quiz.json"}) {
            const auto answer = quizGet(backend, feed, c.clock);
            ASSERT_EQ(answer.status, 200) << feed;
            ASSERT_TRUE(answer.body.is_object());
            // The feed writes the start as a text of digits, as the quiz library reads it.
            EXPECT_EQ(answer.body.value("scheduled_ts", ""), std::to_string(c.scheduled)) << feed << " at " << c.clock;
            EXPECT_EQ(answer.body.value("duration", 0), QuizService::durationSeconds);
            EXPECT_EQ(answer.body.value("id", 0), c.scheduled / 86400);
        }
    }
    // Its page address pieces name the quiz.
    const auto answer = quizGet(backend, "/quiz-cdn/live/quiz.json", dayStart);
    std::map<std::string, std::string> configs;
    for (const auto& entry : answer.body["custom_configs"]) configs[entry.value("key", "")] = entry.value("value", "");
    EXPECT_EQ(configs["quiz_url_path_param"], "quiz/" + std::to_string(answer.body.value("id", 0)));
    EXPECT_FALSE(configs["quiz_url_query_param"].empty());
    EXPECT_FALSE(configs["join_quiz_cta"].empty());
    EXPECT_EQ(answer.body.value("title", ""), "Il quiz della sera del 29/12");
}

TEST(QuizBackendTest, TheContentHostServesTheKeyPartTheConfigurationDoesNotHold) {
    SampleBackend backend;
    const auto answer = quizGet(backend, "/quiz-cdn/live/hsk.json");
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, json({{"k", QuizService::keyPartServed}}));
    const auto configuration = json::parse(backend.configurationJson());
    EXPECT_EQ(configuration.value("VOSTRELIN_SIGNING_KEY_PART", ""), QuizService::keyPartInApp);
    EXPECT_EQ(std::string(QuizService::keyPartInApp).size(), 35u);
    EXPECT_EQ(configuration.value("VOSTRELIN_CDN_URL", ""), backend.base() + "/quiz-cdn");
    EXPECT_EQ(configuration.value("VOSTRELIN_API_URL", ""), backend.base() + "/quiz-api");
    EXPECT_EQ(configuration.value("VOSTRELIN_WEB_URL", ""), backend.base() + "/quiz-web");
}

TEST(QuizBackendTest, TheLoginAnswersTheUserOfAWellSignedToken) {
    SampleBackend backend;
    const auto answer = login(backend, "Bearer " + token(hs256, {{"sub", "42"}, {"username", "demo"}}, demoKey));
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, json({{"id", 42}, {"username", "demo"}, {"external_id", "42"}, {"need_cf", false}}));
    // Without a username the user has none.
    const auto plain = login(backend, "Bearer " + token(hs256, {{"sub", "7"}}, demoKey));
    ASSERT_EQ(plain.status, 200);
    EXPECT_FALSE(plain.body.contains("username"));
}

TEST(QuizBackendTest, TheLoginRefusesEveryOtherToken) {
    SampleBackend backend;
    const json claims{{"sub", "42"}};
    const std::string good = token(hs256, claims, demoKey);
    const std::string unsignedToken = base64Url(json({{"alg", "none"}}).dump()) + "." + base64Url(claims.dump()) + ".";
    const std::optional<std::string> refused[] = {
        std::nullopt,                                                    // no header
        good,                                                            // no scheme
        "Basic " + good,                                                 // another scheme
        "Bearer " + token(hs256, claims, QuizService::keyPartInApp),     // the configured part alone
        "Bearer " + token(hs256, claims, "another key"),                 // another key
        "Bearer " + unsignedToken,                                       // not signed
        "Bearer " + token({{"alg", "HS512"}}, claims, demoKey),          // another algorithm
        "Bearer " + token(hs256, {{"username", "demo"}}, demoKey),       // no subject
        "Bearer " + token(hs256, {{"sub", ""}}, demoKey),                // an empty subject
        "Bearer " + token(hs256, {{"sub", 42}}, demoKey),                // a subject that is no text
        "Bearer " + good.substr(0, good.size() - 2),                     // a cut signature
        "Bearer " + good + ".x",                                         // four parts
        "Bearer not-a-token",
    };
    for (const auto& authorization : refused) {
        const auto answer = login(backend, authorization);
        EXPECT_EQ(answer.status, 401) << authorization.value_or("(none)");
        EXPECT_FALSE(answer.body.contains("external_id"));
    }
    httplib::Client client("127.0.0.1", backend.server().port());
    auto get = client.Get("/quiz-api/api/auth/login", {{"Authorization", "Bearer " + good}});
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 405);
}

} // namespace
} // namespace drovo::test
