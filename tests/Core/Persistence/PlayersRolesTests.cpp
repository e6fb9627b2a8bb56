#include <gtest/gtest.h>

#include <map>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "PersistenceFixture.hpp"
#include "Platform/ObjectStore/FaultInjection.hpp"

using namespace drovo;

namespace {

class PlayersRolesTest : public drovo::test::PersistenceTest {
protected:
    void TearDown() override {
        odb::FaultInjection::reset();
        PersistenceTest::TearDown();
    }

    static void storePlayers(const std::map<std::int64_t, std::string>& roles) {
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        std::vector<std::shared_ptr<RLM_Calciatori>> players;
        for (const auto& [id, role] : roles) {
            auto player = std::make_shared<RLM_Calciatori>();
            player->id = id;
            player->n = "Player " + std::to_string(id);
            player->r_f = "D";
            player->ruolo = role;
            players.push_back(player);
        }
        RealmManager::writeTransaction(*realm, [&](odb::Database& db) { return RealmManager::saveAll(db, players); });
    }

    static std::map<std::int64_t, std::string> storedRoles() {
        std::map<std::int64_t, std::string> roles;
        auto realm = RealmManager::shared().realm();
        EXPECT_TRUE(realm);
        if (!realm) return roles;
        for (const auto& player : realm->objects<RLM_Calciatori>()) {
            roles[player->id()] = player->ruolo();
            EXPECT_EQ(player->n(), "Player " + std::to_string(player->id())) << "only the role changes";
            EXPECT_EQ(player->r_f(), "D");
        }
        return roles;
    }
};

} // namespace

TEST_F(PlayersRolesTest, ClearsEveryOverrideAndLeavesTheRestAsItIs) {
    struct Case {
        const char* name;
        std::map<std::int64_t, std::string> before;
    };
    const Case cases[] = {
        {"no player stored", {}},
        {"no override stored", {{1, ""}, {2, ""}}},
        {"several overrides", {{1, "Dc"}, {2, ""}, {3, "M;C"}, {4, "Pc"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RealmManager::shared().deleteAll<RLM_Calciatori>();
        storePlayers(c.before);
        RealmManager::shared().clearPlayersRoles();
        auto after = storedRoles();
        ASSERT_EQ(after.size(), c.before.size());
        for (const auto& [id, role] : after) EXPECT_EQ(role, "") << "player " << id;
    }
    EXPECT_TRUE(crash->errors().empty());
}

TEST_F(PlayersRolesTest, AFailedCommitForOnePlayerDoesNotStopTheOthers) {
    storePlayers({{1, "Dc"}, {2, "Ds"}, {3, "E"}});
    odb::FaultInjection::failNextCommit();
    RealmManager::shared().clearPlayersRoles();

    auto after = storedRoles();
    ASSERT_EQ(after.size(), 3u);
    // The first player's commit failed and was rolled back; the others went on.
    EXPECT_EQ(after[1], "Dc");
    EXPECT_EQ(after[2], "");
    EXPECT_EQ(after[3], "");
    ASSERT_EQ(crash->errors().size(), 1u) << "the failure is recorded once";
    EXPECT_EQ(crash->errors()[0].domain(), odb::errorDomain);
    auto realm = RealmManager::shared().realm();
    EXPECT_FALSE(realm->isInWriteTransaction());

    // Nothing is left half-done: a second run clears the one that failed.
    RealmManager::shared().clearPlayersRoles();
    EXPECT_EQ(storedRoles()[1], "");
}

TEST_F(PlayersRolesTest, InsideAnOpenTransactionTheClearingJoinsIt) {
    storePlayers({{1, "Dc"}, {2, "Ds"}});
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm->beginWrite());
    RealmManager::shared().clearPlayersRoles();
    EXPECT_TRUE(realm->isInWriteTransaction()) << "the caller's transaction stays the caller's";
    ASSERT_TRUE(realm->commitWrite());
    EXPECT_EQ(storedRoles(), (std::map<std::int64_t, std::string>{{1, ""}, {2, ""}}));
}

TEST_F(PlayersRolesTest, ALoginStartsWithoutOverrides) {
    storePlayers({{7, "Por"}, {8, "W"}});
    ASSERT_TRUE(RLM_Login::replace(10, "mario", "tok", "sb"));
    EXPECT_EQ(storedRoles(), (std::map<std::int64_t, std::string>{{7, ""}, {8, ""}}));
}

TEST_F(PlayersRolesTest, WithoutADatabaseNothingHappens) {
    (void)RealmManager::shared();
    onOwnThread([&] {
        useFolderWithoutDatabase();
        RealmManager::shared().clearPlayersRoles();
        auto lines = crash->lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("Error: "), std::string::npos) << lines.back();
        EXPECT_TRUE(crash->errors().empty()) << "an opening failure is only logged";
    });
}
