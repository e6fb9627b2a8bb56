// The line-ups tab's rows: listed players by club and order, grades, the
// substitution rows, the fantasy flags, and what a tap opens.
#include <gtest/gtest.h>

#include <vector>

#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsCellViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailViewModel.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieATestSupport.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo::test {
namespace {

using E = LiveSerieAPlayerEventType;

// By default a player is listed, with grade 6 and no events. Minutes are matched to events by
// index and may be left out, which the substitution test uses for an exit without a minute.
LiveSerieAPlayer lineupPlayer(std::int64_t id, std::int64_t club, std::int64_t order, double grade = 6,
                              std::vector<E> events = {}, std::vector<std::int64_t> minutes = {}) {
    LiveSerieAPlayer p;
    p.id = id;
    p.teamId = club;
    p.order = order;
    p.grade = grade;
    p.name = "P" + std::to_string(id);
    p.role = PlayerRole::C;
    p.eventsArray = std::move(events);
    p.eventsMinutes = std::move(minutes);
    return p;
}

class LiveLineups : public LiveSerieATest {
protected:
    static LiveSerieAModel match() {
        LiveSerieAModel m;
        m.homeTeamId = 1;
        m.awayTeamId = 2;
        return m;
    }
    // Calls the row builder directly, without relays or a view model, so these tests check plain
    // input against plain output. The first fantasy set is the home team's, the second the away
    // team's.
    static std::vector<LiveSerieADetailLineupsCellViewModel> rows(const std::vector<LiveSerieAPlayer>& players,
                                                                  const LiveSerieAFantaTeamsPlayers& fantasy = {}) {
        return LiveSerieADetailLineupsViewModel::makeRows(match(), players, fantasy, 0, 0);
    }
};

TEST_F(LiveLineups, FourteenAndTwelveListedPlayersWithTheirSubstitutions) {
    std::vector<LiveSerieAPlayer> players;
    for (int i = 0; i < 15; ++i) players.push_back(lineupPlayer(100 + i, 1, i, i == 14 ? 56 : 6)); // the 15th has no grade
    for (int i = 0; i < 12; ++i) players.push_back(lineupPlayer(200 + i, 2, i));
    // Club 3 is neither side of the match, so this player must add no row, though his order of 0
    // would put him at the top.
    players.push_back(lineupPlayer(300, 3, 0)); // another club's
    // Home 3 leaves at 60 for home 12; away 3 leaves too, at 61; away 5 leaves with no minute in "min".
    players[3].eventsArray = {E::yellowCard, E::substituted};
    players[3].eventsMinutes = {20, 60};
    players[12].eventsArray = {E::substitute, E::cleanSheet};
    players[12].eventsMinutes = {60, 90};
    // Fifteen home players come first in the list, the ungraded one included, so away position n
    // is players[15 + n].
    players[15 + 3].eventsArray = {E::substituted};
    players[15 + 3].eventsMinutes = {61};
    players[15 + 5].eventsArray = {E::substituted};
    auto list = rows(players);
    int playerRows = 0;
    std::vector<std::size_t> substitutions;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // An added row without a minute is neither counted as a substitution row nor as a player
        // row, since both its names are empty. That is why 14 player rows and one substitution
        // make 16 rows in all.
        if (list[i].isSubstitutionRow()) substitutions.push_back(i);
        else if (!list[i].homePlayerName.empty() || !list[i].awayPlayerName.empty()) ++playerRows;
    }
    EXPECT_EQ(playerRows, 14);
    EXPECT_EQ(list.size(), 16u) << "14 player rows and one row after positions 3 and 5";
    ASSERT_EQ(substitutions, (std::vector<std::size_t>{4}));
    // Both players of position 3 in one substitution row.
    EXPECT_EQ(list[4].homeSubsitution, 60);
    EXPECT_EQ(list[4].awaySubstitution, 61);
    // Home 3 above took part in a change and home 4 below did not, hence true then false.
    EXPECT_EQ(list[4].substitutionHomeBackground, (std::pair<bool, bool>{true, false}));
    EXPECT_EQ(list[4].homePlayerName, "");
    // Position 5's away player left without a minute: the row is added with none.
    EXPECT_FALSE(list[7].homeSubsitution);
    EXPECT_FALSE(list[7].awaySubstitution);
    EXPECT_EQ(list[7].homePlayerName, "");
    EXPECT_EQ(list[7].substitutionAwayBackground, (std::pair<bool, bool>{true, false}));
    // The last two rows have an empty away half.
    EXPECT_EQ(list.back().homePlayerName, "P113");
    EXPECT_EQ(list.back().awayPlayerName, "");
    // An empty half carries id 0, along with the empty name.
    EXPECT_EQ(list.back().awayPlayerId, 0);
    // Listed events only, in order.
    EXPECT_EQ(list[3].homePlayerEvents, (std::vector<E>{E::yellowCard, E::substituted}));
    EXPECT_TRUE(list[3].homeSubstitutionBackground);
    // Searched by id because the two added rows move position 12 to index 14. His clean sheet is
    // not an event the row lists, so only the entry remains.
    const auto incoming = std::find_if(list.begin(), list.end(), [](const auto& r) { return r.homePlayerdId == 112; });
    ASSERT_NE(incoming, list.end());
    EXPECT_EQ(incoming->homePlayerEvents, (std::vector<E>{E::substitute}));
}

