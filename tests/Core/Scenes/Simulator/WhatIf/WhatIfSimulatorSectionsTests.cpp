// The what-if lists by team size: eleven starter rows whatever the lists, a
// bench only past eleven, placeholders where one side runs out, and a
// one-team match that ignores the away list in the results but counts it for
// the edit bench.
#include <gtest/gtest.h>

#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorEditRepository.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorPlayersCellViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSections.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorUseCases.hpp"

namespace drovo::test {
namespace {

using State = MatchDetailSimulatorPlayersCellViewModel::PlayerState;
using Kind = MatchDetailSimulatorSectionType::Kind;

// Player ids run on from firstPlayer, so an id tells the place in the list: with a start of 100,
// the player at index 12 is 112. Each has an ordinary grade of 6 and has played.
ProjectionsInfoResultTeam team(std::int64_t id, int players, std::int64_t firstPlayer) {
    ProjectionsInfoResultTeam out;
    out.id = id;
    for (int i = 0; i < players; ++i) {
        ProjectionsInfoResultPlayer player;
        player.id = firstPlayer + i;
        player.rank = 6;
        player.played = true;
        out.players.push_back(player);
    }
    return out;
}

// The editor's counterpart of team(), numbered in the same way so that both kinds of section can
// be checked against the same ids.
std::vector<ProjectionsInfoPlayer> editPlayers(int count, std::int64_t firstPlayer) {
    std::vector<ProjectionsInfoPlayer> out;
    for (int i = 0; i < count; ++i) out.push_back({ProjectionsInfoPlayerState::enabled(6), "P", firstPlayer + i, {}, 6, 0});
    return out;
}

class WhatIfSectionsTest : public MatchDetailTest {
protected:
    // An away value of nullopt leaves the second team out of the response altogether, which is not
    // the same as a team with zero players. Home ids start at 100 and away ids at 200, so a player
    // on the wrong side would show.
    std::vector<MatchDetailSimulatorSection> results(int home, std::optional<int> away, bool oneTeam) const {
        MatchDetailStaticModel model;
        model.isOneTeamMatch = oneTeam;
        ProjectionsInfoResult response;
        response.teams.push_back(team(1, home, 100));
        if (away) response.teams.push_back(team(2, *away, 200));
        return MatchDetailSimulatorGetSectionsUseCase(nullptr).execute(model, response, actions);
    }
    // The repository takes both lists in every case, so here an away side can be empty but not
    // missing. Whether the away list is shown is left to isOneTeamMatch.
    std::vector<MatchDetailSimulatorEditSection> edit(int home, int away, bool oneTeam) const {
        MatchDetailStaticModel model;
        model.isOneTeamMatch = oneTeam;
        auto repository =
            std::make_shared<MatchDetailSimulatorEditDefaultRepository>(editPlayers(home, 100), editPlayers(away, 200));
        return MatchDetailSimulatorEditGetSectionsUseCase(nullptr, nullptr, repository, nullptr)
            .execute(model, {}, {}, rx::PublishRelay<MatchDetailSimulatorEditActions>());
    }
    rx::PublishRelay<MatchDetailSimulatorActions> actions;
};

TEST_F(WhatIfSectionsTest, NinePlayersStillFillElevenStarterRowsAndNoBench) {
    auto sections = results(9, 9, false);
    ASSERT_EQ(sections.size(), 2u) << "starters and the final result";
    EXPECT_EQ(sections[0].model.kind, Kind::startersList);
    ASSERT_EQ(sections[0].items.size(), 11u);
    // Index 8 holds the ninth and last real player. Rows 9 and 10 are padding, with a state but no
    // player behind it.
    EXPECT_EQ(sections[0].items[8].players->homePlayerState, State::available);
    EXPECT_EQ(sections[0].items[9].players->homePlayerState, State::unavailable);
    EXPECT_FALSE(sections[0].items[10].players->awayPlayer);
    EXPECT_EQ(sections[0].items[10].players->awayPlayerState, State::unavailable);
    EXPECT_EQ(sections[1].model.kind, Kind::footer);

    auto editing = edit(9, 9, false);
    // The editor has no final result section, so without a bench the starters are all there is.
    ASSERT_EQ(editing.size(), 1u);
    EXPECT_EQ(editing[0].items.size(), 11u);
}

TEST_F(WhatIfSectionsTest, ThirteenAndSixteenPlayersMakeABenchAsLongAsTheLongerList) {
    // The longer list sets the bench: 16 players less 11 starters make five rows, though the home
    // side fills only two of them.
    auto sections = results(13, 16, false);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[1].model.kind, Kind::benchList);
    ASSERT_EQ(sections[1].items.size(), 5u);
    // Bench row 1 is index 12 of the whole list, 11 starters plus 1, hence id 100 + 12 = 112. Row
    // 2 would be index 13, past the end of a list of 13.
    EXPECT_EQ(sections[1].items[1].players->homePlayer->id, 112);
    EXPECT_EQ(sections[1].items[2].players->homePlayerState, State::unavailable) << "the home list ends at 13";
    EXPECT_EQ(sections[1].items[4].players->awayPlayer->id, 215);
    EXPECT_TRUE(sections[2].items[0].doubleFooter);

