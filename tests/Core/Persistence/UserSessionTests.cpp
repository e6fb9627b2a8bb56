/*
 * Checks that the session in memory and the records in the database agree through start, update,
 * restore and logout. A test usually stores a user, starts a session from it, which writes the
 * login record, and reads back both sides; restoreSession goes the other way and fills the session
 * from the stored login. The session manager is a shared object, so what one test leaves in it
 * would reach the next if teardown did not log out. Being logged in takes two records, the login
 * and its user, so the user must be stored as well as the session started.
 */
#include <gtest/gtest.h>

#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/DatabaseNotices.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti_Social.hpp"
#include "PersistenceFixture.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "support/DatabaseFaults.hpp"

using namespace drovo;

namespace {

class UserSessionTest : public drovo::test::PersistenceTest {
protected:
    void TearDown() override {
        // Runs before the base teardown so that the fixture is still in place while the session is
        // cleared. The manager is shared, and a leftover identifier or token would break the next
        // test's checks for 0 and an empty token.
        UserSessionManager::logout();
        PersistenceTest::TearDown();
    }

    static std::shared_ptr<RLM_Utenti> user(std::int64_t id, const std::string& name, const std::string& token) {
        auto u = std::make_shared<RLM_Utenti>();
        u->id = id;
        u->username = name;
        u->utente_token = token;
        u->sendbirdToken = "chat-" + name;
        return u;
    }
    // Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves this
    // helper but not the test that called it.
    static void store(const std::shared_ptr<RLM_Utenti>& u) {
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return RealmManager::save(db, u); });
    }
    static std::size_t count(const char* className) {
        auto realm = RealmManager::shared().realm();
        // Also 0 when the database cannot be opened, so a zero is proof of an empty table only
        // where the database is known to open.
        return realm ? realm->objects(className).size() : 0;
    }
    bool logMentions(const std::string& text) const {
        for (const auto& line : crash->lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

} // namespace

TEST_F(UserSessionTest, LaunchWithoutStoredLoginIsLoggedOut) {
    auto& session = UserSessionManager::shared();
    session.restoreSession();
    EXPECT_EQ(session.identifier(), 0);
    EXPECT_EQ(session.token(), "");
    EXPECT_EQ(session.username(), "");
    EXPECT_EQ(crash->userIdentifier(), std::optional<std::string>(""));
    EXPECT_EQ(crash->customValues().at("user-id"), fnd::Value(std::string("0")));
    EXPECT_FALSE(session.isLoggedIn());
}

TEST_F(UserSessionTest, LoginStoresOneLoginAndLaunchRestoresIt) {
    auto& session = UserSessionManager::shared();
    auto first = user(7, "anna", "token-anna-secret");
    auto second = user(9, "bruno", "token-bruno-secret");
    store(first);
    store(second);
    ASSERT_TRUE(session.startSession(*first));
    // Starts over the first session with no logout between. The single login then has to be user
    // 9's, so the new start replaces the old record.
    ASSERT_TRUE(session.startSession(*second));
    ASSERT_EQ(count(RLM_Login::className), 1u);
    auto login = RLM_Login::current();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->id(), 9);
    EXPECT_EQ(login->usertoken(), "token-bruno-secret");
    EXPECT_EQ(login->sendbirdToken(), "chat-bruno");
    EXPECT_TRUE(session.isLoggedIn());

    // Empties the token in memory alone, so the value found after restoreSession must have come
    // from the stored login.
    session.setToken("");
    session.restoreSession();
    EXPECT_EQ(session.identifier(), 9);
    EXPECT_EQ(session.token(), "token-bruno-secret");
    EXPECT_EQ(session.username(), "bruno");
    EXPECT_EQ(crash->userIdentifier(), std::optional<std::string>("bruno"));
    EXPECT_EQ(crash->customValues().at("user-id"), fnd::Value(std::string("9")));
    // Proves that the line about the token was logged at all; the check after it would pass just
    // as well on an empty log.
    EXPECT_TRUE(logMentions("Current Token: "));
    EXPECT_FALSE(logMentions("token-bruno-secret")) << "the token never reaches the log";
}

TEST_F(UserSessionTest, UpdateWithoutStoredLoginChangesOnlyTheSession) {
    auto& session = UserSessionManager::shared();
    auto u = user(3, "carla", "token-carla");
    EXPECT_TRUE(session.updateSession(*u));
    EXPECT_EQ(count(RLM_Login::className), 0u);
    EXPECT_EQ(session.token(), "token-carla");
    EXPECT_EQ(session.identifier(), 3);

    store(u);
    ASSERT_TRUE(session.startSession(*u));
    auto renamed = user(3, "carla2", "token-carla-2");
    EXPECT_TRUE(session.updateSession(*renamed));
    auto login = RLM_Login::current();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->username(), "carla2");
    EXPECT_EQ(login->usertoken(), "token-carla-2");
}

