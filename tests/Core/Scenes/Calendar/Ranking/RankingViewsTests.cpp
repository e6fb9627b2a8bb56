// The standings views of the calendar feature: the last-day card's window of
// three rows around the user's team, its names and points, and the section
// headers chosen by kind, the group ones with their group and column titles.
#include <gtest/gtest.h>

#include "../CalendarScreenTestSupport.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Scenes/Calendar/Ranking/LastDayRankingLoadingView.hpp"
#include "Core/Scenes/Shared/Ranking/RankingHeaderViews.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// The least a header needs from its section: points are shown and the sort is the default one. The
// relay is a member, so it lives as long as the section that the headers are given.
class RankingViewsSection : public RankingSectionViewModel {
public:
    bool shouldHidePoints() const override { return false; }
    rx::BehaviorRelay<RankingSortModel> sortingRelay() const override { return relay; }
    rx::BehaviorRelay<RankingSortModel> relay{RankingSortModel{}};
};

class RankingViewsTest : public CalendarScreenTest {
protected:
    // Competition 5 of league 12 with `count` standings rows: team 100 + k at
    // position k + 1, points 10 * k (and sums 100 * k); teams stored but `missing`.
    static std::shared_ptr<RLM_Competizioni> storeStandings(int count, CompetitionType type = CompetitionType::formulaOne,
                                                            int missing = -1) {
        auto competition = std::make_shared<RLM_Competizioni>();
        competition->id = 5;
        competition->id_lega = 12;
        competition->nome = "Formula";
        competition->tipo = toRaw(type);
        for (int k = 0; k < count; ++k) {
            auto row = std::make_shared<RLM_Competizioni_Squadre>();
            row->id = 101 + k;
            row->pos = k + 1;
            row->p = 10.0 * k;
            // Points and sums grow at different rates, so a shown value tells which field was
            // read: the second row has 10 points and a sum of 100.5.
            row->s_p = 100.5 * k;
            competition->squadre.append(row);
            // A missing team keeps its standings row and only its own record is left out, so the
            // view has a position to show but no name to find.
            if (k != missing) storeTeam(101 + k, "Team " + std::to_string(k + 1));
        }
        auto league = std::make_shared<RLM_Lega>();
        league->id = 12;
        league->competizioni.append(competition);
        RealmManager::shared().saveObject(league);
        auto realm = RealmManager::shared().realm();
        RealmManager::updateFields(*realm, [&] { RLM_Login::current(realm)->id_competizione = 5; });
        // Returns the competition as looked up in storage, not the object built above, so the
        // views work on what was saved.
        return RLM_Competizioni::find(12, 5);
    }
    static std::shared_ptr<LastDayRankingLoadingView> card(std::int64_t teamId,
                                                           const std::shared_ptr<RLM_Competizioni>& competition) {
        // The team and sponsor are locals that end with this call, so a test can only see what
        // make has put into the view. Only the identifier and the image address are filled in.
        RLM_Fantasquadre team;
        team.id = teamId;
        RLM_Sponsor sponsor;
        sponsor.img = "https://img.example/sponsor.png";
        return LastDayRankingLoadingView::make(&sponsor, team, *competition);
    }
    static std::vector<std::string> shownNames(LastDayRankingLoadingView& view) {
        std::vector<std::string> out;
        auto table = view.tableView.lock();
        for (int row = 0; row < table->numberOfRows(0); ++row)
            if (auto cell = std::dynamic_pointer_cast<LastDayRankingLoadingViewTableCell>(table->cellForRow({0, row})))
                out.push_back(labelText(cell->teamLabel));
        return out;
    }
};

TEST_F(RankingViewsTest, TheCardShowsThreeRowsAroundTheUsersTeam) {
    auto competition = storeStandings(8);
    // The three cases are the first, the last and a middle position. At either end the window
    // shifts inward so that it still has three rows: position 8 of 8 shows 6, 7 and 8.
    const std::vector<std::pair<std::int64_t, std::vector<std::string>>> cases{
        {101, {"Team 1", "Team 2", "Team 3"}},
        {108, {"Team 6", "Team 7", "Team 8"}},
        {104, {"Team 3", "Team 4", "Team 5"}},
    };
    for (const auto& [team, names] : cases) {
        auto view = card(team, competition);
        EXPECT_EQ(labelText(view->competitionLabel), "Formula");
        EXPECT_EQ(shownNames(*view), names) << team;
        EXPECT_EQ(view->myTeamIdentifier, team);
    }
    auto view = card(104, competition);
    // For position 4 the window holds 3, 4 and 5, so the user's team is in the middle, row 1. Its
    // points are 10 times 3, and its name has a colour of its own while the neighbours share a
    // grey.
    auto mine = std::dynamic_pointer_cast<LastDayRankingLoadingViewTableCell>(view->tableView.lock()->cellForRow({0, 1}));
    auto other = std::dynamic_pointer_cast<LastDayRankingLoadingViewTableCell>(view->tableView.lock()->cellForRow({0, 0}));
    ASSERT_TRUE(mine && other);
    EXPECT_EQ(labelText(mine->positionLabel), "4");
    EXPECT_EQ(labelText(mine->pointsLabel), "30.0") << "the points, always with a fraction";
    EXPECT_EQ(mine->teamLabel.lock()->textColor, assetColor("azul"));
    EXPECT_EQ(other->teamLabel.lock()->textColor, ui::Color(85 / 255.0, 85 / 255.0, 85 / 255.0));
    EXPECT_EQ(lastDayRankingPointsText(12), "12.0");
    EXPECT_EQ(lastDayRankingPointsText(12.5), "12.5");
}

