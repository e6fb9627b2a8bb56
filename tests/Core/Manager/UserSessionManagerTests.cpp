// The user session over a real database file: restoring, starting and
// updating it (a failed write, another account's user), the logged-in test,
// and logout's steps in their order, down to the next request's headers and
// the log.
#include <gtest/gtest.h>

#include <algorithm>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Network/Services/Account/ResendRegistrationMailService.hpp"
#include "Core/Persistence/Objects/NotificationTopicObject.hpp"
#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti_Social.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/RecordingChatClient.hpp"
#include "Platform/Services/RecordingMessaging.hpp"
#include "support/DatabaseFaults.hpp"

namespace drovo::test {
namespace {

// Builds the record in memory only; a test that needs it in the database stores one with storeUser
// as well. The chat token is derived from the name, so "luigi" gives "chat-luigi", which the
// replacement test reads back from the stored login.
std::shared_ptr<RLM_Utenti> sessionUserRecord(std::int64_t id, const std::string& name, const std::string& token) {
    auto user = std::make_shared<RLM_Utenti>();
    user->id = id;
    user->username = name;
    user->utente_token = token;
    user->sendbirdToken = "chat-" + name;
    return user;
}

// Session, database and league context are process-wide singletons, so whatever one test leaves in
// them would show up in the next. The fixture therefore empties them on both sides of each test.
class UserSessionTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        // The recorders go in before the messaging manager attaches, so that it attaches with this
        // test's recorder already in place.
        services::Messaging::setShared(messaging);
        services::ChatClient::setShared(chat);
        FirebaseMessagingManager::shared().attachToMessagingService();
        RealmManager::shared().deleteAll<RLM_Login>();
        // Deleting the stored login does not touch the session held in memory. Restoring from the
        // now empty table is what brings it back to identifier 0.
        UserSessionManager::shared().restoreSession();
    }
    void TearDown() override {
        // Lifts the refusal set up by the failed-write test. Doing it here covers the case where
        // that test stops early at an ASSERT.
        if (std::filesystem::exists(databaseFile())) allowOnDatabaseFile(databaseFile(), "session_refuse");
        RealmManager::shared().deleteAll<RLM_Login>();
        UserSessionManager::shared().restoreSession();
        LeagueInfo::shared().reset(false);
        // Work still queued by a logout has to run while the recorders are installed, so the queue
        // is drained before they are removed.
        dispatch::TestMode::runUntilIdle();
        services::ChatClient::setShared(nullptr);
        services::Messaging::setShared(nullptr);
        NetworkTest::TearDown();
    }
    static std::filesystem::path databaseFile() {
        return fnd::FileManager::defaultManager().documentsDirectory() / RealmManager::fileName;
    }
    // Reads the rows afresh, so tests can compare what is stored with what the session holds in
    // memory. A database that does not open gives an empty list instead of a null access.
    static std::vector<std::shared_ptr<RLM_Login>> logins() {
        auto realm = RealmManager::shared().realm();
        return realm ? realm->objects<RLM_Login>().toVector() : std::vector<std::shared_ptr<RLM_Login>>{};
    }
    static void storeUser(std::int64_t id) {
        auto user = std::make_shared<RLM_Utenti>();
        user->id = id;
        user->username = "stored";
        RealmManager::shared().saveObject(user);
    }
    bool loggedContaining(const std::string& text) const {
        for (const auto& line : crash->lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Position of the first log line containing the text, or -1 if there is none. The result is
    // signed for that reason, and since -1 sorts before every real index, an order check needs a
    // separate check that the line exists.
    std::ptrdiff_t lineIndex(const std::string& text) const {
        auto lines = crash->lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }

    // A new fixture object is made for each test, so the recorded calls start from zero. The
    // services share ownership, and the tests script and inspect the recorders through these
    // pointers.
    std::shared_ptr<services::RecordingMessaging> messaging = std::make_shared<services::RecordingMessaging>();
    std::shared_ptr<services::RecordingChatClient> chat = std::make_shared<services::RecordingChatClient>();
};

TEST_F(UserSessionTest, RestoringWithoutALoginLeavesNobodyLoggedIn) {
    auto& session = UserSessionManager::shared();
    // SetUp already left the session empty, so a user is logged in first to give the restore
    // something to clear.
    ASSERT_TRUE(session.startSession(*sessionUserRecord(5, "mario", "secret-5")));
    RealmManager::shared().deleteAll<RLM_Login>();
    session.restoreSession();
    EXPECT_EQ(session.identifier(), 0);
    EXPECT_EQ(session.token(), "");
    EXPECT_EQ(session.username(), "");
    EXPECT_EQ(crash->userIdentifier(), std::optional<std::string>(""));
    ASSERT_TRUE(crash->customValues().count("user-id"));
    // Nobody is reported as the text "0", not as a missing value; the ASSERT above keeps at() from
    // throwing.
    EXPECT_EQ(crash->customValues().at("user-id"), fnd::Value("0"));
    EXPECT_FALSE(session.isLoggedIn());
}

TEST_F(UserSessionTest, AStartedSessionReplacesTheStoredLoginWhole) {
    auto& session = UserSessionManager::shared();
    ASSERT_TRUE(session.startSession(*sessionUserRecord(5, "mario", "secret-5")));
    ASSERT_TRUE(session.startSession(*sessionUserRecord(6, "luigi", "secret-6")));
    auto stored = logins();
    // There is no logout between the two starts, so one remaining row means that the second start
    // removed the first login rather than adding to it.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->id(), 6);
    EXPECT_EQ(stored[0]->username(), "luigi");
    EXPECT_EQ(stored[0]->usertoken(), "secret-6");
    EXPECT_EQ(stored[0]->sendbirdToken(), "chat-luigi");
    EXPECT_EQ(session.identifier(), 6);
    EXPECT_EQ(crash->customValues().at("user-id"), fnd::Value("6"));
    EXPECT_EQ(crash->userIdentifier(), std::optional<std::string>("luigi"));
}

TEST_F(UserSessionTest, AFailedWriteKeepsThePreviousLogin) {
    auto& session = UserSessionManager::shared();
    ASSERT_TRUE(session.startSession(*sessionUserRecord(5, "mario", "secret-5")));
    // Only inserts into the login table are refused. The removal of user 5 still succeeds, so the
    // row can survive only if removal and insert share one transaction that is rolled back.
    refuseOnDatabaseFile(databaseFile(), "session_refuse", "INSERT", RLM_Login::className);
    EXPECT_FALSE(session.startSession(*sessionUserRecord(6, "luigi", "secret-6"))) << "the login reports the failure";
    auto stored = logins();
    ASSERT_EQ(stored.size(), 1u) << "the removal went back with the refused insert";
    EXPECT_EQ(stored[0]->id(), 5);
    EXPECT_EQ(stored[0]->usertoken(), "secret-5");
    EXPECT_FALSE(crash->errors().empty()) << "the failure reached the database error sink";
    // The fields in memory must not move ahead of the database: they may take user 6 only once the
    // write has succeeded.
    EXPECT_EQ(session.identifier(), 5) << "the session stays the stored login's";
    EXPECT_EQ(session.token(), "secret-5");
    EXPECT_EQ(session.username(), "mario");
    EXPECT_EQ(crash->customValues().at("user-id"), fnd::Value("5"));
}

TEST_F(UserSessionTest, UpdatesTakeOnlyTheLoggedInUser) {
    auto& session = UserSessionManager::shared();
    ASSERT_TRUE(session.startSession(*sessionUserRecord(5, "mario", "secret-5")));
    // A user with another id is ignored, which does not count as a failure: the call returns true,
    // and only the log line tells that nothing was applied.
    EXPECT_TRUE(session.updateSession(*sessionUserRecord(9, "other", "foreign-token")));
    EXPECT_EQ(session.identifier(), 5);
    EXPECT_EQ(session.token(), "secret-5");
    EXPECT_EQ(logins().at(0)->usertoken(), "secret-5");
    EXPECT_TRUE(loggedContaining("Session not updated"));

    EXPECT_TRUE(session.updateSession(*sessionUserRecord(5, "mario2", "secret-new")));
    EXPECT_EQ(session.token(), "secret-new");
    auto stored = logins();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->id(), 5);
    EXPECT_EQ(stored[0]->username(), "mario2");
    EXPECT_EQ(stored[0]->usertoken(), "secret-new");

    // Without a stored login only the session changes.
    RealmManager::shared().deleteAll<RLM_Login>();
    // The session in memory is still user 5, yet user 7 is accepted. The id is thus checked
    // against the stored login, and with none stored there is nothing to differ from. No login row
    // is created either.
    EXPECT_TRUE(session.updateSession(*sessionUserRecord(7, "anna", "secret-7")));
    EXPECT_EQ(session.identifier(), 7);
    EXPECT_TRUE(logins().empty());
}

TEST_F(UserSessionTest, ALoginWithoutItsUserIsNotLoggedIn) {
    auto& session = UserSessionManager::shared();
    ASSERT_TRUE(session.startSession(*sessionUserRecord(5, "mario", "secret-5")));
    // Starting a session writes the login but no user record, and being logged in needs both with
    // the same id. The answer changes after each storeUser without any call to the session, so it
    // is looked up on every call.
    EXPECT_FALSE(session.isLoggedIn());
    storeUser(4);
    EXPECT_FALSE(session.isLoggedIn()) << "another user's record";
    storeUser(5);
    EXPECT_TRUE(session.isLoggedIn());
}

TEST_F(UserSessionTest, LogoutEndsEverythingInOrderAndLeavesNoToken) {
    auto& session = UserSessionManager::shared();
    ASSERT_TRUE(session.startSession(*sessionUserRecord(5, "mario", "secret-5")));
    storeUser(5);
    auto social = std::make_shared<RLM_Utenti_Social>();
    RealmManager::shared().saveObject(social);
    auto entry = std::make_shared<RLM_Drovo>();
    entry->id = 40;
    RealmManager::shared().saveObject(entry);
    // The cached body contains the token, so leaving it behind would keep the secret in the
    // database after logout.
    storeState(server.url("/v1_lega/cached"), 3, R"({"success":true,"data":{"token":"secret-5"}})");
    // The team and the topics are set to non-default values first, so that the zero and the
    // disabled flags checked later can only come from the logout.
    LeagueInfo::shared().setTeamIdentifier(70);
    FirebaseMessagingManager::shared().enableAllTopics();
    auto topic = std::make_shared<NotificationTopicObject>();
    topic->identifier = "ios_news";
    topic->date = fnd::Date::now();
    RealmManager::shared().saveObject(topic);
    const fnd::Data deviceToken = fnd::dataFromString("device-token");
    messaging->setDeviceToken(deviceToken, services::DeviceTokenType::production);
    // The outer optional holds a result and the inner one is empty: the unregistration completes
    // without an error. Without in_place, nullopt would empty the outer optional instead.
    chat->scriptUnregister(std::optional<std::optional<fnd::Error>>(std::in_place, std::nullopt));

    UserSessionManager::logout();
    // Nothing is pumped before these checks, so the session, the database and the topics must be
    // cleared by the time logout returns. Only the chat steps finish later.
    EXPECT_EQ(session.identifier(), 0);
    EXPECT_EQ(session.token(), "");
    EXPECT_EQ(session.username(), "");
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    EXPECT_EQ(realm->objects<RLM_Login>().size(), 0u);
    EXPECT_EQ(realm->objects<RLM_Utenti>().size(), 0u);
    EXPECT_EQ(realm->objects<RLM_Utenti_Social>().size(), 0u);
    EXPECT_EQ(realm->objects<RLM_Drovo>().size(), 0u) << "the league data went with the context";
    EXPECT_EQ(realm->objects<ServiceStateObject>().size(), 0u) << "no cached body outlives the session";
    EXPECT_EQ(LeagueInfo::shared().teamIdentifier(), 0);
    for (auto kind : FirebaseMessagingManager::allTopics) EXPECT_FALSE(FirebaseMessagingManager::isPushEnabled(kind));
    std::vector<std::string> gone;
    for (const auto& call : messaging->calls())
        if (call.kind == services::RecordingMessaging::Kind::unsubscribe) gone.push_back(call.topic);
    // One unsubscription is expected, for the topic stored above, although every kind of push was
    // enabled.
    EXPECT_EQ(gone, std::vector<std::string>{"ios_news"});

    // Waits for the log line as well as the disconnect count, because the order checks below need
    // both chat lines to be in the log.
    ASSERT_TRUE(pumpUntil([&] {
        dispatch::TestMode::runUntilIdle();
        return chat->disconnectCount() == 1 && lineIndex("**** Sendbird disconnected") >= 0;
    }));
    auto unregistered = chat->unregisterCalls();
    ASSERT_EQ(unregistered.size(), 1u);
    EXPECT_EQ(unregistered[0], std::optional<fnd::Data>(deviceToken));
    const auto done = lineIndex("**** Sendbird unregister token succesfull");
    EXPECT_GE(done, 0);
    EXPECT_LT(done, lineIndex("**** Sendbird disconnected")) << "unregister first, then disconnect";
    EXPECT_LT(lineIndex("User Did Logout"), done);

    // A real request after logout shows what the network layer now sends. The header must be
    // absent altogether, not merely empty.
    server.route("/v1_utente/reinviaemailregistrazione", Route(200, {}, R"({"success":true,"data":"x"})", "application/json"));
    ASSERT_TRUE(run(ResendRegistrationMailService()));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(server.requests()[0].hasHeader("user_token"));
    EXPECT_FALSE(loggedContaining("secret-5")) << "the token never reaches the log";
}

TEST_F(UserSessionTest, AFailedChatUnregisterIsReportedAndStillDisconnects) {
    ASSERT_TRUE(UserSessionManager::shared().startSession(*sessionUserRecord(5, "mario", "secret-5")));
    // Here the inner optional holds an error, so the unregistration completes as failed; "chat
    // down" is its domain, which the last check looks for.
    chat->scriptUnregister(std::optional<std::optional<fnd::Error>>(std::in_place, fnd::Error("chat down", 3)));
    UserSessionManager::logout();
    ASSERT_TRUE(pumpUntil([&] {
        dispatch::TestMode::runUntilIdle();
        return chat->disconnectCount() == 1;
    }));
    // This test sets no device token, and the unregistration is still attempted, with an empty
    // value.
    EXPECT_EQ(chat->unregisterCalls().at(0), std::nullopt) << "no device token yet";
    EXPECT_FALSE(loggedContaining("unregister token succesfull"));
    auto errors = crash->errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const fnd::Error& e) { return e.domain() == "chat down"; }));
}

} // namespace
} // namespace drovo::test
