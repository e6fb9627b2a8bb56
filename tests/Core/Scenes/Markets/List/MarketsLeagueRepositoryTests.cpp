// The league and user repositories over a real database file.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/MarketsTestSupport.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using MarketsLeagueRepositoryTest = MarketsStoreTest;

// Keeps the order of the players, so comparing the ids checks the filter and the sorting together.
std::vector<std::int64_t> marketsLeaguePlayerIds(const std::vector<MarketsPlayer>& players) {
    std::vector<std::int64_t> out;
    for (const auto& player : players) out.push_back(player.id);
    return out;
}

} // namespace

TEST_F(MarketsLeagueRepositoryTest, NothingStored) {
    DefaultMarketsLeagueRepository league;
    DefaultMarketsUserRepository user;
    // With nobody logged in and no teams, the division falls back to "A" while the team stays
    // empty.
    EXPECT_EQ(league.userDivision(), "A");
    EXPECT_FALSE(league.userTeam());
    EXPECT_EQ(league.leagueAlias(), "");
    EXPECT_TRUE(league.divisions().empty());
    EXPECT_FALSE(league.hasMultipleDivisions());
    EXPECT_FALSE(league.underLimit());
    EXPECT_FALSE(user.isAdmin());
    storePlayer(1, "Alfa", "P", 10);
    // With no team to own the player, the one stored counts as free.
    EXPECT_EQ(marketsLeaguePlayerIds(league.freePlayers()), (std::vector<std::int64_t>{1}));
}

TEST_F(MarketsLeagueRepositoryTest, TeamsDivisionsAndManagers) {
    storeTeam(1, "Bravo", "B", {"X", "Y"});
    storeTeam(2, "Alfa", "A");
    storeTeam(3, "Charlie", "B", {"", "Z"});
    // The apostrophe would end a quoted SQL string early, so this division is found only if its
    // name is handled as a value.
    storeTeam(4, "Delta", "B'x");
    // The last argument puts this team in another league. It is left out of the count, which is 4
    // and not 5, and out of division B, yet looking it up by id still finds it.
    storeTeam(9, "Other league", "B", {}, "", 99);
    logIn(1);
    DefaultMarketsLeagueRepository league;
    EXPECT_EQ(league.divisions(), (std::vector<std::string>{"A", "B", "B'x"}));
    EXPECT_TRUE(league.hasMultipleDivisions());
    EXPECT_EQ(league.teamsCount(), 4);
    auto teams = league.teams("B");
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].name, "Bravo");
    EXPECT_EQ(teams[0].managerName, "X & Y");
    EXPECT_EQ(teams[1].managerName, "Z") << "an empty first name adds nothing";
    EXPECT_EQ(teams[0].logoURL, "");
    auto quoted = league.teams("B'x");
    ASSERT_EQ(quoted.size(), 1u) << "the division is matched literally";
    EXPECT_EQ(quoted[0].id, 4);
    // The whole text is compared with the division's name and no team has it. Read as part of a
    // condition, it would match rows instead.
    EXPECT_TRUE(league.teams("B' OR '1'='1").empty());
    // Division B holds teams 1 and 3; the logged-in user's own team, 1, is left out.
    auto others = league.otherTeams("B");
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].id, 3);
    EXPECT_EQ(league.userDivision(), "B");
    ASSERT_TRUE(league.team(9)) << "a team of any league";
    EXPECT_EQ(league.leagueAlias(), "lega-alias");
}

TEST_F(MarketsLeagueRepositoryTest, OptionsAndFreePlayers) {
    storePlayer(1, "Portiere Uno", "P", 10);
    storePlayer(2, "Difensore", "D", 30);
    storePlayer(3, "Attaccante", "A", 50);
    storePlayer(4, "Ceduto", "C", 70, "", 1);
    storePlayer(5, "Centrocampista", "C", 20);
    storeTeam(1, "Mine", "A", {}, "1");
    storeTeam(2, "Rival", "A", {}, "2");
    storeTeam(3, "Far", "B", {}, "3");
    logIn(1);
    storeOptions(0, false);
    DefaultMarketsLeagueRepository league;
    // A stored 0 means no limit, so the result is an empty optional and not a limit of zero.
    EXPECT_FALSE(league.underLimit()) << "under_a 0";
    // The order follows the roles P, D, C, A, which puts 5 before 3. Player 4, stored with a final
    // 1, is left out.
    EXPECT_EQ(marketsLeaguePlayerIds(league.players()), (std::vector<std::int64_t>{1, 2, 5, 3}));
    // Asking for certain ids does not set the order: 3 and 1 come back as 1, 3. The unknown 77 is
    // skipped without an error.
    EXPECT_EQ(marketsLeaguePlayerIds(league.players({3, 1, 77})), (std::vector<std::int64_t>{1, 3}));
    // Player 3 is owned in division B, which does not make him taken in A.
    EXPECT_EQ(marketsLeaguePlayerIds(league.freePlayers()), (std::vector<std::int64_t>{5, 3}))
        << "owned in the user's division: 1 and 2";
    storeOptions(23, true, true);
    // The repository created before the options changed returns the new values, so it must not
    // keep the old ones.
    EXPECT_EQ(league.underLimit(), 23);
    EXPECT_TRUE(league.allowsSamePlayers());
    EXPECT_TRUE(league.hasHiddenRosters());
    // When the same player may be in several teams, the rival's ownership no longer counts: player
    // 2 is free again and just the user's own player 1 is missing.
    EXPECT_EQ(marketsLeaguePlayerIds(league.freePlayers()), (std::vector<std::int64_t>{2, 5, 3}));
}

TEST_F(MarketsLeagueRepositoryTest, OtherDivisionOnlyForAdministrators) {
    storeTeam(1, "Mine", "A");
    MarketsPlayItem market;
    market.division = "B";
    DefaultMarketsUserRepository user;

    logIn(1);
    EXPECT_FALSE(user.isAdmin());
    EXPECT_FALSE(user.isOtherDivision(market)) << "a member never";

    // The second argument, 0, makes the same user the main administrator. The existing repository
    // object has to notice the new login.
    logIn(1, 0);
    EXPECT_TRUE(user.isAdmin()) << "the main administrator";
    EXPECT_TRUE(user.isOtherDivision(market));
    // Even an administrator is not in another division when the market is in his own.
    market.division = "A";
    EXPECT_FALSE(user.isOtherDivision(market));
    EXPECT_EQ(user.teamId(), 1);
    EXPECT_EQ(user.userId(), userId);
}
