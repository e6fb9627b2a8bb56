// The quiz service client against loopback content and API hosts.
#include <gmock/gmock.h>

#include "KaveltaSDK/NetworkManager.hpp"
#include "KaveltaTestSupport.hpp"
#include "Platform/Http/URLSession.hpp"

namespace kaveltatest {
namespace {

using kavelta::Environment;
using kavelta::EnvironmentsManager;
using kavelta::KaveltaSDK;
using kavelta::NetworkManager;

class QuizServiceClient : public KaveltaTest {
protected:
    struct FeedAnswer {
        bool answered = false;
        kavelta::QuizEntityPtr quiz;
        std::optional<fnd::Error> error;
        bool onCallbackQueue = false;
    };
    FeedAnswer fetchFeed() {
        FeedAnswer answer;
        auto queue = NetworkManager::shared()->session()->delegateQueue();
        NetworkManager::shared()->getQuizInfo([&answer, queue](kavelta::QuizEntityPtr quiz, std::optional<fnd::Error> error) {
            answer = {true, std::move(quiz), std::move(error), queue->isCurrent()};
        });
        EXPECT_TRUE(kaveltaPumpUntil([&] { return answer.answered; }));
        return answer;
    }
    void initialiseWithKey(std::optional<std::string> key) {
        // Only the stored key matters to the feed's choice.
        KaveltaSDK::shared()->initialize(std::move(key), std::optional<std::string>(), {}, {});
        kaveltaSettle(0.1);
    }
};

TEST_F(QuizServiceClient, TheAppKeyPicksTheFeedAndTheEnvironmentItsHost) {
    serveFeed(R"({"id":1})", "/live/quiz.json");
    serveFeed(R"({"id":2})", "/live/test_quiz.json");
    serveFeed(R"({"id":3})", "/dev/live/quiz.json");
    serveFeed(R"({"id":4})", "/dev/live/test_quiz.json");
    struct Case {
        std::optional<std::string> key;
        Environment environment;
        std::int64_t quizId;
    };
    const std::vector<Case> cases{
        {testProductionKey, Environment::prod, 1},
        {testProductionKey, Environment::dev, 3},
        {"another-key", Environment::prod, 2},
        {std::nullopt, Environment::prod, 2},
        {"", Environment::dev, 4},
        {"uHJvZHVjdGlvbktleQ==", Environment::prod, 2}, // differs only in case
    };
    for (const auto& c : cases) {
        KaveltaSDK::setShared(nullptr);
        kavelta::PollingManager::setShared(nullptr);
        EnvironmentsManager::shared()->setCurrentEnv(Environment::prod);
        initialiseWithKey(c.key);
        EnvironmentsManager::shared()->setCurrentEnv(c.environment);
        auto answer = fetchFeed();
        ASSERT_TRUE(answer.quiz) << c.quizId;
        EXPECT_EQ(answer.quiz->id, c.quizId) << c.key.value_or("(none)");
        EXPECT_TRUE(answer.onCallbackQueue);
    }
}

TEST_F(QuizServiceClient, FeedBodiesThatAreNoQuizGiveNoQuizAndNoError) {
    serveFeed("{}");
    auto defaults = fetchFeed();
    ASSERT_TRUE(defaults.quiz) << "an empty object is a quiz of defaults";
    EXPECT_EQ(defaults.quiz->breakDuration, 10);
    EXPECT_FALSE(defaults.error);

    serveFeed(R"([{"id":1}])");
    auto array = fetchFeed();
    EXPECT_FALSE(array.quiz);
    EXPECT_FALSE(array.error);

    content.route("/live/test_quiz.json", drovo::test::Route{404, {}, "<html>missing</html>", "text/html"});
    auto missing = fetchFeed();
    EXPECT_FALSE(missing.quiz);
    EXPECT_FALSE(missing.error) << "a missing file reads like an undecodable body";

    content.stop();
    auto unreachable = fetchFeed();
    EXPECT_FALSE(unreachable.quiz);
    ASSERT_TRUE(unreachable.error);
    EXPECT_EQ(unreachable.error->domain(), fnd::Error::urlErrorDomain);
}

TEST_F(QuizServiceClient, TheLoginPostsTheBearerTokenAndLooksAtTheStatus) {
    struct Answer {
        bool answered = false;
        std::optional<kavelta::User> user;
        std::optional<fnd::Error> error;
    };
    auto login = [&](std::optional<std::string> token) {
        Answer answer;
        NetworkManager::shared()->sendJwt(token, [&](std::optional<kavelta::User> user, std::optional<fnd::Error> error) {
            answer = {true, std::move(user), std::move(error)};
        });
        EXPECT_TRUE(kaveltaPumpUntil([&] { return answer.answered; }));
        return answer;
    };
    api.route("/api/auth/login", drovo::test::Route{200, {}, R"({"id":7,"username":"mario"})", "application/json"});
    auto ok = login("a.b.c");
    ASSERT_TRUE(ok.user);
    EXPECT_EQ(ok.user->username, "mario");
    auto request = logins().back();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Authorization"), "Bearer a.b.c");
    EXPECT_EQ(request.body, "");

    login(std::nullopt);
    EXPECT_FALSE(logins().back().hasHeader("Authorization")) << "no token, no header";

    api.route("/api/auth/login", drovo::test::Route{401, {}, R"({"id":7})", "application/json"});
    auto refused = login("a.b.c");
    EXPECT_FALSE(refused.user) << "a refused login never logs in, whatever the body";
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->domain(), NetworkManager::errorDomain);
    EXPECT_EQ(refused.error->code(), 401);

