// User authentication: tokens signed for the host's user, logins at the quiz
// service, the user state the listeners hear and the host's result handler.
#include <gmock/gmock.h>

#include "KaveltaSDK/AuthManager.hpp"
#include "KaveltaTestSupport.hpp"
#include "Platform/Foundation/Base64.hpp"
#include "Platform/Foundation/Digest.hpp"
#include "support/JsonValues.hpp"

namespace kaveltatest {
namespace {

using kavelta::Auth;
using kavelta::AuthManager;
using kavelta::KaveltaSDK;
using kavelta::UserInfo;
using Result = Auth::AuthResultStatus;

// What a result handler was told. The status starts as USER_NOT_LOGGED, which is also a real
// answer, so calls is what tells "not answered yet" from "not logged in".
struct Outcome {
    int calls = 0;
    Result status = Result::USER_NOT_LOGGED;
    std::optional<fnd::Error> error;
};

// Splits a token at its dots and keeps empty pieces, so the number of parts is the number of dots
// plus one. "a.b.c" gives a, b, c; text without a dot comes back as a single part.
std::vector<std::string> tokenParts(const std::string& token) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The loop ends at the first search that finds no dot, leaving start at the last piece. In
    // "a.b.c" start goes 0, 2, 4, and the rest from 4 is added after the loop.
    for (std::size_t dot; (dot = token.find('.', start)) != std::string::npos; start = dot + 1)
        parts.push_back(token.substr(start, dot - start));
    parts.push_back(token.substr(start));
    return parts;
}

// Turns a header or payload segment back into JSON, so tests compare claims and not their encoded
// spelling. A segment that does not decode is reported and read as null, which lets the test go on
// to its other checks.
fnd::Value tokenSegment(const std::string& part) {
    auto bytes = fnd::Base64::decode(part, fnd::Base64::Alphabet::urlSafe);
    EXPECT_TRUE(bytes) << part;
    return drovo::test::json(bytes ? std::string(bytes->begin(), bytes->end()) : "null");
}

// The signature the quiz service computes with the key it knows.
bool signedWith(const std::string& token, const std::string& key) {
    auto parts = tokenParts(token);
    // Also keeps the indexes below within range: text with fewer or more than three parts counts
    // as unsigned.
    if (parts.size() != 3) return false;
    // The signature covers the two encoded segments with the dot between them, as they stand in
    // the token. Decoding and encoding them again could change the bytes and so the result.
    auto mac = fnd::Digest::hmacSha256(key, parts[0] + "." + parts[1]);
    return fnd::Base64::encode(mac, fnd::Base64::Alphabet::urlSafe, false) == parts[2];
}

std::string bearerToken(const drovo::test::RecordedRequest& request) {
    auto header = request.header("Authorization");
    // Searching backwards from position 0 can match only at the start, so it serves as a prefix
    // test. "Bearer " has 7 characters: "Bearer abc" gives "abc", and a missing or different
    // scheme gives an empty string.
    return header.rfind("Bearer ", 0) == 0 ? header.substr(7) : std::string();
}

// Fixture with a listening bridge, a recording listener and two working services: one hands out
// the remote key part "abc", the other accepts logins as user 7 with external identifier "x".
// Tests route the same path again to make a service fail or answer late, and must do so before
// starting the login.
class UserAuthentication : public KaveltaTest {
protected:
    void SetUp() override {
        KaveltaTest::SetUp();
        // The bridge listens from its creation on (the facade's initialisation makes it).
        kavelta::CommunicationManager::shared();
        listener = std::make_shared<RecordingListener>();
        // Registered before any login, so heard holds every state reported during the test and its
        // size can be compared exactly.
        KaveltaSDK::shared()->registerToUserState(listener);
        content.route("/live/hsk.json", drovo::test::Route{200, {}, R"({"k":"abc"})", "application/json"});
        api.route("/api/auth/login", drovo::test::Route{200, {}, R"({"id":7,"external_id":"x"})", "application/json"});
    }
    // Makes a handler that writes into the given outcome. It keeps a reference, so the outcome
    // must outlive every possible call; status and error show the latest call, calls shows how
    // many there were.
    kavelta::KaveltaSDK::AuthResultHandler record(Outcome& outcome) {
        return [&outcome](Result status, std::optional<fnd::Error> error) {
            ++outcome.calls;
            outcome.status = status;
            outcome.error = std::move(error);
        };
    }
    // Runs a whole login through the facade and returns once the handler has answered. It suits
    // only flows that do answer; for overlapping requests the test calls the facade itself with
    // outcomes of its own.
    Outcome setUser(const std::string& value, std::optional<std::string> username, Auth::AuthType type) {
        Outcome outcome;
        KaveltaSDK::shared()->setUser(value, username, type, record(outcome));
        EXPECT_TRUE(kaveltaPumpUntil([&] { return outcome.calls > 0; }));
        // Waiting a little longer gives a wrong second call the time to arrive and be counted.
        kaveltaSettle(0.05);
        EXPECT_EQ(outcome.calls, 1) << "the handler is called exactly once";
        return outcome;
    }
    std::shared_ptr<RecordingListener> listener;
};

TEST_F(UserAuthentication, AUserIdentifierIsSignedWithBothKeyPartsAndLoggedIn) {
    // Policies are stored but no "user" is, so the "x" from the login reply counts as a different
    // user and the policies must go.
    fnd::UserDefaults::standard().set("policies", fnd::Value(fnd::Value::Object{{"3", "{}"}}));
    // Output is captured around the login so the log can be searched for what must not be in it:
    // the token and the built-in key part.
    testing::internal::CaptureStdout();
    auto outcome = setUser("42", "mario", Auth::AuthType::AUTH_WITH_USER_ID);
    std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(outcome.status, Result::USER_LOGGED);
    EXPECT_FALSE(outcome.error);
    ASSERT_EQ(contentRequests("/live/hsk.json").size(), 1u);
    ASSERT_EQ(logins().size(), 1u);
    std::string token = bearerToken(logins()[0]);
    auto parts = tokenParts(token);
    ASSERT_EQ(parts.size(), 3u) << token;
    EXPECT_EQ(tokenSegment(parts[0]), drovo::test::json(R"({"alg":"HS256","typ":"JWT"})"));
    EXPECT_EQ(tokenSegment(parts[1]), drovo::test::json(R"({"sub":"42","username":"mario"})")) << "no lifetime claims";
    // The key is the built-in part followed by the remote "abc". The check below with the built-in
    // part alone must fail, which shows that the remote part really enters the signature.
    EXPECT_TRUE(signedWith(token, std::string(testLeftPart) + "abc"));
    EXPECT_FALSE(signedWith(token, testLeftPart));

    // One report for the whole flow; the key fetch in between is not announced.
    ASSERT_EQ(listener->heard.size(), 1u);
    const auto& state = listener->heard[0];
    EXPECT_EQ(state.state, UserInfo::State::loggedIn);
    EXPECT_EQ(state.authType, Auth::AuthType::AUTH_WITH_USER_ID);
    EXPECT_EQ(state.userId, "42");
    EXPECT_EQ(state.token, token);
    ASSERT_TRUE(state.profile);
    EXPECT_EQ(state.profile->id, 7);
    EXPECT_EQ(KaveltaSDK::shared()->userInfo(), AuthManager::shared()->userInfo()) << "one shared state";
    EXPECT_EQ(kavelta::CommunicationManager::shared()->currentUserInfo(), AuthManager::shared()->userInfo());
    // What is remembered is the external identifier, not the numeric 7 or the host's "42". The
    // next login is compared with this value to decide whether the policies stay.
    EXPECT_EQ(fnd::UserDefaults::standard().string("user"), "x");
    EXPECT_FALSE(fnd::UserDefaults::standard().hasValue("policies")) << "another user: the policies go";
    EXPECT_THAT(printed, testing::HasSubstr("User in arrivo 7"));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr(token)));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr(testLeftPart)));
}