TEST_F(LiveLineups, GradesOrderAndFantasyFlags) {
    // Orders 2, 1, 1 and 0 are fed unsorted. The player of order 0 has grade 56 and is dropped, so
    // the rows run 2, 3, 1 by id.
    auto list = rows({lineupPlayer(1, 1, 2, 7), lineupPlayer(2, 1, 1, 6.5), lineupPlayer(3, 1, 1, 55), lineupPlayer(4, 1, 0, 56)},
                     {{1}, {1, 3}});
    ASSERT_EQ(list.size(), 3u);
    // Order ascending, equal orders in feed order; 56 drops the player.
    EXPECT_EQ(list[0].homePlayerdId, 2);
    EXPECT_EQ(list[0].homePlayerVote, "6.5");
    EXPECT_EQ(list[1].homePlayerdId, 3);
    EXPECT_EQ(list[1].homePlayerVote, "SV");
    EXPECT_EQ(list[2].homePlayerVote, "7");
    // Player 1 is in both sets and gets both flags; a player may be fielded by the two fantasy
    // teams at once.
    EXPECT_TRUE(list[2].isHomePlayerInFantaHomeTeam && list[2].isHomePlayerInFantaAwayTeam);
    EXPECT_FALSE(list[1].isHomePlayerInFantaHomeTeam);
    EXPECT_TRUE(list[1].isHomePlayerInFantaAwayTeam);
    EXPECT_EQ(list[0].homePlayerRolesStackViewModel.firstCircleViewViewModel.text, "C");
    EXPECT_FALSE(list[0].fantaHomeTeamLogoURL);
}

TEST_F(LiveLineups, RowsFollowTheFantasySetsAndATapOpensAStoredPlayerOnly) {
    storePlayer(1, "C", "Stored One");
    rx::BehaviorRelay<std::vector<LiveSerieAPlayer>> live{{lineupPlayer(1, 1, 0), lineupPlayer(2, 2, 0)}};
    rx::BehaviorRelay<LiveSerieAFantaTeamsPlayers> fantasy{LiveSerieAFantaTeamsPlayers{}};
    LiveSerieADetailLineupsViewModel model(match(), live.asObservable(), fantasy, 0, 0);
    std::vector<std::vector<LiveSerieADetailLineupsCellViewModel>> seen;
    auto subscription = model.playersCellModels().subscribe([&](const auto& list) { seen.push_back(list); });
    // Subscribing alone gives the first list, as both relays already hold a value. The size is
    // asserted, not just expected, because seen is indexed below.
    ASSERT_EQ(seen.size(), 1u);
    // Only the fantasy sets change here, yet the rows are built again. Player 2 is of club 2, so
    // the flag appears on the away half.
    fantasy.accept({{2}, {}});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[1][0].isAwayPlayerInFantaHomeTeam);

    std::vector<std::int64_t> opened;
    auto shown = model.showPlayer().asObservable().subscribe(
        [&](const std::shared_ptr<RLM_Calciatori>& player) { opened.push_back(player->id()); });
    // The second part of the selection picks the half: true is home, false is away. Row 0 holds
    // stored player 1 at home and player 2, who is not stored, away.
    model.playerSelected().accept({ui::IndexPath{0, 0}, true});  // stored
    model.playerSelected().accept({ui::IndexPath{0, 0}, false}); // not stored
    // A row past the end must be ignored; the list has one row, at index 0.
    model.playerSelected().accept({ui::IndexPath{0, 5}, true});  // no such row
    EXPECT_EQ(opened, (std::vector<std::int64_t>{1}));
    // Both callbacks write to local vectors by reference, so they are detached before those
    // vectors go out of scope.
    shown.dispose();
    subscription.dispose();
}

} // namespace
} // namespace drovo::test
