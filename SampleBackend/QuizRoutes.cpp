/*
 * Answers the requests of the quiz service: the feed of the coming quiz, the web pages, the login,
 * the posted answers and the leaderboard. The clock alone decides which quiz counts, through
 * nextQuiz, and the feed, the pages and the check of answers all ask it, so they agree on the
 * number. Login, answers and leaderboard first turn the bearer token into a user, whose
 * "external_id" then says where that user's answers are stored. Points are not stored: they are
 * counted from the answers each time the table is asked for.
 */
#include "SampleBackend/QuizRoutes.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "SampleBackend/QuizPage.hpp"
#include "SampleBackend/Replies.hpp"
#include "SampleBackend/SampleBackend.hpp"

namespace drovo::sample {

namespace quiz_routes_detail {

// Unpadded base64url ("-" and "_"); none on any other character.
std::optional<std::string> quizBase64UrlDecoded(const std::string& text) {
    std::string out;
    // Six bits come in per character and a byte leaves as soon as eight are waiting. Old bits run
    // off the top of the unsigned value harmlessly, as only the lowest ones are still read. "TWE"
    // holds 19, 22 and 4, which gives the two bytes "Ma"; the two bits left over are dropped.
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '-') v = 62;
        else if (c == '_') v = 63;
        else return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xff);
        }
    }
    return out;
}

std::string quizBase64Url(const unsigned char* bytes, std::size_t size) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    std::uint32_t bits = 0;
    int count = 0;
    for (std::size_t i = 0; i < size; ++i) {
        bits = (bits << 8) | bytes[i];
        count += 8;
        // A loop and not a single test, because four waiting bits plus a new byte make twelve,
        // enough for two characters.
        while (count >= 6) {
            count -= 6;
            out += alphabet[(bits >> count) & 63];
        }
    }
    // Leftover bits are moved to the top of a last group of six and filled with zeros. The single
    // byte 0x4D gives "T" and leaves the bits 01, which become 010000, so "Q"; no "=" follows.
    if (count > 0) out += alphabet[(bits << (6 - count)) & 63];
    return out;
}

test::Route quizJsonRoute(const nlohmann::json& body, int status = 200) {
    return test::Route(status, {}, body.dump(), "application/json");
}

} // namespace quiz_routes_detail

QuizService::Quiz QuizService::nextQuiz(std::int64_t nowMilliseconds, std::int64_t firstStart) {
    constexpr std::int64_t day = 86400;
    const std::int64_t now = nowMilliseconds / 1000;
    // The first day whose quiz ends after now; before the first, the first.
    const std::int64_t sinceFirstEnded = now - firstStart - durationSeconds;
    // A quiz stops being the answer at the very second it ends: there the difference is 0 and the
    // index 1. Negative values need their own case because integer division rounds toward zero, so
    // -1 / 86400 + 1 would give 1 and skip the first quiz while it is still on.
    const std::int64_t index = sinceFirstEnded < 0 ? 0 : sinceFirstEnded / day + 1;
    Quiz quiz;
    quiz.start = firstStart + index * day;
    // Whole days since 1970, so quizzes on consecutive days have consecutive numbers: a start at
    // 1700000000 gives 19675. The number is also part of the key for stored answers, so another
    // formula would cut users off from them.
    quiz.id = quiz.start / day;
    quiz.title = "Il quiz della sera del " + utcDate(quiz.start * 1000, "%d/%m");
    return quiz;
}

// The configuration entries have to fit what answerQuizPage accepts: the path value begins with
// "quiz/", which it serves under the web folder, and "cta" is the query name it reads. The contest
// number 77 also stands in the page's upload policy.
nlohmann::json QuizService::feed(const Quiz& quiz) {
    auto config = [](int id, const char* key, const std::string& value, const char* label) {
        return nlohmann::json{{"id", id}, {"key", key}, {"value", value}, {"label", label}};
    };
    return {{"id", quiz.id},
            {"contest_id", 77},
            {"contest", {{"id", 77}, {"name", "Quiz Drovo di stagione"}, {"is_live", true}, {"has_prizes", false}}},
            {"external_id", "drovo-quiz-" + std::to_string(quiz.id)},
            {"scheduled_ts", std::to_string(quiz.start)},
            {"title", quiz.title},
            {"subtitle", "Dieci domande sulla Serie A"},
            {"is_manual_start", false},
            {"duration", durationSeconds},
            {"sponsorship",
             {{"id", 1},
              {"sponsor", "Drovo"},
              {"campaign", "Stagione"},
              {"primary_color", "#FFFFFF"},
              {"secondary_color", "#1E3A8A"}}},
            {"custom_configs", nlohmann::json::array({
                                   config(1, "quiz_url_path_param", "quiz/" + std::to_string(quiz.id), "Pagina del quiz"),
                                   config(2, "quiz_url_query_param", "cta", "Parametro del pulsante"),
                                   config(3, "join_quiz_cta", "Gioca il quiz", "Pulsante di partecipazione"),
                                   config(4, "floating_button_cta", "Gioca", "Pulsante flottante"),
                               })}};
}

