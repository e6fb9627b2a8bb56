// Query helpers of the stored players, fantasy teams and clubs over a real
// database file: a team's roster players, the user's own team, the players
// of every visible team of the user, the login's team and division in a list,
// the clubs of a championship.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Core/Model/Competition/Championship.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/Players/PlayersTestSupport.hpp"

namespace drovo::test {
namespace {

class PlayerQueryHelpersTest : public PlayersTest {
protected:
    static std::set<std::int64_t> ids(const std::vector<std::shared_ptr<RLM_Calciatori>>& players) {
        std::set<std::int64_t> out;
        for (const auto& p : players) out.insert(p->id());
        return out;
    }
    static std::vector<std::int64_t> ids(const std::vector<std::shared_ptr<RLM_Fantasquadre>>& teams) {
        std::vector<std::int64_t> out;
        for (const auto& t : teams) out.push_back(t->id());
        return out;
    }
    static std::shared_ptr<RLM_Fantasquadre> team(std::int64_t id, const std::string& division) {
        auto t = std::make_shared<RLM_Fantasquadre>();
        t->id = id;
        t->divisione = division;
        return t;
    }
    void SetUp() override {
        PlayersTest::SetUp();
        storePlayers({{.id = 7, .name = "Sette"}, {.id = 9, .name = "Nove"}, {.id = 11, .name = "Undici"}});
    }
};

TEST_F(PlayerQueryHelpersTest, PlayersOfATeamAreItsStoredRosterPlayers) {
    storeTeam(5, "Alfa", "A", {7, 9, 404}); // 404 is not stored
    storeTeam(6, "Vuota", "A", {});
    EXPECT_EQ(ids(RLM_Calciatori::playersOfTeam(5)), (std::set<std::int64_t>{7, 9}));
    EXPECT_TRUE(RLM_Calciatori::playersOfTeam(6).empty()) << "empty roster";
    EXPECT_TRUE(RLM_Calciatori::playersOfTeam(77).empty()) << "no such team";
}

TEST_F(PlayerQueryHelpersTest, PlayersOfTheUserTeamFollowTheLogin) {
    storeTeam(5, "Alfa", "A", {7, 9});
    storeTeam(6, "Beta", "A", {11});
    setOwnTeam(6);
    EXPECT_EQ(ids(RLM_Calciatori::playersOfUserTeam()), (std::set<std::int64_t>{11}));
    setOwnTeam(77);
    EXPECT_TRUE(RLM_Calciatori::playersOfUserTeam().empty());
    RealmManager::shared().deleteAll<RLM_Login>();
    EXPECT_TRUE(RLM_Calciatori::playersOfUserTeam().empty()) << "no login";
}

TEST_F(PlayerQueryHelpersTest, OwnedPlayersAreThoseOfTheVisibleLeaguesTeams) {
    EXPECT_TRUE(RLM_Fantasquadre::ownedPlayerIdsOfUser().empty()) << "no user record";
    storeTeam(5, "Alfa", "A", {7});
    storeTeam(6, "Beta", "A", {9, 7}, 13);
    storeTeam(8, "Nascosta", "A", {11}, 14);
    auto user = std::make_shared<RLM_Utenti>();
    user->id = 3; // the fixture's login
    for (auto [league, teamId, visible] : {std::tuple{12, 5, true}, {13, 6, true}, {14, 8, false}, {15, 77, true}}) {
        auto entry = std::make_shared<RLM_Drovo>();
        entry->id = league;
        entry->id_squadra = teamId;
        entry->visibile = visible;
        user->drovo.append(entry);
    }
    RealmManager::shared().saveObject(user);
    EXPECT_EQ(RLM_Fantasquadre::ownedPlayerIdsOfUser(), (std::set<std::int64_t>{7, 9}))
        << "the hidden league's team and the missing team add nothing";
}

TEST_F(PlayerQueryHelpersTest, LoginTeamAndItsDivisionInAList) {
    auto login = RLM_Login::current();
    ASSERT_TRUE(login);
    const std::vector<std::shared_ptr<RLM_Fantasquadre>> teams{team(1, "A"), team(2, "B"), team(3, "A"), team(4, "B")};
    setOwnTeam(3);
    login = RLM_Login::current();
    ASSERT_TRUE(RLM_Fantasquadre::teamOfLogin(*login, teams));
    EXPECT_EQ(RLM_Fantasquadre::teamOfLogin(*login, teams)->id(), 3);
    EXPECT_EQ(ids(RLM_Fantasquadre::sameDivisionTeams(*login, teams)), (std::vector<std::int64_t>{1, 3}));
    setOwnTeam(99);
    login = RLM_Login::current();
    EXPECT_FALSE(RLM_Fantasquadre::teamOfLogin(*login, teams));
    EXPECT_TRUE(RLM_Fantasquadre::sameDivisionTeams(*login, teams).empty());
}

TEST_F(PlayerQueryHelpersTest, HeldPlayersOfTheUsersDivisionSkipOtherDivisions) {
    storeOptions(false, false);
    storeTeam(5, "Alfa", "A", {7});
    storeTeam(6, "Beta", "B", {9});
    storeTeam(8, "Gamma", "A", {11});
    setOwnTeam(8);
    EXPECT_EQ(RLM_Calciatori::notAvailablePlayerIds(false), (std::set<std::int64_t>{7, 11}));
}

TEST_F(PlayerQueryHelpersTest, ClubsOfAChampionshipMatchItsCode) {
    storeClub(1, "Roma", "ROM");
    storeClub(2, "Lazio", "LAZ");
    storeClub(3, "Bayern", "BAY", "GER");
    storeClub(4, "Strana", "STR", "ita");
    std::vector<std::string> italian;
    for (const auto& club : RLM_Squadre::teams(ChampionshipType::italian)) italian.push_back(club->sigla());
    std::sort(italian.begin(), italian.end());
    EXPECT_EQ(italian, (std::vector<std::string>{"LAZ", "ROM"}));
    ASSERT_EQ(RLM_Squadre::teams(ChampionshipType::german).size(), 1u);
    EXPECT_TRUE(RLM_Squadre::teams(ChampionshipType::spanish).empty());
}

} // namespace
} // namespace drovo::test