    api.route("/api/auth/login", drovo::test::Route{200, {}, R"({"id":"seven"})", "application/json"});
    auto undecodable = login("a.b.c");
    EXPECT_FALSE(undecodable.user);
    ASSERT_TRUE(undecodable.error);
    EXPECT_EQ(undecodable.error->code(), 4864);
}

TEST_F(QuizServiceClient, TheKeyPartAndThePixels) {
    content.route("/live/hsk.json", drovo::test::Route{200, {}, R"({"k":"abc"})", "application/json"});
    std::optional<kavelta::RightPart> part;
    bool answered = false;
    NetworkManager::shared()->retrieveRightPart([&](std::optional<kavelta::RightPart> p, std::optional<fnd::Error>) {
        part = std::move(p);
        answered = true;
    });
    ASSERT_TRUE(kaveltaPumpUntil([&] { return answered; }));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->k, "abc");

    content.route("/pixel", drovo::test::Route{204, {}, "", "text/plain"});
    NetworkManager::shared()->sendAdvPixel("");
    NetworkManager::shared()->sendAdvPixel("not a url");
    NetworkManager::shared()->sendAdvPixel(content.url("/pixel?c=1"));
    ASSERT_TRUE(kaveltaPumpUntil([&] { return !contentRequests("/pixel").empty(); }));
    kaveltaSettle(0.1);
    EXPECT_EQ(content.requests().size(), 2u) << "the key part and one pixel";
    EXPECT_EQ(contentRequests("/pixel").front().query, "c=1");
}

TEST(QuizEnvironments, AddressesComeFromTheSettingsWithoutATrailingSlash) {
    auto settings = std::make_shared<kavelta::KaveltaSettings>(kavelta::KaveltaSettings::defaults());
    settings->webUrlProd = "https://quiz.example.org/";
    kavelta::KaveltaSettings::setShared(settings);
    EnvironmentsManager manager;
    EXPECT_EQ(manager.currentEnv(), Environment::prod);
    EXPECT_TRUE(manager.useBaseBuildJSEvent());
    EXPECT_EQ(manager.webUrl(), "https://quiz.example.org");
    EXPECT_EQ(manager.cdnUrl(), settings->cdnUrlProd);
    manager.setCurrentEnv(Environment::dev);
    EXPECT_EQ(manager.apiUrl(), settings->apiUrlDev);
    kavelta::KaveltaSettings::setShared(nullptr);
    auto builtIn = kavelta::KaveltaSettings::defaults();
    for (const auto& url :
         {builtIn.webUrlProd, builtIn.webUrlDev, builtIn.apiUrlProd, builtIn.apiUrlDev, builtIn.cdnUrlProd, builtIn.cdnUrlDev})
        EXPECT_EQ(url.rfind("https://", 0), 0u) << "the built-in hosts are secure: " << url;
}

} // namespace
} // namespace kaveltatest
