// Favourite matches in a real database file: each user's own, one record per
// match and battle-royale team, the sheet's stars following at once, and the
// deep league reset.
#include <gtest/gtest.h>

#include "MatchDetailSelectionTestSupport.hpp"

namespace drovo::test {
namespace {

// The store is told nothing about users in add, remove or favourite: it works for whichever id
// `users->id` holds at that moment, and the tests switch it to act as another person. Listing by
// day is the exception and names its user, so a test can look at one user's stars while another is
// current.
class MatchDetailSelectionFavouritesTest : public MatchDetailSelectionTest {
protected:
    // The key and the battle-royale team are the parts a caller chooses. Day 20 is fixed because
    // dayList() asks for that day, and the sides stay 11 and 12 whatever `team` says.
    static MatchDetailSelectionMatchModel model(const std::string& pk, std::optional<std::int64_t> team = std::nullopt) {
        MatchDetailSelectionMatchModel m;
        m.primaryIdentifier = pk;
        m.matchId = 5;
        m.championshipDay = 20;
        m.leagueId = 12;
        m.leagueName = "Lega Alfa";
        m.competitionId = 7;
        m.competitionName = "Coppa";
        m.homeTeam = Team{11, "A", 0, "", "a.png", {}, ""};
        m.awayTeam = Team{12, "B", 0, "", "b.png", {}, ""};
        m.battleRoyaleTeamId = team;
        return m;
    }
    // Each record becomes its key, with the team appended when there is one: "m1" for a plain
    // match, "b1/11" for team 11 of b1. Two stars on one pairing therefore stay distinguishable.
    std::vector<std::string> dayList(std::int64_t user) const {
        std::vector<std::string> out;
        for (const auto& f : favourites->favourites(20, user))
            out.push_back(f.primaryKey + (f.battleRoyaleTeamId ? "/" + std::to_string(*f.battleRoyaleTeamId) : ""));
        return out;
    }
};

TEST_F(MatchDetailSelectionFavouritesTest, EachUserSeesAndRemovesOnlyHisOwn) {
    users->id = 1;
    favourites->add(model("m1"));
    users->id = 2;
    EXPECT_FALSE(favourites->isFavourite("m1")) << "user 1's star is not user 2's";
    favourites->add(model("m1"));
    favourites->add(model("m1"));
    EXPECT_EQ(dayList(2), std::vector<std::string>{"m1"}) << "the same star again replaces it";
    EXPECT_EQ(dayList(1), std::vector<std::string>{"m1"});
    // No user is passed, so this acts for user 2, set above.
    favourites->remove("m1", std::nullopt);
    EXPECT_TRUE(dayList(2).empty());
    EXPECT_EQ(dayList(1), std::vector<std::string>{"m1"}) << "user 2's removal leaves user 1's";
    users->id = 1;
    // The record was written while user 1 was current, so he must be current again to read it
    // back. The names and logo come from the record itself; no team or league was stored in this
    // test.
    auto stored = favourites->favourite("m1", std::nullopt);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->homeTeamName, "A");
    EXPECT_EQ(stored->awayTeamLogoURL, "b.png");
    EXPECT_EQ(stored->leagueName, "Lega Alfa");
    EXPECT_EQ(stored->homeTeamState, MatchTeamState::normal);
}

TEST_F(MatchDetailSelectionFavouritesTest, BattleRoyaleTeamsOfOnePairingAreSeparateFavourites) {
    // No user is set here, so the stars go to the id the fixture starts with, which the lists
    // below expect to be 3.
    favourites->add(model("b1", 11));
    favourites->add(model("b1", 12));
    EXPECT_EQ(dayList(3), (std::vector<std::string>{"b1/11", "b1/12"})) << "starring B keeps A's";
    // The stars were made with competition 7, yet 99 still matches. The next call has the right
    // competition but day 21 instead of 20, and that is enough to miss.
    EXPECT_TRUE(favourites->isFavourite(12, 99, 12, 20)) << "the competition is not compared";
    EXPECT_FALSE(favourites->isFavourite(12, 7, 12, 21));
    EXPECT_FALSE(favourites->isFavourite("b1")) << "the pairing itself is not starred";
    // An empty team is a value of its own, not a wildcard: it would match only a record stored
    // without a team.
    favourites->remove("b1", std::nullopt);
    EXPECT_EQ(dayList(3).size(), 2u) << "without the team nothing goes";
    favourites->remove("b1", 11);
    EXPECT_EQ(dayList(3), std::vector<std::string>{"b1/12"});
}

TEST_F(MatchDetailSelectionFavouritesTest, StoredSidesComeBackByTheirIdentifiers) {
    auto sides = model("m9");
    // The state is worked out from what was stored as the side's identifier: no team reads back as
    // absent, -2 as ghost, -1 as resting, and an ordinary one such as 11 as normal.
    sides.homeTeam.reset();
    sides.awayTeam = Team{-2, "", 0, "", "", {}, ""};
    favourites->add(sides);
    auto stored = favourites->favourite("m9", std::nullopt);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->homeTeamState, MatchTeamState::absent);
    EXPECT_EQ(stored->awayTeamState, MatchTeamState::ghost);
    EXPECT_EQ(matchDetailSelectionTeamState(-1), MatchTeamState::resting);
}

TEST_F(MatchDetailSelectionFavouritesTest, ANewStarShowsAtOnceAndTheDeepResetDeletesThem) {
    storeScene();
    storeLeague(12, "Lega Alfa");
    storeTeam(1, "Uno");
    storeTeam(2, "Due");
    // The deadline has to be past and the scene live, otherwise there is no favourites section and
    // front() would be the league's.
    setDeadline(-60);
    open(sceneModel("m2", 7, true));
    auto favouriteRows = [&] {
        std::vector<std::string> out;
        // An empty favourites section still holds one item, the placeholder row, which has no
        // match. Skipping it makes "no favourites" an empty list.
        for (const auto& item : latestSections().front().items)
            if (item.match) out.push_back(item.match->matchIdentifier.matchPK);
        return out;
    };
    EXPECT_TRUE(favouriteRows().empty());
    viewModel->actionsRelay().accept(MatchDetailSelectionActions::addToFavourites({"m1", std::nullopt}));
    // The sections are rebuilt by queued work, so the queue must be drained before they are read.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(favouriteRows(), std::vector<std::string>{"m1"});
    const auto& matches = latestSections().back().items;
    auto starred =
        std::find_if(matches.begin(), matches.end(), [](const auto& i) { return i.match->matchIdentifier.matchPK == "m1"; });
    ASSERT_NE(starred, matches.end());
    EXPECT_EQ(starred->match->favouriteIconName, "match_detail_selection_favourite_icon");
    EXPECT_EQ(latestSections().front().items[0].match->leaugeInfo, "Lega Alfa - Competition 7");

    viewModel->actionsRelay().accept(MatchDetailSelectionActions::removeFavourite({"m1", std::nullopt}));
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(favouriteRows().empty());

    // m1 has just been unstarred, so the reset needs a new record to delete. This one goes
    // straight into the store, without an action.
    favourites->add(model("m3"));
    LeagueInfo::shared().reset(true);
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(favourites->favourite("m3", std::nullopt));
}

} // namespace
} // namespace drovo::test
