// The team repository over a real database file: the user's team and a team
// by identifier as `Team` values, read afresh at each call.
#include <gtest/gtest.h>

#include "Core/Persistence/Repositories/TeamRealmRepository.hpp"
#include "Core/Scenes/Teams/TeamsTestSupport.hpp"

namespace drovo::test {
namespace {

class TeamRealmRepositoryTest : public TeamsTest {};

TEST_F(TeamRealmRepositoryTest, BuildsTheTeamFromTheStoredRecord) {
    auto team = makeTeam(7, "Aquile", {{11, "Mario", 0}, {12, "Luigi", 1}}, "B");
    team->logo = "7.png";
    team->maglia = "m7.png";
    // Both shirts are set, and shirtURL below is built from this one, so the sponsored shirt goes
    // before the plain one, which serves when there is no other (team 8 in the next test).
    team->maglia_sponsor = "ms7.png";
    auto meta = std::make_shared<RLM_Fantasquadre_Meta>();
    meta->sponsor_id = 44;
    team->maglia_meta = meta;
    save(team);
    auto found = TeamRealmRepository().team(7);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, 7);
    EXPECT_EQ(found->name, "Aquile");
    EXPECT_EQ(found->sponsorId, 44);
    EXPECT_EQ(found->shirtURL, "https://img.example/shirts/ms7.png");
    EXPECT_EQ(found->logoURL, "https://img.example/logos/7.png");
    EXPECT_EQ(found->coachesId, (std::vector<std::int64_t>{11, 12}));
    EXPECT_EQ(found->division, "B");
}

TEST_F(TeamRealmRepositoryTest, MissingPartsGiveTheirEmptyValues) {
    auto bare = makeTeam(8, "Nude");
    bare->maglia = "m8.png";
    save(bare);
    // Has neither logo nor shirt: a missing logo gives an empty address, a missing shirt the
    // shirts folder with no file name after it.
    save(makeTeam(9, "Nothing"));
    auto eight = TeamRealmRepository().team(8);
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight->sponsorId, 0) << "no shirt description";
    EXPECT_EQ(eight->logoURL, "") << "not the bare logo host";
    EXPECT_EQ(eight->shirtURL, "https://img.example/shirts/m8.png");
    EXPECT_EQ(TeamRealmRepository().team(9)->shirtURL, "https://img.example/shirts/");
    EXPECT_FALSE(TeamRealmRepository().team(10));
}

TEST_F(TeamRealmRepositoryTest, CurrentTeamNeedsTheLoginAndItsStoredTeam) {
    TeamRealmRepository repository;
    save(makeTeam(7, "Aquile"));
    // Team 7 is stored already, so the empty result comes from the login and not from a missing
    // record.
    EXPECT_FALSE(repository.currentTeam()) << "the login names team 0";
    setOwnTeam(7);
    auto current = repository.currentTeam();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->name, "Aquile");

    // Every call reads again.
    auto realm = RealmManager::shared().realm();
    // Changes the stored record without telling the repository; the same repository object then
    // has to give the new name, which a team kept from the earlier call would not.
    RealmManager::updateFields(*realm, [&] { RLM_Fantasquadre::find(7, realm)->nome = "Aquile Nere"; });
    EXPECT_EQ(repository.currentTeam()->name, "Aquile Nere");

    setOwnTeam(99);
    EXPECT_FALSE(repository.currentTeam()) << "no stored team 99";
    // The login goes and team 7 stays, which parts the two reads: currentTeam depends on the
    // login, team(7) does not.
    RealmManager::shared().deleteAll<RLM_Login>();
    EXPECT_FALSE(repository.currentTeam()) << "no login";
    EXPECT_TRUE(repository.team(7)) << "by identifier the login does not matter";
}

} // namespace
} // namespace drovo::test