TEST_F(UserAuthentication, TheSameExternalIdentifierKeepsThePolicies) {
    // Equal to the external identifier in the login reply, so this login counts as the same person
    // returning.
    fnd::UserDefaults::standard().set("user", fnd::Value("x"));
    fnd::UserDefaults::standard().set("policies", fnd::Value(fnd::Value::Object{{"3", "{}"}}));
    EXPECT_EQ(setUser("42", std::nullopt, Auth::AuthType::AUTH_WITH_USER_ID).status, Result::USER_LOGGED);
    EXPECT_TRUE(fnd::UserDefaults::standard().hasValue("policies"));
    // An absent username leaves the claim out altogether; it does not become an empty or null one.
    EXPECT_EQ(tokenSegment(tokenParts(bearerToken(logins()[0]))[1]), drovo::test::json(R"({"sub":"42"})"));

    // The policies are still stored at this point, so their removal below can only be due to this
    // reply, which has no external identifier.
    api.route("/api/auth/login", drovo::test::Route{200, {}, R"({"id":8})", "application/json"});
    // Drops the logged-in manager, so that the second login starts with a fresh one.
    AuthManager::setShared(nullptr);
    EXPECT_EQ(setUser("43", std::nullopt, Auth::AuthType::AUTH_WITH_USER_ID).status, Result::USER_LOGGED);
    EXPECT_FALSE(fnd::UserDefaults::standard().hasValue("policies")) << "no external identifier: treated as another user";
    EXPECT_EQ(fnd::UserDefaults::standard().string("user"), "");
}