    auto editing = edit(13, 16, false);
    ASSERT_EQ(editing.size(), 2u);
    ASSERT_EQ(editing[1].items.size(), 5u);
    // The last bench row is index 15, so the id is 200 + 15 = 215, as in the results.
    EXPECT_EQ(editing[1].items[4].awayPlayer->id, 215);
}

TEST_F(WhatIfSectionsTest, AOneTeamMatchHidesTheAwaySideAndItsBenchOnlyCountsInTheEditor) {
    // Sixteen away players would make five bench rows if they counted. Only the home list does in
    // a one-team match, and its 11 players leave nothing over.
    auto sections = results(11, 16, true);
    ASSERT_EQ(sections.size(), 2u) << "the away list makes no results bench";
    EXPECT_FALSE(sections[0].items[0].players->awayPlayer);
    EXPECT_TRUE(sections[1].items[0].singleFooter);
    auto homeOnly = results(13, std::nullopt, true);
    ASSERT_EQ(homeOnly.size(), 3u);
    // The away state is notRequired rather than unavailable: no opponent is expected here, so the
    // row isn't short of a player.
    EXPECT_EQ(homeOnly[0].items[0].players->awayPlayerState, State::notRequired);
    EXPECT_EQ(homeOnly[1].items[1].players->awayPlayerState, State::notRequired);
    auto bothLists = results(13, 16, true);
    // The home list alone gives 13 - 11 = 2 rows, where counting the away list would have given
    // five.
    ASSERT_EQ(bothLists[1].items.size(), 2u);
    EXPECT_EQ(bothLists[1].items[0].players->awayPlayerState, State::notRequired);

    auto editing = edit(11, 16, true);
    ASSERT_EQ(editing.size(), 2u) << "the edit bench counts the away list";
    // Five rows come from the 16 away players, yet none of those players is shown. Row counts and
    // visible sides must therefore be checked separately in the editor.
    EXPECT_EQ(editing[1].items.size(), 5u);
    EXPECT_FALSE(editing[1].items[0].awayPlayer);
    EXPECT_FALSE(editing[0].items[0].awayPlayer);

    // The match has two sides but the response has only the home team. The away rows are then
    // unavailable, not notRequired, and the bench is 12 - 11 = 1 row.
    auto noAway = results(12, std::nullopt, false);
    ASSERT_EQ(noAway.size(), 3u);
    EXPECT_EQ(noAway[1].items.size(), 1u);
    EXPECT_EQ(noAway[0].items[0].players->awayPlayerState, State::unavailable);
}

} // namespace
} // namespace drovo::test
