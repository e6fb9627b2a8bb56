// The penalty shoot-out as the scene holds it: rows paired by kick, the
// longer list's extra kicks left out, takers looked up in both teams, and
// nothing at all when a team is not stored.
#include <gtest/gtest.h>

#include "../../MatchDetailSceneTestSupport.hpp"
#include "Core/Persistence/Repositories/TeamRealmRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesGetSectionsUseCase.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"

namespace drovo::test {
namespace {

using PenaltyRow = MatchDetailPenaltiesPlayersCellViewModel;

// The use case draws on three sources: the static model for the kicks, the store for the players,
// and the database for team names and logos. Each test changes one of them and keeps the others as
// they are.
class MatchDetailPenaltiesTest : public MatchDetailSceneTest {
protected:
    // Names are derived from ids, so id 7 becomes P7 and a row's text tells which player was
    // looked up. The roles hold a single entry.
    static MatchDetailTeamState team(std::vector<std::int64_t> ids) {
        auto state = MatchDetailTeamState::empty(MatchDetailTeamState::State::available);
        for (auto id : ids) {
            MatchDetailPlayerData player;
            player.id = id;
            player.name = "P" + std::to_string(id);
            player.roles = {PlayerRole::C};
            state.players.push_back(player);
        }
        return state;
    }
    // Order is kept, because a kick's place in the list decides its row.
    static std::vector<MatchDetailPenaltyTaker> takers(std::vector<std::pair<std::int64_t, bool>> kicks) {
        std::vector<MatchDetailPenaltyTaker> out;
        for (auto [id, scored] : kicks) out.push_back({id, scored});
        return out;
    }
    // Five home kicks against four away ones, with a miss by player 2 and another by player 8. It
    // returns a fresh model, so a test can reset one part without touching the next call's.
    MatchDetailStaticModel shootOut() const {
        MatchDetailStaticModel model;
        model.teamIdentifiers = {1, 2};
        MatchDetail detail;
        detail.result = "2-2";
        model.matchDetail = detail;
        MatchDetailTeam home;
        home.id = 1;
        home.penaltyTakers = takers({{1, true}, {2, false}, {3, true}, {4, true}, {5, true}});
        MatchDetailTeam away;
        away.id = 2;
        // Player 3 kicks for the away side too: found among the home players first.
        away.penaltyTakers = takers({{6, true}, {7, true}, {8, false}, {9, true}});
        // These assignments copy, so the takers have to be filled in before this point.
        model.firstTeamDetail = home;
        model.secondTeamDetail = away;
        return model;
    }
    // A new use case is built for each call and reads the store and database as they are then, so
    // changes made between two calls take effect.
    MatchDetailPenaltiesSections sections(const MatchDetailStaticModel& model) const {
        return MatchDetailPenaltiesGetSectionsUseCase(store, std::make_shared<TeamRealmRepository>()).execute(model);
    }

    // Runs while the fixture is constructed, before SetUp. The away side holds 6, 7 and 8 only,
    // which leaves away kicker 9 without a player.
    std::shared_ptr<MatchDetailTeamsDefaultRepository> store = [] {
        auto s = std::make_shared<MatchDetailTeamsDefaultRepository>();
        s->setFirstTeam(team({1, 2, 3, 4, 5}));
        s->setSecondTeam(team({6, 7, 8}));
        return s;
    }();
};

TEST_F(MatchDetailPenaltiesTest, KicksPairUpByPositionAndTheLongerListsExtraKickHasNoRow) {
    // The logo address is given for the home team so that the header has a URL to carry over.
    storeTeam(1, "Alpha", "", "https://img.example/alpha.png");
    storeTeam(2, "Beta");
    const auto result = sections(shootOut());
    // The size checks are ASSERTs because the lines after them index into the sections and
    // dereference the header.
    ASSERT_EQ(result.size(), 2u);
    ASSERT_EQ(result[0].items.size(), 1u);
    const auto& header = *result[0].items[0].header;
    EXPECT_EQ(header.homeTeamName, "Alpha");
    EXPECT_EQ(header.awayTeamName, "Beta");
    EXPECT_TRUE(header.homeTeamLogoURL);
    EXPECT_EQ(header.resultText, "2-2");
    EXPECT_EQ(header.postResultText, "");

    ASSERT_EQ(result[1].model.kind, MatchDetailPenaltiesSectionType::Kind::players);
    const auto& rows = result[1].items;
    ASSERT_EQ(rows.size(), 4u) << "kick 5 of the home side has no row";
    // Collected by column, so a mismatch prints the whole column instead of one cell.
    std::vector<std::string> positions, homeIcons, awayIcons, awayNames;
    for (const auto& row : rows) {
        positions.push_back(row.players->positionText);
        homeIcons.push_back(row.players->homePlayerPenaltyImageName);
        awayIcons.push_back(row.players->awayPlayerPenaltyImageName);
        awayNames.push_back(row.players->awayPlayerName);
    }
    EXPECT_EQ(positions, (std::vector<std::string>{"1°", "2°", "3°", "4°"}));
    EXPECT_EQ(homeIcons, (std::vector<std::string>{"RigoreSegnato", "RigoreSbagliato", "RigoreSegnato", "RigoreSegnato"}));
    // Icons follow the scored flag of the kick, not the player lookup: the fourth away kick shows
    // as scored although its taker, player 9, is unknown.
    EXPECT_EQ(awayIcons, (std::vector<std::string>{"RigoreSegnato", "RigoreSegnato", "RigoreSbagliato", "RigoreSegnato"}));
    EXPECT_EQ(awayNames, (std::vector<std::string>{"P6", "P7", "P8", "-"})) << "player 9 is in neither team";
    EXPECT_FALSE(rows[3].players->awayPlayerImageURL);
    // An unknown taker still gets a row, with a dash for the name, no image and no second role
    // circle.
    EXPECT_FALSE(rows[3].players->awayPlayerRolesViewModel.secondCircleViewViewModel);
}

TEST_F(MatchDetailPenaltiesTest, NothingWhenATeamIsNotStoredOrNotAvailableOrTheLineupsAreMissing) {
    storeTeam(1, "Alpha");
    EXPECT_TRUE(sections(shootOut()).empty()) << "the second team is not stored";
    // Storing Beta removes the first cause, so the empty results below can only come from the
    // missing match detail and then from the ghost state.
    storeTeam(2, "Beta");
    auto withoutDetail = shootOut();
    withoutDetail.matchDetail.reset();
    EXPECT_TRUE(sections(withoutDetail).empty());
    store->setSecondTeam(MatchDetailTeamState::empty(MatchDetailTeamState::State::ghost));
    EXPECT_TRUE(sections(shootOut()).empty());
}

TEST_F(MatchDetailPenaltiesTest, NoTakersGiveTheHeaderAndAnEmptyRowsSection) {
    storeTeam(1, "Alpha");
    storeTeam(2, "Beta");
    auto model = shootOut();
    // Without the home detail there are no home kicks, so no away kick finds a partner: zero
    // against four gives zero rows. The section itself remains, unlike the missing match detail,
    // which empties the whole result.
    model.firstTeamDetail.reset();
    const auto result = sections(model);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_TRUE(result[1].items.empty());
}

} // namespace
} // namespace drovo::test