TEST_F(UserAuthentication, ARefusedLoginLeavesTheUserAnonymousWithTheStatusError) {
    // The body is a complete profile on purpose: the status alone must refuse the login, whatever
    // the body says.
    api.route("/api/auth/login", drovo::test::Route{401, {}, R"({"id":7,"external_id":"x"})", "application/json"});
    auto outcome = setUser("42", "mario", Auth::AuthType::AUTH_WITH_USER_ID);
    EXPECT_EQ(outcome.status, Result::USER_NOT_LOGGED);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code(), 401);
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].state, UserInfo::State::anonymous);
    EXPECT_FALSE(listener->heard[0].token) << "an error keeps nothing";
    // The remembered user is written only after a successful login, so a refusal cannot affect the
    // later comparison of users.
    EXPECT_FALSE(fnd::UserDefaults::standard().hasValue("user"));
}

TEST_F(UserAuthentication, WithoutTheRemoteKeyPartNothingIsSigned) {
    // The key service fails with text that is not JSON. Signing with the built-in part alone would
    // be wrong here, so the flow has to stop before the login.
    content.route("/live/hsk.json", drovo::test::Route{500, {}, "errore interno", "text/plain"});
    testing::internal::CaptureStdout();
    auto outcome = setUser("42", "mario", Auth::AuthType::AUTH_WITH_USER_ID);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(outcome.status, Result::USER_NOT_LOGGED);
    ASSERT_TRUE(outcome.error) << "the fetch's error reaches the host";
    // The host gets the code 4864 and not the status 500 of the reply.
    EXPECT_EQ(outcome.error->code(), 4864);
    EXPECT_TRUE(logins().empty()) << "no login without a token";
    EXPECT_THAT(printed, testing::HasSubstr("JWT: null"));
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].state, UserInfo::State::anonymous);
    // The call asked for AUTH_WITH_USER_ID, yet the state keeps AUTH_WITH_JWT: the type changes
    // only once there is a token for the identifier.
    EXPECT_EQ(listener->heard[0].authType, Auth::AuthType::AUTH_WITH_JWT) << "no user identifier recorded";
}

TEST_F(UserAuthentication, ARemotePartWithoutKSignsWithTheBuiltInPartAlone) {
    // A valid reply that merely lacks the key part is not a failure, unlike the 500 in the test
    // above: the missing part counts as empty and the login goes ahead.
    content.route("/live/hsk.json", drovo::test::Route{200, {}, "{}", "application/json"});
    EXPECT_EQ(setUser("42", "mario", Auth::AuthType::AUTH_WITH_USER_ID).status, Result::USER_LOGGED);
    EXPECT_TRUE(signedWith(bearerToken(logins()[0]), testLeftPart));
}

