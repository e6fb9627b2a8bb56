// The sections of a match and the searchable players, built from decoded
// matches and the stored players and clubs.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsSections.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsTestSupport.hpp"

namespace drovo::test {
namespace {

// Builds the matches directly in memory, with no feed and no screen. The tests then compare the
// view models of the sections with what was put in the match and in the store.
class ProbableLineupsSectionsTest : public ProbableLineupsTest {
protected:
    // Consecutive ids at one percentage: line(100, 11) gives 100 to 110. These are only the
    // entries of a line-up; storeLine() puts the players themselves in the store.
    static std::vector<ProbableLineupsPlayer> line(std::int64_t first, std::size_t count, std::int64_t percentage = 70) {
        std::vector<ProbableLineupsPlayer> out;
        for (std::size_t i = 0; i < count; ++i) out.push_back({first + static_cast<std::int64_t>(i), percentage});
        return out;
    }
    // Names each player after his id, so a row showing "P110" tells which entry it was built from.
    static void storeLine(std::int64_t first, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            storePlayer(first + static_cast<std::int64_t>(i), "P" + std::to_string(first + i));
    }
    // A match with two clubs and no players; each test adds the lists it needs. The formations are
    // bare digits, as the header is expected to put the dashes in. The time is 14 November 2023 at
    // 22:13:20 UTC, shown as 23:13.
    static ProbableLineups makeMatch(std::int64_t id = 1) {
        ProbableLineups m;
        m.id = id;
        m.matchDate = 1700000000000;
        m.lastUpdated = 1700000000000;
        m.homeTeam.id = 5;
        m.homeTeam.formation = "343";
        m.awayTeam.id = 6;
        m.awayTeam.formation = "4231";
        return m;
    }
    // A member, so it outlives the sections that a test builds with it.
    ProbableLineupsRelays relays;
};

// Uses sides of different length in both parts, so the empty places can be checked at the end of
// each.
TEST_F(ProbableLineupsSectionsTest, StarterRowsCoverTheLongerListAndBenchRowsFollow) {
    storeLine(100, 11);
    storeLine(200, 10);
    storeLine(300, 7);
    storeLine(400, 5);
    storeClub(5, "Roma");
    auto m = makeMatch();
    m.homeTeam.starters = line(100, 11);
    m.awayTeam.starters = line(200, 10);
    // 90 % would be a high colour for a starter. On the bench it serves to show that the part, and
    // not the number, decides.
    m.homeTeam.benchPlayers = line(300, 7, 90);
    m.awayTeam.benchPlayers = line(400, 5, 90);
    auto sections = probableLineupsSections({m}, 1, relays);
    ASSERT_EQ(sections.size(), 8u);
    const auto& rows = sections[0].items;
    ASSERT_EQ(rows.size(), 18u) << "11 starter rows and 7 bench rows";
    int starters = 0;
    // Counted over all the rows, so a starter row wrongly marked as bench would change the sum.
    for (const auto& row : rows) starters += row.playersViewModel->isBenchSection ? 0 : 1;
    EXPECT_EQ(starters, 11) << "every starter of both sides shows";
    // Row 10 is the eleventh: the home side has player 110 there, the away side ended with 209 in
    // row 9.
    EXPECT_EQ(rows[10].playersViewModel->homePlayerViewModel.name, "P110");
    EXPECT_TRUE(rows[10].playersViewModel->awayPlayerViewModel.isHidden) << "the short side is empty";
    // Row 17 is the seventh bench row, 11 + 6. It holds home player 306 and no away player, as
    // that bench has five.
    EXPECT_TRUE(rows[17].playersViewModel->isBenchSection);
    EXPECT_TRUE(rows[17].playersViewModel->awayPlayerViewModel.isHidden);
    EXPECT_EQ(rows[17].playersViewModel->homePlayerViewModel.percentageColor, assetColor("starterLow"));
    const auto& header = *sections[0].model.headerViewModel;
    EXPECT_EQ(header.homeTeamName, "Roma");
    EXPECT_EQ(header.awayTeamName, "-") << "a club that is not stored";
    // The match names club 6, but the header gives 0 for a club that is not stored.
    EXPECT_EQ(header.awayTeamId, 0);
    EXPECT_EQ(header.homeFormation, "3-4-3");
    EXPECT_EQ(header.date, "14/11 - 23:13");
    const auto& footer = *sections[0].model.footerViewModel;
    EXPECT_EQ(footer.dateDescription, "Ultimo aggiornamento: 14 Nov 2023 - 23:13");
    EXPECT_FALSE(footer.isButtonEnabled) << "no news";
    EXPECT_TRUE(probableLineupsSections({m}, 2, relays).empty()) << "an unknown match has no sections at all";
}

TEST_F(ProbableLineupsSectionsTest, PercentagesAreColouredByWholePercentAndOnTheBenchAlwaysLow) {
    storePlayer(1, "A");
    struct Case {
        std::int64_t percentage;
        bool bench;
        const char* color;
    };
    // The limit sits at 65 and includes it. Below it a starter is medium down to 0; the low colour
    // belongs to the bench, even at 90.
    for (const auto& c : {Case{65, false, "starterHigh"}, Case{64, false, "starterMedium"}, Case{0, false, "starterMedium"},
                          Case{90, true, "starterLow"}}) {
        // The realm and the stored player stay in local variables while the view model is built,
        // since it receives only a raw pointer.
        auto realm = RealmManager::shared().realm();
        auto stored = realm->object<RLM_Calciatori>(1);
        ProbableLineupsPlayerViewModel side(stored.get(), c.percentage, c.bench);
        EXPECT_EQ(side.percentageColor, assetColor(c.color)) << c.percentage;
        EXPECT_EQ(side.percentage, std::to_string(c.percentage) + "%");
        EXPECT_FLOAT_EQ(side.percentageValue, static_cast<float>(c.percentage) / 100.0f);
    }
    // The same limit by another path: the search keeps a 32-bit fraction, in which 0.65 is
    // slightly less than 0.65. Comparing it directly, or cutting it to a whole percent, would give
    // 64 and the medium colour.
    auto m = makeMatch();
    m.homeTeam.starters = {{1, 65}};
    auto content = probableLineupsSearchablePlayers({m}, relays);
    ASSERT_EQ(content.size(), 1u);
    EXPECT_EQ(content[0].percentageColor, assetColor("starterHigh")) << "a 32-bit 0.65 is 65 %";
}

TEST_F(ProbableLineupsSectionsTest, ADoubtIsSortedColouredAndSized) {
    storePlayer(1, "Uno");
    storePlayer(2, "Due");
    // Given as 30, 50, 20 to show the sorting. Player 3 is not stored: he keeps his row and
    // percentage and has an empty name.
    ProbableLineupsDoubtsCellViewModel doubt({{1, 30}, {2, 50}, {3, 20}}, "commento", false);
    ASSERT_EQ(doubt.playerRows.size(), 3u);
    EXPECT_EQ(doubt.playerRows[0].percentage, "50%");
    EXPECT_EQ(doubt.playerRows[1].percentage, "30%");
    EXPECT_EQ(doubt.playerRows[2].percentage, "20%");
    EXPECT_EQ(doubt.playerRows[0].playerName, "Due");
    EXPECT_EQ(doubt.playerRows[2].playerName, "") << "not stored";
    EXPECT_EQ(doubt.playerRows[0].indicatorColor, assetColor("softBlueTwo"));
    EXPECT_EQ(doubt.playerRows[1].indicatorColor, assetColor("orangishTwo"));
    EXPECT_EQ(doubt.playerRows[2].indicatorColor, assetColor("maizeFour"));
    EXPECT_EQ(doubt.tableHeight, 102);
    // The chart follows the sorted rows, so slice 1 has the value and the colour of row 1, and the
    // row's indicator can serve as its legend.
    const auto& set = doubt.chartData.dataSets.at(0);
    ASSERT_EQ(set.entries.size(), 3u);
    EXPECT_EQ(set.entries[0].y, 50);
    EXPECT_EQ(set.entries[1].y, 30);
    EXPECT_EQ(set.entries[2].y, 20);
    EXPECT_EQ(set.color(1), assetColor("orangishTwo"));
    EXPECT_FALSE(set.drawValuesEnabled);
    // Seven players, one more than there are colours. Row 6 takes colour 6 % 6 = 0, the first. The
    // two at 40 % also show that sorting leaves equal entries in place.
    ProbableLineupsDoubtsCellViewModel ties({{1, 40}, {2, 40}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 0}}, "", true);
    EXPECT_EQ(ties.playerRows[0].playerName, "Uno") << "equal percentages keep the feed's order";
    EXPECT_EQ(ties.playerRows[6].indicatorColor, assetColor("softBlueTwo")) << "the seventh takes the first colour again";