// Accepts a compact JWT signed with HS256 and returns the user it names, or none at the first
// check that fails. The claims are used only after the signature has matched.
std::optional<nlohmann::json> QuizService::userOfAuthorization(const std::string& authorization) {
    using namespace quiz_routes_detail;
    const std::string scheme = "Bearer ";
    if (authorization.rfind(scheme, 0) != 0) return std::nullopt;
    const std::string token = authorization.substr(scheme.size());
    const auto firstDot = token.find('.');
    const auto secondDot = firstDot == std::string::npos ? std::string::npos : token.find('.', firstDot + 1);
    // Exactly two dots are required, so header, claims and signature are the only parts.
    if (secondDot == std::string::npos || token.find('.', secondDot + 1) != std::string::npos) return std::nullopt;
    const auto header = quizBase64UrlDecoded(token.substr(0, firstDot));
    const auto claims = quizBase64UrlDecoded(token.substr(firstDot + 1, secondDot - firstDot - 1));
    if (!header || !claims) return std::nullopt;
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // is refused by the next test.
    const auto headerJson = nlohmann::json::parse(*header, nullptr, false);
    if (!headerJson.is_object() || headerJson.value("alg", "") != "HS256") return std::nullopt;

    // The second half is the one handed out under "hsk.json", so whoever signs with the joined key
    // depends on both halves and on this order.
    const std::string key = std::string(keyPartInApp) + keyPartServed;
    // The signature covers the encoded text as it arrived, dot included, not the decoded JSON.
    const std::string signedPart = token.substr(0, secondDot);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int macLength = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(signedPart.data()),
              signedPart.size(), mac, &macLength))
        return std::nullopt;
    const std::string expected = quizBase64Url(mac, macLength);
    const std::string given = token.substr(secondDot + 1);
    // The lengths must agree first, since CRYPTO_memcmp reads the same count from both sides; it
    // takes the same time wherever they differ. A SHA-256 code of 32 bytes is 43 characters here,
    // so a padded signature is refused by its length.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0)
        return std::nullopt;

    const auto claimsJson = nlohmann::json::parse(*claims, nullptr, false);
    if (!claimsJson.is_object() || !claimsJson.contains("sub") || !claimsJson["sub"].is_string()) return std::nullopt;
    const std::string sub = claimsJson["sub"].get<std::string>();
    if (sub.empty()) return std::nullopt;
    nlohmann::json user{{"external_id", sub}, {"need_cf", false}};
    try {
        // The number is added only when the whole text is one: "42" gives id 42, "42abc" stops
        // after two characters and gives none. Text without a leading number, or one too large,
        // makes std::stoll throw, and the user then simply goes without "id".
        std::size_t used = 0;
        const auto id = std::stoll(sub, &used);
        if (used == sub.size()) user["id"] = id;
    } catch (...) {}
    if (claimsJson.contains("username") && claimsJson["username"].is_string()) user["username"] = claimsJson["username"];
    return user;
}