TEST_F(UserAuthentication, ASecondRequestWhileOneRunsIsToldSoAndSendsNothing) {
    // The function is called on the spot, because the delay is set on the route after it is built.
    // The 0.2 keeps the first flow waiting for its key while the second request comes in.
    content.route("/live/hsk.json", [] {
        drovo::test::Route slow{200, {}, R"({"k":"abc"})", "application/json"};
        slow.delaySeconds = 0.2;
        return slow;
    }());
    // Both must live until the end of the test, since their handlers refer to them.
    Outcome first, second;
    KaveltaSDK::shared()->setUser("42", "mario", Auth::AuthType::AUTH_WITH_USER_ID, record(first));
    KaveltaSDK::shared()->setUser("43", "luigi", Auth::AuthType::AUTH_WITH_USER_ID, record(second));
    EXPECT_EQ(second.calls, 1) << "answered at once";
    EXPECT_EQ(second.status, Result::AUTH_FLOW_RUNNING);
    EXPECT_FALSE(second.error);
    EXPECT_TRUE(AuthManager::shared()->authFlowRunning());
    ASSERT_TRUE(kaveltaPumpUntil([&] { return first.calls == 1; }));
    // Leaves time for a request wrongly sent for the second user to reach the servers before the
    // counts are taken.
    kaveltaSettle(0.1);
    EXPECT_EQ(first.status, Result::USER_LOGGED);
    EXPECT_EQ(contentRequests("/live/hsk.json").size(), 1u);
    EXPECT_EQ(logins().size(), 1u);
    EXPECT_FALSE(AuthManager::shared()->authFlowRunning());

    EXPECT_EQ(setUser("43", "luigi", Auth::AuthType::AUTH_WITH_USER_ID).status, Result::USER_LOGGED) << "then a new one proceeds";
}

TEST_F(UserAuthentication, AHostTokenIsSentAsItIs) {
    auto outcome = setUser("host.token.value", std::nullopt, Auth::AuthType::AUTH_WITH_JWT);
    EXPECT_EQ(outcome.status, Result::USER_LOGGED);
    // A token from the host needs no signature, so the key part is not fetched, and the text goes
    // out unchanged even though it is no real signed token.
    EXPECT_TRUE(contentRequests("/live/hsk.json").empty());
    ASSERT_EQ(logins().size(), 1u);
    EXPECT_EQ(bearerToken(logins()[0]), "host.token.value");
    EXPECT_EQ(listener->heard.back().authType, Auth::AuthType::AUTH_WITH_JWT);
    EXPECT_EQ(listener->heard.back().token, "host.token.value");
}

TEST_F(UserAuthentication, HostTokensAreLoggedInOnceAtATimeWhileTheBudgetLasts) {
    // Having no token is reported at once, without a login and without touching the budget of
    // attempts.
    AuthManager::shared()->setJwt(std::nullopt);
    ASSERT_EQ(listener->heard.size(), 1u) << "no token while anonymous: reported anonymous";
    EXPECT_EQ(listener->heard[0].state, UserInfo::State::anonymous);
    EXPECT_EQ(listener->heard[0].authType, Auth::AuthType::AUTH_WITH_JWT);

    // Refusing every login makes each attempt cost one from the budget.
    api.route("/api/auth/login", drovo::test::Route{401, {}, "", "text/plain"});
    auto manager = AuthManager::shared();
    manager->validateJWT("token-1");
    // Repeated before the first login has been answered. The token being tried is remembered, and
    // an equal one is ignored until then.
    manager->validateJWT("token-1");
    EXPECT_EQ(manager->currentAutenticatingJwt(), "token-1");
    ASSERT_TRUE(kaveltaPumpUntil([&] { return !manager->currentAutenticatingJwt(); }));
    EXPECT_EQ(logins().size(), 1u) << "the same token while its login runs sends nothing";
    EXPECT_EQ(manager->authRetryCount(), 4);

    // Four more refused tokens, each awaited before the next. The budget was 4 after the first
    // login, so it falls to 0 at token-5, with five logins sent in all.
    for (int i = 2; i <= 5; ++i) {
        manager->validateJWT("token-" + std::to_string(i));
        ASSERT_TRUE(kaveltaPumpUntil([&] { return !manager->currentAutenticatingJwt(); }));
    }
    EXPECT_EQ(logins().size(), 5u);
    EXPECT_EQ(manager->authRetryCount(), 0);
    // With nothing left no login starts, so no reply comes to clear the current token. It stays
    // set, and the second call with the same token is ignored as well.
    manager->validateJWT("token-6");
    manager->validateJWT("token-6");
    kaveltaSettle(0.1);
    EXPECT_EQ(logins().size(), 5u) << "the budget is spent";
    EXPECT_EQ(manager->currentAutenticatingJwt(), "token-6") << "kept, so the token stays refused";
    EXPECT_EQ(listener->heard.back().state, UserInfo::State::anonymous);
}