    auto m = makeMatch();
    // Two doubts for the home side, section 2, and none for the away side, section 3.
    m.homeTeam.doubts = {{{{1, 60}, {2, 40}}, "a"}, {{{1, 50}, {2, 50}}, "b"}};
    auto sections = probableLineupsSections({m}, 1, relays);
    ASSERT_EQ(sections[2].items.size(), 2u);
    EXPECT_FALSE(sections[2].items[0].doubtViewModel->isSeparatorHidden);
    EXPECT_TRUE(sections[2].items[1].doubtViewModel->isSeparatorHidden) << "the last doubt of a side";
    ASSERT_EQ(sections[3].items.size(), 1u) << "a side without doubts has the empty one";
    // The empty side keeps one item without height, so its section is never without a row.
    const auto& empty = *sections[3].items[0].doubtViewModel;
    EXPECT_TRUE(empty.isEmpty && empty.isSeparatorHidden);
    EXPECT_EQ(empty.tableHeight, 0);
    EXPECT_FALSE(sections[2].model.doubtsViewModel->isHeaderHidden);
    EXPECT_TRUE(sections[3].model.doubtsViewModel->isHeaderHidden);
    EXPECT_EQ(sections[2].model, sections[3].model) << "two sides without logo have one identity";
}

TEST_F(ProbableLineupsSectionsTest, StatusListsPairTheTwoSidesWithThePlaceholderOnTheFirstRow) {
    storePlayer(10, "Dieci");
    storePlayer(11, "Undici");
    storePlayer(12, "Dodici");
    auto m = makeMatch();
    // The reasons are filled in so that their absence from the rows below means something: banned
    // players are shown without one, unavailable players with it.
    m.homeTeam.banned = {{10, "rosso"}, {11, "rosso"}};
    m.awayTeam.banned = {{12, "rosso"}};
    m.homeTeam.unavailable = {{10, "caviglia"}, {11, "ginocchio"}};
    auto sections = probableLineupsSections({m}, 1, relays);
    const auto& banned = sections[4].items;
    // Two rows, as the longer side has two players; the away side is missing from the second.
    ASSERT_EQ(banned.size(), 2u);
    const auto& first = *banned[0].playersDetailsViewModel;
    EXPECT_EQ(first.homePlayerName, "Dieci");
    EXPECT_EQ(first.awayPlayerName, "Dodici");
    EXPECT_TRUE(first.homePlayerDescription.empty() && first.awayPlayerDescription.empty());
    // With a player on both sides of a banned row there is nothing to describe.
    EXPECT_TRUE(first.isDescriptionHidden);
    const auto& second = *banned[1].playersDetailsViewModel;
    EXPECT_FALSE(second.hasAwayPlayer);
    EXPECT_TRUE(second.awayPlayerDescription.empty()) << "the placeholder is on the first row only";
    // A side without a player makes the description show, even in a row where its text is empty.
    EXPECT_FALSE(second.isDescriptionHidden);
    const auto& unavailable = sections[5].items;
    ASSERT_EQ(unavailable.size(), 2u);
    EXPECT_EQ(unavailable[0].playersDetailsViewModel->homePlayerDescription, "caviglia");
    // The away side has no unavailable players at all, so its first row says so next to a home
    // player with his reason.
    EXPECT_EQ(unavailable[0].playersDetailsViewModel->awayPlayerDescription, "Nessun giocatore");
    // Neither side has anyone here. One row remains to carry the placeholder, with 0 as the
    // player's id.
    const auto& warned = sections[7].items;
    ASSERT_EQ(warned.size(), 1u) << "at least one row";
    EXPECT_EQ(warned[0].playersDetailsViewModel->homePlayerId, 0);
    EXPECT_EQ(warned[0].playersDetailsViewModel->homePlayerDescription, "Nessun giocatore");
    // Section 4 opens the status lists and has no line above it; the ones after it are set apart
    // by theirs.
    EXPECT_TRUE(sections[4].model.subHeaderViewModel->isTopSeparatorHidden);
    EXPECT_FALSE(sections[5].model.subHeaderViewModel->isTopSeparatorHidden);
    EXPECT_EQ(sections[4].model.subHeaderViewModel->titleColor, assetColor("pinkyRed"));
    EXPECT_EQ(sections[7].model.subHeaderViewModel->titleColor, ui::Color(248 / 255.0, 171 / 255.0, 17 / 255.0));
    const auto background = *sections[4].model.subHeaderViewModel->backgroundColor;
    EXPECT_EQ(background.resolved(ui::UserInterfaceStyle::light), assetColor("lightPinkTwo").light());
    // In dark style the background is expected to be the light variant of another colour, not the
    // dark variant of the same one.
    EXPECT_EQ(background.resolved(ui::UserInterfaceStyle::dark), assetColor("iceBlueTwo").light());
}

TEST_F(ProbableLineupsSectionsTest, SearchableContentListsLineUpsThenBannedThenUnavailable) {
    storePlayer(1, "Rossi", "D", "Mario Rossi");
    storePlayer(2, "Bianchi");
    // Covers what gives a row and what does not. Starter 99 is not stored and is left out, while
    // banned player 77, not stored either, is kept. Player 2 in doubt gives no row.
    auto first = makeMatch(1);
    first.homeTeam.starters = {{1, 80}, {99, 80}};
    first.homeTeam.banned = {{1, ""}, {77, ""}};
    first.homeTeam.inDoubt = {{2, ""}};
    auto second = makeMatch(2);
    second.awayTeam.benchPlayers = {{2, 40}};
    second.awayTeam.unavailable = {{2, "x"}};
    auto content = probableLineupsSearchablePlayers({first, second}, relays);
    // Two from the line-ups, two banned and one unavailable. The groups run across the matches:
    // the bench player of match 2 comes before the banned players of match 1.
    ASSERT_EQ(content.size(), 5u);
    EXPECT_EQ(content[0].playerName, "Rossi");
    EXPECT_EQ(content[0].state, ProbableLineupSearchState::starter(0.8f));
    EXPECT_TRUE(content[0].benchIndicatorHidden);
    EXPECT_EQ(content[1].state, ProbableLineupSearchState::fromBench(0.4f));
    EXPECT_EQ(content[1].matchId, 2);
    EXPECT_FALSE(content[1].benchIndicatorHidden);
    // The same player 1 appears twice, as "Rossi" among the starters and by his full name among
    // the banned.
    EXPECT_EQ(content[2].playerName, "Mario Rossi") << "listed players by their full name";
    EXPECT_EQ(content[2].playerRole, PlayerRole::D);
    EXPECT_EQ(content[2].state, ProbableLineupSearchState::unavailable(ProbaleLineupsDetailSection::banned));
    EXPECT_EQ(content[3].playerName, "") << "a banned player not stored still gives a row";
    // Without a stored player the role falls back to P.
    EXPECT_EQ(content[3].playerRole, PlayerRole::P);
    EXPECT_EQ(content[4].state, ProbableLineupSearchState::unavailable(ProbaleLineupsDetailSection::unavailable));
    EXPECT_TRUE(probableLineupsSearchablePlayers({}, relays).empty());
}

TEST_F(ProbableLineupsSectionsTest, StripOrdersByKickOffAndTheFirstMatchIsTheEarliest) {
    auto a = makeMatch(1), b = makeMatch(2), c = makeMatch(3);
    // The first match in the list starts five hours after the other two, which start together.
    // Sorting therefore has to move it last and leave 2 before 3.
    a.matchDate = 1700000000000 + 5 * 3600 * 1000;
    b.matchDate = c.matchDate = 1700000000000;
    EXPECT_EQ(probableLineupsFirstMatchId({a, b, c}), 2);
    auto strip = probableLineupsStrip({a, b, c}, 2);
    // The strip is one section at all times, with no items when there are no matches.
    ASSERT_EQ(strip.size(), 1u);
    std::vector<std::int64_t> order;
    for (const auto& item : strip[0].items) order.push_back(item.matchViewModel->matchId);
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 3, 1}));
    EXPECT_TRUE(strip[0].items[0].matchViewModel->isSelected);
    EXPECT_FALSE(strip[0].items[1].matchViewModel->isSelected);
    EXPECT_EQ(probableLineupsStrip({}, 0).at(0).items.size(), 0u);
    EXPECT_EQ(probableLineupsFirstMatchId({}), 0);
    // The item in the strip is selected and the one built here is not, and they still count as
    // equal.
    EXPECT_EQ(strip[0].items[0], ProbableLineupsCellType::match(ProbableLineupsMatchCellViewModel(b, false)))
        << "match items compare by match only";
    auto rows = probableLineupsPlayersSection(a, relays);
    // With one starter the section has an item to compare.
    a.homeTeam.starters = {{1, 1}};
    auto withRow = probableLineupsPlayersSection(a, relays);
    // Compared with itself, so the result cannot come from a difference in content.
    EXPECT_FALSE(withRow.items[0] == withRow.items[0]) << "other items are never equal";
}

} // namespace
} // namespace drovo::test