TEST_F(UserSessionTest, LoginWhoseUserIsNotStoredCountsAsLoggedOut) {
    auto& session = UserSessionManager::shared();
    // The start succeeds with a user that has no record, so startSession does not insist on one;
    // isLoggedIn does.
    ASSERT_TRUE(session.startSession(*user(4, "dario", "t")));
    EXPECT_FALSE(session.isLoggedIn());
}

// The user a login's reply brought but could not store (a full disk) is
// stored with the login, so the next start finds both; when the disk refuses
// either, no login is kept and the refusal is told as a full disk's.
TEST_F(UserSessionTest, ALoginFromAReplyIsKeptOnlyWithItsUser) {
    struct Case {
        const char* name;
        const char* refusedTable; // none: the disk has room again
        bool started;
        bool loginKept;
        // True in the last row too: the user is written before the login and stays when the login
        // is refused.
        bool userKept;
    };
    const Case cases[] = {
        {"room again", nullptr, true, true, true},
        {"the user's record refused", RLM_Utenti::className, false, false, false},
        {"the login refused", RLM_Login::className, false, false, true},
    };
    auto& session = UserSessionManager::shared();
    std::int64_t id = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserSessionManager::logout();
        ASSERT_EQ(count(RLM_Utenti::className), 0u);
        if (c.refusedTable) drovo::test::refuseOnDatabaseFile(databaseFile(), "full", "INSERT", c.refusedTable);
        // Throws away a refusal left from earlier, so the one read after the start belongs to that
        // start.
        takeLastStorageRefusal();
        ++id;
        auto reply = user(id, "utente" + std::to_string(id), "token-" + std::to_string(id));
        EXPECT_EQ(session.startSessionWithUser(*reply), c.started);
        if (c.refusedTable) {
            EXPECT_EQ(takeLastStorageRefusal(), StorageRefusal::full);
            drovo::test::allowOnDatabaseFile(databaseFile(), "full");
        }
        auto login = RLM_Login::current();
        EXPECT_EQ(login != nullptr, c.loginKept);
        if (login) {
            EXPECT_EQ(login->id(), id);
        }
        EXPECT_EQ(count(RLM_Utenti::className), c.userKept ? 1u : 0u);
        EXPECT_EQ(session.isLoggedIn(), c.started);
        session.restoreSession();
        EXPECT_EQ(session.isLoggedIn(), c.started) << "the next start reads the same";
    }
}

TEST_F(UserSessionTest, LogoutLeavesNoLoginUserOrSocialAndTurnsPushOff) {
    auto& session = UserSessionManager::shared();
    auto u = user(5, "elena", "token-elena");
    auto social = std::make_shared<RLM_Utenti_Social>();
    // Put in the user's list before the store, so it is saved along with the user and logout has
    // something to remove.
    u->social.append(social);
    store(u);
    ASSERT_TRUE(session.startSession(*u));
    ASSERT_GT(count(RLM_Utenti_Social::className), 0u);
    fnd::UserDefaults::standard().set("PSHNWS", fnd::Value(true));

    UserSessionManager::logout();
    EXPECT_EQ(count(RLM_Login::className), 0u);
    EXPECT_EQ(count(RLM_Utenti::className), 0u);
    EXPECT_EQ(count(RLM_Utenti_Social::className), 0u);
    EXPECT_EQ(session.identifier(), 0);
    EXPECT_EQ(session.token(), "") << "the next request carries no user token";
    EXPECT_EQ(session.username(), "");
    for (const char* key : {"PSHFNT", "PSHNWS", "user_push_enabled"})
        EXPECT_EQ(fnd::UserDefaults::standard().boolValue(key), std::optional<bool>(false)) << key;
    EXPECT_TRUE(logMentions("User Did Logout"));
    EXPECT_FALSE(session.isLoggedIn());
}

// The login record cannot be written: the session stays as it was and the
// start fails.
TEST_F(UserSessionTest, WithoutDatabaseTheSessionStaysAsItWas) {
    useFolderWithoutDatabase();
    auto& session = UserSessionManager::shared();
    auto u = user(6, "franco", "token-franco");
    onOwnThread([&] {
        EXPECT_FALSE(session.startSession(*u));
        // The user carries token-franco, so an empty token shows that the failed start did not
        // touch the session.
        EXPECT_EQ(session.token(), "");
        EXPECT_FALSE(session.isLoggedIn());
        UserSessionManager::logout();
        EXPECT_EQ(session.token(), "");
    });
}
