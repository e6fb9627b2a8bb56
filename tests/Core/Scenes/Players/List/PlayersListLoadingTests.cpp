// Loading the players list from a real database file: owners per division,
// the released players of each division, and the player record's values.
#include "Core/Scenes/Players/PlayersTestSupport.hpp"

#include "Core/Model/League/Team.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Persistence/Repositories/OptionsRealmRepository.hpp"
#include "Core/Scenes/Players/List/PlayersListUseCases.hpp"
#include "Core/Scenes/Players/Model/PlayerEvent.hpp"
#include "Core/Scenes/Shared/Players/PlayerRepository.hpp"

namespace drovo::test {
namespace {

// Makes a Team in memory, without the database, for the record tests at the end; fields other than
// the three given keep their defaults.
Team team(std::int64_t id, std::string name, std::string division) {
    Team t;
    t.id = id;
    t.name = std::move(name);
    t.division = std::move(division);
    return t;
}

// Fixture for the loading tests. A test stores its records first and then calls load, which runs
// the real use case over the database as it stands at that moment, so anything stored after the
// call is not in the result.
class PlayersListLoading : public PlayersTest {
protected:
    // Builds a new use case and four new repositories on each call, so nothing held in those
    // objects carries over between two loads of one test.
    static PlayersListData load(PlayersListType type) {
        PlayersListGetPlayersUseCase useCase(
            std::make_shared<PlayersListRelamRepository>(), std::make_shared<OptionsRealmRepository>(),
            std::make_shared<LeagueRealmRepository>(), std::make_shared<PlayerRealmRepository>());
        return useCase.execute(type);
    }
    // The pointer leads into the given vector and is null when the id is absent. It may be used no
    // longer than that vector lives.
    static const PlayersListPlayer* find(const std::vector<PlayersListPlayer>& players, std::int64_t id) {
        for (const auto& p : players)
            if (p.id == id) return &p;
        return nullptr;
    }
    static std::vector<std::int64_t> ids(const std::vector<PlayersListPlayer>& players) {
        std::vector<std::int64_t> out;
        for (const auto& p : players) out.push_back(p.id);
        return out;
    }
    // Player 7 in two teams of "A", 8 in "Gamma" of "B", 9 free, 10 ceded.
    void storeTwoDivisions() {
        storePlayers({{.id = 7, .name = "Sette"},
                      {.id = 8, .name = "Otto"},
                      {.id = 9, .name = "Nove"},
                      {.id = 10, .name = "Dieci", .ced = 1}});
        storeTeam(1, "Beta", "A", {7});
        // "Beta" has the lower id and is stored first, but "Alfa" comes first by name. Player 7 is
        // in both, so the expected owner shows that the name decides and not the id or the order
        // of storing.
        storeTeam(2, "Alfa", "A", {7, 10});
        storeTeam(3, "Gamma", "B", {8});
        // The last argument puts this team in league 99, while the tests run in league 12. It
        // lists player 9 in a division of the same name, "A", yet he must count as free.
        storeTeam(4, "Altra lega", "A", {9}, 99);
        storeLeague();
    }
};

TEST_F(PlayersListLoading, AllPlayersCarryTheFirstTeamByNameOfEachDivision) {
    storeTwoDivisions();
    // The flags are "same players" and "hidden rosters", in that order. Owners are expected on the
    // rows when both are off.
    storeOptions(false, false);
    const auto data = load(PlayersListType::all);
    EXPECT_TRUE(data.releasedPlayers.empty());
    EXPECT_EQ(ids(data.allPlayers).size(), 3u) << "the ceded player is not listed";
    EXPECT_FALSE(find(data.allPlayers, 10));
    const auto* seven = find(data.allPlayers, 7);
    ASSERT_TRUE(seven);
    // Exactly one entry for "A", although both Beta (id 1) and Alfa (id 2) hold player 7. The id
    // checked next must belong to the same team as the name.
    EXPECT_EQ(seven->fantaTeamName, (std::map<std::string, std::string>{{"A", "Alfa"}}));
    EXPECT_EQ(seven->fantaTeamId.at("A"), 2);
    EXPECT_EQ(find(data.allPlayers, 8)->fantaTeamName, (std::map<std::string, std::string>{{"B", "Gamma"}}));
    EXPECT_TRUE(find(data.allPlayers, 9)->fantaTeamName.empty()) << "another league's team owns nobody here";
}

TEST_F(PlayersListLoading, SharedPlayersOrHiddenRostersShowNoOwner) {
    // Each flag is turned on alone, so either one is enough to leave the owners out.
    for (auto [same, hidden] : {std::pair{true, false}, std::pair{false, true}}) {
        storeTwoDivisions();
        storeOptions(same, hidden);
        // The loop binds to a data member of the returned temporary, which keeps the whole result
        // alive until the loop ends.
        for (const auto& player : load(PlayersListType::all).allPlayers)
            EXPECT_TRUE(player.fantaTeamName.empty() && player.fantaTeamId.empty())
                << player.name << " same " << same << " hidden " << hidden;
    }
}

TEST_F(PlayersListLoading, ReleasedPlayersArePerDivision) {
    storeTwoDivisions();
    const auto data = load(PlayersListType::released);
    EXPECT_TRUE(data.allPlayers.empty());
    ASSERT_EQ(data.releasedPlayers.size(), 2u);
    // Sorted by id because the order of the released list is not what this test checks. A missing
    // division makes at() throw and fails the test.
    auto released = [&](const std::string& division) {
        auto list = ids(data.releasedPlayers.at(division));
        std::sort(list.begin(), list.end());
        return list;
    };
    // Player 8 belongs to a team of "B" only, so he is free in "A", and 7 is free in "B" the other
    // way round. 9 is free in both. 10 is missing even from "B", where no team holds him, because
    // he is ceded.
    EXPECT_EQ(released("A"), (std::vector<std::int64_t>{8, 9}));
    EXPECT_EQ(released("B"), (std::vector<std::int64_t>{7, 9}));
    for (const auto& [division, players] : data.releasedPlayers)
        for (const auto& player : players) EXPECT_TRUE(player.fantaTeamName.empty());
}

// An apostrophe can end a quoted text early where a name is put into a query, so both kinds of
// load are run with such a division.
TEST_F(PlayersListLoading, ADivisionWithAnApostropheFindsItsTeams) {
    storePlayers({{.id = 7, .name = "Sette"}, {.id = 8, .name = "Otto"}});
    storeTeam(1, "Alfa", "Serie d'Oro", {7});
    storeLeague();
    const auto all = load(PlayersListType::all);
    EXPECT_EQ(find(all.allPlayers, 7)->fantaTeamName.at("Serie d'Oro"), "Alfa");
    EXPECT_EQ(ids(load(PlayersListType::released).releasedPlayers.at("Serie d'Oro")), (std::vector<std::int64_t>{8}));
}

TEST_F(PlayersListLoading, NoLeagueRecordMeansTheSingleDivisionA) {
    storePlayers({{.id = 7, .name = "Sette"}, {.id = 8, .name = "Otto"}});
    storeTeam(1, "Alfa", "A", {7});
    storeTeam(2, "Beta", "B", {8});
    storeLeague();
    // The context stays on league 12 while its profile is gone.
    RealmManager::shared().deleteAll<RLM_Lega>();
    // Guards the setup: the league in use must still be 12 after the delete, or the loads below
    // would run without a current league instead of without its record.
    ASSERT_EQ(LeagueInfo::shared().leagueIdentifier(), 12);
    const auto released = load(PlayersListType::released).releasedPlayers;
    // A team in "B" is stored, but without the league record "B" gets no list. Player 8, held only
    // in "B", is therefore released in "A".
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(ids(released.at("A")), (std::vector<std::int64_t>{8}));
    EXPECT_EQ(find(load(PlayersListType::all).allPlayers, 7)->fantaTeamName.at("A"), "Alfa");
}

TEST_F(PlayersListLoading, PlayerValuesFollowTheLeaguesRoleSystem) {
    storePlayers({{.id = 7,
                   .name = "Sette",
                   .classicRoles = "D;C",
                   .velandraRoles = "Dc;Xx;E",
                   .quotation = 11,
                   .velandraQuotation = 22,
                   .xev = 300},
                  {.id = 8, .name = "Otto", .xev = 1}});
    // The third argument is the budget that the XEV values are scaled to: 300 becomes 150 here,
    // while 1 would fall below one and is held at 1.
    storeOptions(false, false, 500);
    storeLeague(true);
    auto players = PlayerRealmRepository().getPlayers();
    ASSERT_EQ(players.size(), 2u);
    // Picks the two players by id, so the test does not depend on the order in which getPlayers
    // returns them.
    const auto& seven = players[0].id == 7 ? players[0] : players[1];
    const auto& eight = players[0].id == 7 ? players[1] : players[0];
    EXPECT_EQ(seven.currentQuotation, 22) << "Velandra quotations come from ca_ma";
    EXPECT_EQ(seven.xevQuotation, 150) << "scaled to a budget of 500";
    EXPECT_EQ(seven.velandraRoles, (std::vector<PlayerRole>{PlayerRole::Dc, PlayerRole::E})) << "unknown codes skipped";
    EXPECT_EQ(seven.classicRoles, (std::vector<PlayerRole>{PlayerRole::D, PlayerRole::C}));
    EXPECT_EQ(seven.fullName, "Sette Full");
    EXPECT_EQ(eight.xevQuotation, 1) << "an XEV value below 2 becomes 1";
    EXPECT_EQ(PlayerRealmRepository().player(7)->name, "Sette");
    EXPECT_FALSE(PlayerRealmRepository().player(70));
}

TEST_F(PlayersListLoading, ClassicLeaguesReadTheClassicQuotation) {
    storePlayers({{.id = 7, .name = "Sette", .quotation = 11, .velandraQuotation = 22}});
    storeLeague(false);
    EXPECT_EQ(PlayerRealmRepository().getPlayers().at(0).currentQuotation, 11);
}

// Uno and Due are both in "A" and the one given last stays. Loading expects the first team by name
// instead, so code that builds rows from teams has to mind the order it passes them in.
TEST(PlayersListRecords, OwnersAreRecordedPerDivisionTheLaterWinning) {
    Player player;
    player.id = 3;
    player.name = "Tre";
    player.fullName = "not carried";
    Team first = team(1, "Uno", "A");
    Team second = team(2, "Due", "A");
    Team other = team(5, "Cinque", "B");
    PlayersListPlayer row(player, {first, second, other});
    EXPECT_EQ(row.fantaTeamName, (std::map<std::string, std::string>{{"A", "Due"}, {"B", "Cinque"}}));
    EXPECT_EQ(row.fantaTeamId.at("A"), 2);
    EXPECT_TRUE(PlayersListPlayer(player, {}).fantaTeamId.empty());
    // The second row is built separately from the same values, so the hash must depend on content
    // and not on the object's address.
    EXPECT_EQ(std::hash<PlayersListPlayer>{}(row),
              std::hash<PlayersListPlayer>{}(PlayersListPlayer(player, {first, second, other})));
}

// Positions 0 to 14 are valid. The values just outside, 15 and -1, must give an empty result
// rather than the nearest event.
TEST(PlayersListRecords, PlayerEventsAreTheFifteenCountPositions) {
    EXPECT_EQ(playerEventFromRaw(0), PlayerEvent::warned);
    EXPECT_EQ(playerEventFromRaw(14), PlayerEvent::goldAssist);
    EXPECT_EQ(playerEventFromRaw(7), PlayerEvent::ownGoal);
    EXPECT_FALSE(playerEventFromRaw(15));
    EXPECT_FALSE(playerEventFromRaw(-1));
}

} // namespace
} // namespace drovo::test
