/*
 * Checks the life of the single stored login: created by replace, given a league, refreshed with
 * new user data, deleted at logout, and refused when no database can be opened. The static
 * RLM_Login calls open the database themselves, so what they write is read back through a handle
 * the test takes. Changes made directly to a stored login run inside RealmManager::updateFields.
 */
#include <gtest/gtest.h>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "PersistenceFixture.hpp"

using namespace drovo;

namespace {
class LoginTest : public drovo::test::PersistenceTest {
protected:
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so cannot
    // stand in a function that returns one.
    odb::Database realm() {
        auto handle = RealmManager::shared().realm();
        EXPECT_TRUE(handle);
        return *handle;
    }
};
} // namespace

// The second login must replace the first and not join it, and the league fields start from zero,
// false or empty text.
TEST_F(LoginTest, LoginLeavesExactlyOneRecordWithDefaultLeagueFields) {
    EXPECT_EQ(RLM_Login::current(), nullptr);
    ASSERT_TRUE(RLM_Login::replace(10, "first", "tok-1", "sb-1"));
    ASSERT_TRUE(RLM_Login::replace(20, "second", "tok-2", "sb-2"));

    auto db = realm();
    ASSERT_EQ(db.objects<RLM_Login>().size(), 1u);
    auto login = RLM_Login::current(db);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->id(), 20);
    EXPECT_EQ(login->username(), "second");
    EXPECT_EQ(login->usertoken(), "tok-2");
    EXPECT_EQ(login->sendbirdToken(), "sb-2");
    EXPECT_EQ(login->id_lega(), 0);
    EXPECT_EQ(login->legatoken(), "");
    EXPECT_EQ(login->tokenJWT(), "");
    EXPECT_EQ(login->tipo_lega(), 0);
    EXPECT_EQ(login->id_competizione(), 0);
    EXPECT_FALSE(login->is_admin());
    EXPECT_FALSE(login->is_superadmin());
    EXPECT_EQ(login->ordine_comp(), "");
    EXPECT_EQ(login->id_squadra(), 0);
}

TEST_F(LoginTest, ChoosingALeagueSetsTheLeagueFieldsOnly) {
    ASSERT_TRUE(RLM_Login::replace(10, "mario", "tok", "sb"));
    auto db = realm();
    auto login = RLM_Login::current(db);
    RLM_Login::LeagueSelection league;
    league.id = 77;
    league.token = "league-token";
    league.jwt = "jwt";
    league.id_squadra = 5;
    league.ordine_comp = "3;1;2";
    league.competitionId = 3;
    RealmManager::updateFields(db, [&] { login->setCurrentLeague(league); });

    auto stored = RLM_Login::current(db);
    EXPECT_EQ(stored->id_lega(), 77);
    // The selection names no type, so the result is 1, not the 0 of a fresh login. Once tipo is
    // given, as below, that value is stored.
    EXPECT_EQ(stored->tipo_lega(), 1) << "no league profile stored";
    EXPECT_FALSE(stored->is_admin());
    EXPECT_FALSE(stored->is_superadmin());
    EXPECT_EQ(stored->legatoken(), "league-token");
    EXPECT_EQ(stored->tokenJWT(), "jwt");
    EXPECT_EQ(stored->id_squadra(), 5);
    EXPECT_EQ(stored->ordine_comp(), "3;1;2");
    EXPECT_EQ(stored->id_competizione(), 3);
    EXPECT_EQ(stored->id(), 10);
    EXPECT_EQ(stored->usertoken(), "tok");

    league.tipo = 2;
    league.isAdmin = true;
    RealmManager::updateFields(db, [&] { stored->setCurrentLeague(league); });
    EXPECT_EQ(RLM_Login::current(db)->tipo_lega(), 2);
    EXPECT_TRUE(RLM_Login::current(db)->is_admin());
}

// Having no login to update is no failure: the call returns true and stores nothing.
TEST_F(LoginTest, ProfileRefreshUpdatesUserFieldsAndCreatesNothingWithoutALogin) {
    EXPECT_TRUE(RLM_Login::updateUser("ghost", "t", "s"));
    EXPECT_TRUE(realm().objects<RLM_Login>().empty());

    ASSERT_TRUE(RLM_Login::replace(10, "mario", "tok", "sb"));
    auto db = realm();
    RLM_Login::LeagueSelection league;
    league.id = 4;
    // League 4 is chosen first so that the refresh can be seen to leave it alone.
    RealmManager::updateFields(db, [&] { RLM_Login::current(db)->setCurrentLeague(league); });
    EXPECT_TRUE(RLM_Login::updateUser("mario2", "tok2", "sb2"));
    auto login = RLM_Login::current(db);
    EXPECT_EQ(login->username(), "mario2");
    EXPECT_EQ(login->usertoken(), "tok2");
    EXPECT_EQ(login->sendbirdToken(), "sb2");
    EXPECT_EQ(login->id(), 10);
    EXPECT_EQ(login->id_lega(), 4);
}

TEST_F(LoginTest, LogoutDeletesEveryLogin) {
    ASSERT_TRUE(RLM_Login::replace(10, "mario", "tok", "sb"));
    RealmManager::shared().deleteAll<RLM_Login>();
    EXPECT_TRUE(realm().objects<RLM_Login>().empty());
    EXPECT_EQ(RLM_Login::current(), nullptr);
}

TEST_F(LoginTest, WithoutADatabaseWritersReportFalse) {
    (void)RealmManager::shared();
    // The manager already exists by now. Only the opening on this new thread meets the unusable
    // folder.
    onOwnThread([&] {
        useFolderWithoutDatabase();
        EXPECT_FALSE(RLM_Login::replace(1, "a", "b", "c"));
        EXPECT_FALSE(RLM_Login::updateUser("a", "b", "c"));
        EXPECT_EQ(RLM_Login::current(), nullptr);
    });
}