TEST_F(RankingViewsTest, ShortStandingsMissingTeamsAndTheSumOfOneVersusAll) {
    auto two = storeStandings(2);
    // With two teams there is no third row to add, so both positions give the same two rows and
    // nothing is padded.
    EXPECT_EQ(shownNames(*card(101, two)), (std::vector<std::string>{"Team 1", "Team 2"}));
    EXPECT_EQ(shownNames(*card(102, two)), (std::vector<std::string>{"Team 1", "Team 2"}));

    // A team outside the standings leaves the card with its competition name only: no rows, no
    // shirt, and 0 as the user's team in place of the 999 passed in.
    auto outside = card(999, two);
    EXPECT_EQ(labelText(outside->competitionLabel), "Formula");
    EXPECT_EQ(outside->tableView.lock()->numberOfRows(0), 0);
    EXPECT_FALSE(outside->shirtImageView.lock()->image);
    EXPECT_EQ(outside->myTeamIdentifier, 0);

    // Index 2 leaves out team 103. The two-row standings stored earlier only brought teams 101 and
    // 102, so 103 really is absent from storage here. Its row stays in place with an empty name.
    auto versusAll = storeStandings(4, CompetitionType::oneVersusAll, 2);
    auto view = card(101, versusAll);
    EXPECT_TRUE(view->isVersusAll);
    EXPECT_EQ(shownNames(*view), (std::vector<std::string>{"Team 1", "Team 2", ""})) << "team 3 is not stored";
    auto second = std::dynamic_pointer_cast<LastDayRankingLoadingViewTableCell>(view->tableView.lock()->cellForRow({0, 1}));
    ASSERT_TRUE(second);
    // This type shows the sum in place of the points. With the points, the second row would read
    // "10.0".
    EXPECT_EQ(labelText(second->pointsLabel), "100.5");
}

TEST_F(RankingViewsTest, TheWindowOfPositions) {
    // Takes a position counted from 1 and the number of rows, and gives the first and last index
    // counted from 0, both included. Position 4 of 8 is index 3, so the window runs from 2 to 4.
    EXPECT_EQ(lastDayRankingWindow(1, 8), (std::pair<std::int64_t, std::int64_t>{0, 2}));
    EXPECT_EQ(lastDayRankingWindow(8, 8), (std::pair<std::int64_t, std::int64_t>{5, 7}));
    EXPECT_EQ(lastDayRankingWindow(4, 8), (std::pair<std::int64_t, std::int64_t>{2, 4}));
    EXPECT_EQ(lastDayRankingWindow(2, 2), (std::pair<std::int64_t, std::int64_t>{0, 1}));
}

TEST_F(RankingViewsTest, HeadersAreChosenByKindAndGroupsTitleTheirSections) {
    ui::TableView table{ui::Rect{0, 0, 375, 600}, ui::TableViewStyle::plain};
    // The header views are registered before the first one is asked for, since a table can only
    // dequeue classes it knows.
    registerRankingHeaderViews(table);
    auto section = std::make_shared<RankingViewsSection>();
    // The none kind gives no header at all, not an empty view.
    EXPECT_FALSE(rankingSectionHeader(table, RankingHeaderType::none, "", 0, section));
    const std::vector<std::pair<RankingHeaderType, std::string>> kinds{
        {RankingHeaderType::base, "BaseRankingHeaderView"},
        {RankingHeaderType::extended, "ExtendedRankingHeaderView"},
        {RankingHeaderType::groupBase, "GroupBaseRankingHeaderView"},
        {RankingHeaderType::groupExtended, "GroupExtendedRankingHeaderView"},
        {RankingHeaderType::battleRoyale, "BattleRoyaleRankingHeaderView"},
    };
    for (const auto& [kind, name] : kinds) {
        auto header = rankingSectionHeader(table, kind, "a", 0, section);
        ASSERT_TRUE(header) << name;
        EXPECT_EQ(header->className(), name);
        // The plain, group and battle royale headers must all offer the sort button, whichever
        // class was chosen.
        EXPECT_TRUE(header->pointsButton.lock()) << name << " has the base's sort buttons";
    }
    auto first = std::dynamic_pointer_cast<GroupBaseRankingHeaderView>(
        rankingSectionHeader(table, RankingHeaderType::groupBase, "a", 0, section));
    auto later = std::dynamic_pointer_cast<GroupExtendedRankingHeaderView>(
        rankingSectionHeader(table, RankingHeaderType::groupExtended, "b", 1, section));
    // Both casts are checked together, as the lines below dereference the two pointers.
    ASSERT_TRUE(first && later);
    EXPECT_EQ(labelText(first->groupLabel), "Gruppo A");
    EXPECT_FALSE(first->labelsView.lock()->isHidden());
    EXPECT_EQ(labelText(later->groupLabel), "Gruppo B");
    // The column titles appear in section 0 only, and later sections show just their group name,
    // which is upper-cased from the "b" passed in. The section index decides this.
    EXPECT_TRUE(later->labelsView.lock()->isHidden());
}

} // namespace