TEST_F(UserAuthentication, ATokenWhileLoggedInOnlySendsThePayloadAgain) {
    ASSERT_EQ(setUser("42", "mario", Auth::AuthType::AUTH_WITH_USER_ID).status, Result::USER_LOGGED);
    // Remembered so that the later comparison shows no further state was reported for the new
    // token.
    auto heard = listener->heard.size();
    testing::internal::CaptureStdout();
    KaveltaSDK::shared()->setJwt("other.token");
    // The payload goes out from queued work, so the queue has to run before the capture ends or
    // the line would be missed.
    dispatch::TestMode::runUntilIdle();
    std::string printed = testing::internal::GetCapturedStdout();
    kaveltaSettle(0.05);
    EXPECT_EQ(logins().size(), 1u);
    EXPECT_EQ(listener->heard.size(), heard);
    EXPECT_THAT(printed, testing::HasSubstr("MainView HalfScreen not active")) << "the payload was attempted";
}

TEST_F(UserAuthentication, AFailedHostTokenLoginAsksForARenewalOnlyWithAQuizView) {
    auto host = std::make_shared<RecordingHost>();
    KaveltaSDK::shared()->initialize(std::optional<std::string>(testProductionKey), {}, host);
    // Initialising with a host asks it for authentication once and leaves a quiz view in place,
    // which is the condition for the renewal request below.
    ASSERT_EQ(host->authRequests, 1);
    api.route("/api/auth/login", drovo::test::Route{503, {}, "", "text/plain"});
    auto manager = AuthManager::shared();
    manager->validateJWT("expired.token");
    ASSERT_TRUE(kaveltaPumpUntil([&] { return !host->refreshes.empty(); }));
    EXPECT_EQ(host->refreshes[0].value, "") << "the anonymous report keeps no token";
    EXPECT_EQ(host->refreshes[0].type, Auth::AuthType::AUTH_WITH_JWT);
    EXPECT_EQ(host->refreshes[0].status, Auth::AuthStatus::EXPIRED);

    // Takes the quiz view away; the second failing login then differs from the first in that
    // respect alone.
    KaveltaSDK::shared()->deallocMainView();
    manager->validateJWT("another.token");
    // Waits until the second login has both arrived and been answered. Its arrival alone would be
    // too early to say that no renewal was asked for.
    ASSERT_TRUE(kaveltaPumpUntil([&] { return logins().size() == 2 && !manager->currentAutenticatingJwt(); }));
    kaveltaSettle(0.05);
    EXPECT_EQ(host->refreshes.size(), 1u) << "without a quiz view the user stays anonymous";
}

TEST_F(UserAuthentication, AnObjectWithoutUserKeysIsAnEmptyProfile) {
    // An object with none of the known keys still decodes, so the login succeeds with a profile
    // equal to a default one.
    api.route("/api/auth/login", drovo::test::Route{200, {}, R"({"unrelated":true})", "application/json"});
    EXPECT_EQ(setUser("42", "mario", Auth::AuthType::AUTH_WITH_USER_ID).status, Result::USER_LOGGED);
    ASSERT_TRUE(listener->heard.back().profile);
    EXPECT_EQ(*listener->heard.back().profile, kavelta::User{});
    // An array is not a profile at all: despite status 200 the decoding fails, and the host hears
    // that the user is not logged in, together with the error.
    api.route("/api/auth/login", drovo::test::Route{200, {}, "[]", "application/json"});
    auto outcome = setUser("42", "mario", Auth::AuthType::AUTH_WITH_USER_ID);
    EXPECT_EQ(outcome.status, Result::USER_NOT_LOGGED);
    EXPECT_TRUE(outcome.error) << "the decoding error";
}

} // namespace
} // namespace kaveltatest