namespace quiz_routes_detail {

// Where a user's answers to a quiz are kept: by the quiz and the user the token names.
nlohmann::json::json_pointer quizAnswersAt(std::int64_t quiz, const nlohmann::json& user) {
    return nlohmann::json::json_pointer("/quiz/" + std::to_string(quiz) + "/" + user.value("external_id", std::string("0")));
}

std::optional<std::int64_t> quizNumber(const nlohmann::json& value) {
    // Refuses null, which stands for a missing field, as well as "3" in quotes and 3.0.
    if (!value.is_number_integer()) return std::nullopt;
    return value.get<std::int64_t>();
}

// An answer of the signed-in user: checked here, kept once per question.
test::Route quizAnswered(SampleBackend& backend, const test::RecordedRequest& request, const nlohmann::json& user) {
    if (request.method != "POST") return quizJsonRoute({{"message", "Method not allowed"}}, 405);
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    // A body that is no JSON object leaves all three values empty and so ends in the 422 below.
    const auto quiz = body.is_object() ? quizNumber(body.value("quiz", nlohmann::json())) : std::nullopt;
    const auto question = body.is_object() ? quizNumber(body.value("question", nlohmann::json())) : std::nullopt;
    const auto answer = body.is_object() ? quizNumber(body.value("answer", nlohmann::json())) : std::nullopt;
    // The upper limit is tested before narrowing to int, where 4294967296 would turn into 0. It
    // also caps the usable question numbers at 99; the real range is checked by quizAnswerIsRight.
    const auto right = question && answer && *question < 100 && *answer < 100
                           ? quizAnswerIsRight(static_cast<int>(*question), static_cast<int>(*answer))
                           : std::nullopt;
    // Only the quiz that is on now takes answers.
    if (!quiz || *quiz != QuizService::nextQuiz(clockOf(request), backend.firstQuizStart()).id || !right)
        return quizJsonRoute({{"message", "Invalid answer"}}, 422);
    bool first = false;
    // The lookup and the write happen in the same change, on the same document, and the outcome is
    // carried out through first. What is kept is whether the answer was right, not which one was
    // chosen, as in {"0": true, "2": false}. A later try at the same question changes nothing and
    // gets a 409, even if it is right.
    backend.state().change([&](nlohmann::json& doc) {
        auto& answers = doc[quizAnswersAt(*quiz, user)];
        if (!answers.is_object()) answers = nlohmann::json::object();
        const auto key = std::to_string(*question);
        first = !answers.contains(key);
        if (first) answers[key] = *right;
    });
    if (!first) return quizJsonRoute({{"message", "Question already answered"}}, 409);
    return quizJsonRoute({{"correct", *right}});
}

// The quiz's table, the user's points counted from the answers kept.
test::Route quizTable(SampleBackend& backend, const test::RecordedRequest& request, const nlohmann::json& user) {
    const auto asked = parseQuery(request.query)["quiz"];
    if (asked.empty() || asked.size() > 12 || asked.find_first_not_of("0123456789") != std::string::npos)
        return quizJsonRoute({{"message", "Unknown quiz"}}, 404);
    // A user with no answers to that quiz gets an empty object, so 0 points and still a row in the
    // table.
    const auto answers = backend.state().get(quizAnswersAt(std::stoll(asked), user), nlohmann::json::object());
    int points = 0;
    for (const auto& [question, right] : answers.items())
        if (right == true) ++points;
    const std::string name = user.value("username", std::string("Tu"));
    // The default above covers a token without a username; this covers one whose username is
    // empty.
    return quizJsonRoute(quizLeaderboard(name.empty() ? "Tu" : name, points));
}

} // namespace quiz_routes_detail

// Paths are tried in turn and none is returned for one that belongs to none of them, leaving the
// request to the caller.
std::optional<test::Route> answerQuiz(SampleBackend& backend, const test::RecordedRequest& request, const std::string& path) {
    using namespace quiz_routes_detail;
    const std::string content = std::string(QuizService::contentFolder) + "/live/";
    if (path == content + "quiz.json" || path == content + "test_quiz.json")
        return quizJsonRoute(QuizService::feed(QuizService::nextQuiz(clockOf(request), backend.firstQuizStart())));
    if (path == content + "hsk.json") return quizJsonRoute({{"k", QuizService::keyPartServed}});
    if (auto page = answerQuizPage(request, path, backend.firstQuizStart())) return page;
    if (path == std::string(QuizService::apiFolder) + "/api/auth/login") {
        if (request.method != "POST") return quizJsonRoute({{"message", "Method not allowed"}}, 405);
        auto user = QuizService::userOfAuthorization(request.header("Authorization"));
        if (!user) return quizJsonRoute({{"message", "Invalid token"}}, 401);
        return quizJsonRoute(*user);
    }
    const std::string api = std::string(QuizService::apiFolder) + "/api/";
    if (path == api + "answers" || path == api + "leaderboard") {
        auto user = QuizService::userOfAuthorization(request.header("Authorization"));
        if (!user) return quizJsonRoute({{"message", "Invalid token"}}, 401);
        // The method is checked inside quizAnswered, after the token, so a GET for answers with a
        // bad token gets 401 and not 405; the login above checks in the opposite order.
        return path == api + "answers" ? quizAnswered(backend, request, *user) : quizTable(backend, request, *user);
    }
    return std::nullopt;
}

} // namespace drovo::sample
