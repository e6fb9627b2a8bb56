// The sample back-end's quiz service over the wire: the schedule feed names
// the evening's quiz on the program's clock until it has ended, then the
// next evening's; the login answers the user of a token signed with the
// configured and the served key parts, and refuses every other token; the
// leaderboard counts the right answers the user sent.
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
        {dayStart + 10 * 60 * minute, start},                // the morning
        {dayStart + (19 * 60 + 29) * minute, start},         // a minute before
        {dayStart + (19 * 60 + 39) * minute, start},         // running
        {dayStart + (19 * 60 + 40) * minute, start + 86400}, // ended: tomorrow's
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

// A schedule the options place: the first quiz that many minutes after the
// back-end's start (to the minute), the feed, page and answers all agreeing on
// it, then one a day at that time; never the evening's 19:30.
TEST(QuizBackendTest, TheQuizTheOptionsPlaceStartsThatLongAfterTheBackEndsStartThenDaily) {
    SampleBackend::Options options;
    options.quizIn = 12 * 60;
    const std::int64_t before = SampleBackend::now() / 1000;
    SampleBackend backend(options);
    const std::int64_t first = backend.firstQuizStart();
    EXPECT_EQ(first % 60, 0);
    EXPECT_GE(first, (before + 12 * 3600) / 60 * 60);
    EXPECT_LE(first, SampleBackend::now() / 1000 + 12 * 3600);
    EXPECT_EQ(SampleBackend().firstQuizStart(), QuizService::startSecondOfDay) << "the demo keeps its evening";
    struct Case {
        std::int64_t clock;
        std::int64_t scheduled;
    } cases[] = {
        {before * 1000, first},                                         // at the start
        {(first - 86400 - 60) * 1000, first},                           // a day before: still the first
        {(first + QuizService::durationSeconds - 1) * 1000, first},     // running
        {(first + QuizService::durationSeconds) * 1000, first + 86400}, // ended: the next day's
        {(first + 3 * 86400 + QuizService::durationSeconds) * 1000, first + 4 * 86400},
    };
    for (const auto& c : cases) {
        const auto answer = quizGet(backend, "/quiz-cdn/live/quiz.json", c.clock);
        ASSERT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body.value("scheduled_ts", ""), std::to_string(c.scheduled)) << "at " << c.clock;
        EXPECT_EQ(answer.body.value("id", 0), c.scheduled / 86400) << "at " << c.clock;
    }
    // While the placed quiz runs it takes the answers, not the next day's.
    const std::string bearer = "Bearer " + token(hs256, {{"sub", "42"}, {"username", "demo"}}, demoKey);
    httplib::Client client("127.0.0.1", backend.server().port());
    const httplib::Headers headers{{"Drovo-Clock", std::to_string(first * 1000)}, {"Authorization", bearer}};
    for (const auto& [quiz, status] : {std::pair{first / 86400, 200}, std::pair{first / 86400 + 1, 422}}) {
        auto sent = client.Post("/quiz-api/api/answers", headers, json({{"quiz", quiz}, {"question", 0}, {"answer", 0}}).dump(),
                                "application/json");
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->status, status) << "quiz " << quiz;
    }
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
        std::nullopt,                                                // no header
        good,                                                        // no scheme
        "Basic " + good,                                             // another scheme
        "Bearer " + token(hs256, claims, QuizService::keyPartInApp), // the configured part alone
        "Bearer " + token(hs256, claims, "another key"),             // another key
        "Bearer " + unsignedToken,                                   // not signed
        "Bearer " + token({{"alg", "HS512"}}, claims, demoKey),      // another algorithm
        "Bearer " + token(hs256, {{"username", "demo"}}, demoKey),   // no subject
        "Bearer " + token(hs256, {{"sub", ""}}, demoKey),            // an empty subject
        "Bearer " + token(hs256, {{"sub", 42}}, demoKey),            // a subject that is no text
        "Bearer " + good.substr(0, good.size() - 2),                 // a cut signature
        "Bearer " + good + ".x",                                     // four parts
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

// The user's answers, sent by the quiz page with the user's token: each
// question counts once, right or not, and the leaderboard counts the right
// ones among the evening's players; an answer without a good token, to
// another quiz or to a question the quiz lacks is refused.
TEST(QuizBackendTest, TheLeaderboardCountsTheRightAnswersTheUserSent) {
    SampleBackend backend;
    const std::int64_t clock = dayStart + 19 * 60 * minute;
    const auto quiz = QuizService::nextQuiz(clock).id;
    const std::string bearer = "Bearer " + token(hs256, {{"sub", "42"}, {"username", "demo"}}, demoKey);
    httplib::Client client("127.0.0.1", backend.server().port());
    auto answer = [&](const std::string& authorization, const json& body) {
        httplib::Headers headers{{"Drovo-Clock", std::to_string(clock)}};
        if (!authorization.empty()) headers.emplace("Authorization", authorization);
        auto result = client.Post("/quiz-api/api/answers", headers, body.dump(), "application/json");
        return result ? result->status : 0;
    };
    struct Sent {
        std::string authorization;
        json body;
        int status;
    } sent[] = {
        {bearer, {{"quiz", quiz}, {"question", 0}, {"answer", 0}}, 200},     // right
        {bearer, {{"quiz", quiz}, {"question", 0}, {"answer", 0}}, 409},     // the same question again
        {bearer, {{"quiz", quiz}, {"question", 1}, {"answer", 0}}, 200},     // wrong
        {bearer, {{"quiz", quiz}, {"question", 2}, {"answer", 1}}, 200},     // right
        {bearer, {{"quiz", quiz}, {"question", 9}, {"answer", 0}}, 422},     // no such question
        {bearer, {{"quiz", quiz}, {"question", 3}, {"answer", 7}}, 422},     // no such answer
        {bearer, {{"quiz", quiz + 1}, {"question", 3}, {"answer", 1}}, 422}, // another evening's quiz
        {"", {{"quiz", quiz}, {"question", 3}, {"answer", 1}}, 401},         // no token
        {"Bearer " + token(hs256, {{"sub", "42"}}, "another key"), {{"quiz", quiz}, {"question", 3}, {"answer", 1}}, 401},
    };
    for (const auto& s : sent) EXPECT_EQ(answer(s.authorization, s.body), s.status) << s.body.dump();

    auto board = client.Get("/quiz-api/api/leaderboard?quiz=" + std::to_string(quiz), {{"Authorization", bearer}});
    ASSERT_TRUE(board);
    ASSERT_EQ(board->status, 200);
    const auto rows = json::parse(board->body);
    const json expected = json::array({{{"name", "Marta R."}, {"points", 4}, {"me", false}},
                                       {{"name", "Luca B."}, {"points", 3}, {"me", false}},
                                       {{"name", "Giorgio P."}, {"points", 2}, {"me", false}},
                                       {{"name", "demo"}, {"points", 2}, {"me", true}}});
    EXPECT_EQ(rows, expected);
    // Another user has answered nothing.
    auto other = client.Get("/quiz-api/api/leaderboard?quiz=" + std::to_string(quiz),
                            {{"Authorization", "Bearer " + token(hs256, {{"sub", "7"}, {"username", "altro"}}, demoKey)}});
    ASSERT_TRUE(other);
    EXPECT_EQ(json::parse(other->body).back(), json({{"name", "altro"}, {"points", 0}, {"me", true}}));
    auto anonymous = client.Get("/quiz-api/api/leaderboard?quiz=" + std::to_string(quiz));
    ASSERT_TRUE(anonymous);
    EXPECT_EQ(anonymous->status, 401);
}

} // namespace
} // namespace drovo::test
