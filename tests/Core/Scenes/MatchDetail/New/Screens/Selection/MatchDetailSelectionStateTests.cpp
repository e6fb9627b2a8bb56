// The sheet's state and sections over a real database: the matches of the
// day (one entry per team in a battle royale opened for a team), their order,
// the league step, and when favourites are offered.
#include <gtest/gtest.h>

#include "MatchDetailSelectionTestSupport.hpp"

namespace drovo::test {
namespace {

using SectionKind = MatchDetailSelectionSectionType::Kind;
using CellKind = MatchDetailSelectionCellType::Kind;

// Each test stores its data, opens a scene and reads the result at one of two levels: the state's
// matches, in the order they were collected, or the sections, whose rows are sorted by name.
// League 12 and the common scene are stored for all of them; opening comes last, since it reads
// the database.
class MatchDetailSelectionStateTest : public MatchDetailSelectionTest {
protected:
    void SetUp() override {
        MatchDetailSelectionTest::SetUp();
        storeScene();
        storeLeague(12, "Lega Alfa");
    }
    // Battle royale 8 on day 20: A–B, C–D, E–A (teams 11 to 15).
    static void storeBattleRoyale() {
        // Team 11 plays twice, at home in b1 and away in b3. That makes six sides but only five
        // teams, which is the case the listing by team has to handle.
        storeCompetition(
            8, CompetitionType::battleRoyale, 12,
            {StoredDay(12, 20, false, {StoredMatch("b1", 11, 12), StoredMatch("b2", 13, 14), StoredMatch("b3", 15, 11)})});
        for (auto [id, name] :
             std::vector<std::pair<std::int64_t, std::string>>{{11, "A"}, {12, "B"}, {13, "C"}, {14, "D"}, {15, "E"}})
            storeTeam(id, name);
    }
    // The matches are returned by value, so a result stays valid when a later open() replaces the
    // view model.
    std::vector<MatchDetailSelectionMatchModel> matchesOf(const std::shared_ptr<MatchDetailStaticModel>& model) {
        open(model);
        return viewModel->latestState()->matches;
    }
};

TEST_F(MatchDetailSelectionStateTest, ABattleRoyaleForATeamListsEveryTeamOnceAndMarksItsTeam) {
    storeBattleRoyale();
    // The container kind says the scene was opened for a team, and 12 is that team: B, the away
    // side of b1.
    const MatchDetailBattleRoyalState container{MatchDetailBattleRoyalState::Kind::battleRoyaleContainer, 12};
    auto matches = matchesOf(sceneModel("b1", 8, false, container));
    std::vector<std::int64_t> teams;
    std::vector<std::string> keys;
    std::int64_t selected = 0;
    for (const auto& match : matches) {
        teams.push_back(match.battleRoyaleTeamId.value_or(0));
        keys.push_back(match.primaryIdentifier);
        if (match.isSelected) selected = *match.battleRoyaleTeamId;
    }
    // Home sides come first in calendar order, 11, 13 and 15, then the away sides, 12 and 14. Team
    // 11 is away in b3 but is already listed, so it is skipped there and keeps b1 as its key.
    EXPECT_EQ(teams, (std::vector<std::int64_t>{11, 13, 15, 12, 14}));
    EXPECT_EQ(keys, (std::vector<std::string>{"b1", "b2", "b3", "b1", "b2"}));
    EXPECT_EQ(selected, 12) << "the team the scene shows";
    // B's row shows B alone, on the left.
    EXPECT_EQ(rowNames(SectionKind::matches), (std::vector<std::string>{"A", "B", "C", "D", "E"}));

    int marked = 0;
    // The same pairing b1 is open, but without a team, so sharing its key is not enough to mark a
    // row.
    for (const auto& match : matchesOf(sceneModel("b1", 8, false, {MatchDetailBattleRoyalState::Kind::none, 0})))
        marked += match.isSelected;
    EXPECT_EQ(marked, 0) << "a scene that is not a team's marks none";
}

TEST_F(MatchDetailSelectionStateTest, ABattleRoyaleOpenedAsAMatchListsItsMatchesByKey) {
    storeBattleRoyale();
    // Opened as a match, the same data gives one entry per pairing and no team, so three and not
    // five, and the key alone decides which is selected.
    auto matches = matchesOf(sceneModel("b2", 8, false, {MatchDetailBattleRoyalState::Kind::battleRoyaleMatch, 0}));
    ASSERT_EQ(matches.size(), 3u);
    std::vector<std::string> selected;
    for (const auto& match : matches) {
        EXPECT_FALSE(match.battleRoyaleTeamId);
        if (match.isSelected) selected.push_back(match.primaryIdentifier);
    }
    EXPECT_EQ(selected, std::vector<std::string>{"b2"});
}

TEST_F(MatchDetailSelectionStateTest, MatchesSortByTheLeftHandNameKeepingCalendarOrderForEqualNames) {
    // z1 is stored first but its home side sorts last. s1 and s2 have home sides of the same name
    // and differ only in their opponents, which is how the test tells them apart.
    storeCompetition(9, CompetitionType::calendar, 12,
                     {StoredDay(12, 20, false,
                                {StoredMatch("z1", 21, 22), StoredMatch("a1", 23, 24), StoredMatch("s1", 25, 26),
                                 StoredMatch("s2", 27, 28)})});
    for (auto [id, name] : std::vector<std::pair<std::int64_t, std::string>>{
             {21, "Zeta"}, {22, "X"}, {23, "Alfa"}, {24, "Y"}, {25, "Same"}, {26, "First"}, {27, "Same"}, {28, "Second"}})
        storeTeam(id, name);
    open(sceneModel("z1", 9));
    EXPECT_EQ(rowNames(SectionKind::matches), (std::vector<std::string>{"Alfa", "Same", "Same", "Zeta"}));
    std::vector<std::string> aways;
    // The left-hand names cannot show which "Same" came first; the opponents can. "First" before
    // "Second" means s1 stayed ahead of s2, as in the calendar.
    for (const auto& item : latestSections().back().items) aways.push_back(item.match->awayTeamName);
    EXPECT_EQ(aways, (std::vector<std::string>{"Y", "First", "Second", "X"}));
}

TEST_F(MatchDetailSelectionStateTest, PickingALeagueWithoutCompetitionsLoadsAndEmptiesTheRows) {
    auto other = std::make_shared<RLM_Drovo>();
    other->id = 40;
    other->nome = "Lega Beta";
    other->visibile = true;
    RealmManager::shared().saveObject(other);
    // League 40 gets a name but no competition, so after the switch there is nothing to select and
    // nothing to list.
    storeLeague(40, "Lega Beta");
    open(sceneModel("m1"));
    std::vector<bool> loading;
    // Subscribing delivers the current value at once. That is the first false; true and the second
    // false are the start and end of the switch.
    bag.insert(viewModel->toggleLeagueLoading().asObservable().subscribe([&](const bool& v) { loading.push_back(v); }));
    viewModel->actionsRelay().accept(MatchDetailSelectionActions::selectLeague(40));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(loading, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(refresh->refreshed, std::vector<std::int64_t>{40});
    EXPECT_EQ(viewModel->selectedLeagueId().value(), 40);
    EXPECT_FALSE(viewModel->selectedCompetitionId().value());
    const auto& shown = latestSections();
    // The sections themselves remain; the competition and matches sections each hold one
    // placeholder row.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].items[0].league->itemLabel, "Lega Beta");
    EXPECT_EQ(shown[1].items[0].kind, CellKind::empty);
    EXPECT_EQ(shown[2].items[0].kind, CellKind::empty);
    EXPECT_EQ(shown[2].items[0].empty->imageName, "match_detail_selection_no_competitions_icon");
}

TEST_F(MatchDetailSelectionStateTest, TheSameLeagueOrCompetitionAgainBuildsNothing) {
    open(sceneModel("m1"));
    // Opening builds states of its own, so the count is taken afterwards and compared, not
    // expected to be a fixed number. League 12 and competition 7 are already selected at this
    // point.
    const int states = viewModel->stateCount();
    viewModel->actionsRelay().accept(MatchDetailSelectionActions::selectLeague(12));
    viewModel->actionsRelay().accept(MatchDetailSelectionActions::selectCompetition(7));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(viewModel->stateCount(), states);
    EXPECT_TRUE(refresh->refreshed.empty()) << "no refresh, no loading";
}

TEST_F(MatchDetailSelectionStateTest, FavouritesAreOfferedOnlyLiveOnceTheLineupsHaveClosed) {
    // The sections are fetched anew on each call, so the one helper serves all three scenes opened
    // below.
    auto firstKind = [&] { return latestSections().front().model.kind; };
    // The two conditions are tried one at a time: live but 60 before the deadline, then 1 past it
    // but not live. Only the third scene, live and past the deadline, meets both.
    setDeadline(60);
    open(sceneModel("m1", 7, true));
    EXPECT_EQ(firstKind(), SectionKind::league) << "before the deadline with closing";
    dispatch::TestMode::advance(61);
    open(sceneModel("m1", 7, false));
    EXPECT_EQ(firstKind(), SectionKind::league) << "never when not live";
    open(sceneModel("m1", 7, true));
    ASSERT_EQ(firstKind(), SectionKind::favourites);
    const auto& favouritesSection = latestSections().front();
    ASSERT_EQ(favouritesSection.items.size(), 1u) << "none stored: one empty row";
    EXPECT_EQ(favouritesSection.items[0].empty->imageName, "match_detail_selection_no_favourites_icon");
    // The star button on the match rows comes with the favourites section.
    for (const auto& item : latestSections().back().items) EXPECT_FALSE(item.match->isFavouriteButtonHidden);
}

TEST_F(MatchDetailSelectionStateTest, HeadersAndEmptyRowsWhenNothingIsStored) {
    // League 12 is stored by SetUp(), so its row is filled, while the missing competition leaves
    // both sections below it with a placeholder. The headers do not depend on that: 24 of leading
    // space for the first, 66 for the others.
    open(sceneModel("m1", 99));
    const auto& shown = latestSections();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].model.header.leadingSpace, 24);
    EXPECT_EQ(shown[1].model.header.leadingSpace, 66);
    EXPECT_EQ(shown[2].model.header.leadingSpace, 66);
    EXPECT_EQ(shown[0].items[0].kind, CellKind::league);
    EXPECT_EQ(shown[1].items[0].kind, CellKind::empty) << "competition 99 is not stored";
    EXPECT_EQ(shown[2].items[0].kind, CellKind::empty);
}

} // namespace
} // namespace drovo::test
