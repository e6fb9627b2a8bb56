// The standings legend: rows read from the current competition's stored
// criteria (skipped pieces, unknown codes), the partial column on the first
// three rows, and the screen pushed with its title and table.
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Ranking/RankingLegendController.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TableView.hpp"
#include "RankingScreenTestSupport.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using RankingLegendTest = RankingScreenTest;

// Collects the complete column alone; the partial column is checked separately, as it is filled
// for the first three rows only.
std::vector<std::string> rankingLegendNames(const std::vector<RankingLegendCellViewModel>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.completeCriterionName);
    return out;
}

// The text is split at commas and a piece must be a whole number with nothing around it. In "2, 1"
// the second piece starts with a space and is dropped; in "+4,-1,5x" the sign is accepted, -1 is a
// number without a criterion and reads as points, and 5x is dropped. Expected names go through
// localizedString too, so the cases do not depend on the language.
TEST(RankingLegendRows, PiecesThatAreNoCodeAreSkippedAndUnknownCodesReadAsPoints) {
    const auto points = localizedString("points_criterion");
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"1,2,3,6",
         {points, localizedString("points_sum_criterion"), localizedString("goal_difference_criterion"),
          localizedString("classifica_avulsa_criterion")}},
        {"2, 1", {localizedString("points_sum_criterion")}},
        {",,7", {points}},
        {"", {}},
        {"+4,-1,5x", {localizedString("goals_made_criterion"), points}},
    };
    for (const auto& [text, names] : cases)
        EXPECT_EQ(rankingLegendNames(RankingLegendViewModel::cellViewModels(text)), names) << text;

    auto rows = RankingLegendViewModel::cellViewModels("1,2,3,6");
    ASSERT_EQ(rows.size(), 4u);
    // With four criteria, rows 1 to 3 carry a partial order and the fourth has empty texts
    // instead, which the screen turns into a hidden container.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(rows[i].partialOrder, std::to_string(i + 1));
    EXPECT_EQ(rows[1].partialCriterionName, localizedString("points_sum_criterion"));
    EXPECT_EQ(rows[2].partialCriterionName, localizedString("goal_difference_criterion"));
    EXPECT_EQ(rows[3].completeOrder, "4");
    EXPECT_EQ(rows[3].partialOrder, "");
    EXPECT_EQ(rows[3].partialCriterionName, "");
}

TEST_F(RankingLegendTest, TheScreenListsTheCurrentCompetitionsCriteria) {
    storeRanking(1, CompetitionType::calendar, {}, {});
    auto realm = RealmManager::shared().realm();
    // The criteria are written inside updateFields, and before the screen is built, because the
    // legend takes its rows from the stored detail. The detail is looked up by its key, the
    // competition's id 1.
    RealmManager::updateFields(*realm, [&] {
        realm->object<RLM_CompetizioniDettaglio>(odb::PropertyValue(std::int64_t{1}))->ordinamento_classifica = "1,2,3,6";
    });
    makeRankingCurrent(1);
    auto legend = std::make_shared<RankingLegendController>();
    show(legend);
    auto table = legend->tableView.lock();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->numberOfRows(0), 4);
    auto first = std::dynamic_pointer_cast<RankingLegendCell>(table->cellForRow({0, 0}));
    auto fourth = std::dynamic_pointer_cast<RankingLegendCell>(table->cellForRow({0, 3}));
    ASSERT_TRUE(first && fourth);
    EXPECT_EQ(labelText(first->completeRankingOrderLabel), "1");
    EXPECT_EQ(labelText(first->partialRankingCriterionLabel), localizedString("points_criterion"));
    EXPECT_FALSE(first->partialRankingOrderContainer.lock()->isHidden());
    // The container itself must be hidden; an empty label inside a visible one would leave its
    // frame on the fourth row.
    EXPECT_TRUE(fourth->partialRankingOrderContainer.lock()->isHidden());
    EXPECT_EQ(labelText(fourth->completeRankingCriterionLabel), localizedString("classifica_avulsa_criterion"));
    // The table is made as tall as its content, so all rows show without scrolling inside it. The
    // check for a height above 0 keeps two zeros from passing as equal.
    EXPECT_DOUBLE_EQ(legend->tableViewHeightConstraint.lock()->constant(), table->contentSize().height);
    EXPECT_GT(table->contentSize().height, 0);
    EXPECT_EQ(legend->screenName(), "dashboard_ranking_legend");
}

// Nothing is stored or made current in this test, so the screen has to load without a detail and
// show a table with no rows.
TEST_F(RankingLegendTest, WithoutAStoredDetailTheLegendIsEmpty) {
    auto legend = std::make_shared<RankingLegendController>();
    show(legend);
    EXPECT_EQ(legend->tableView.lock()->numberOfRows(0), 0);
}

} // namespace
