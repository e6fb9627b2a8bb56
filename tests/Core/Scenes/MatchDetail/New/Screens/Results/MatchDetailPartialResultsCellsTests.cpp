// The partial-results footer cells as a person reads them, reused between models.
#include <gtest/gtest.h>

#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailDoubleTeamPartialResultsCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailPartialResultsCells.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailSingleTeamPartialResultsCellViewModel.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// The cells come out of the layout registry by type name, so the scene's resources must be
// registered before make() is called.
class PartialResultsCellsTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        registerMatchDetailSceneResources();
    }
    // The cast yields null when the registry returns nothing or a different type, which is why
    // each test asserts the cell before using it.
    template <class T>
    static std::shared_ptr<T> make() {
        return std::dynamic_pointer_cast<T>(ui::LayoutBuilderRegistry::shared().instantiateNib(T::typeName));
    }
    // A view that is not found counts as not shown, so false means hidden or absent. A hidden
    // parent is not taken into account.
    static bool shown(const UIDriver& driver, const std::string& id) {
        auto view = driver.find(id);
        return view && !view->isHidden();
    }
};

TEST_F(PartialResultsCellsTest, DoubleTeamCellShowsTheFactorOnTheHomeSideOnly) {
    auto cell = make<MatchDetailDoubleTeamPartialResultsCell>();
    ASSERT_TRUE(cell);
    UIDriver driver(cell);
    const std::string p = "MatchDetailDoubleTeamPartialResultsCell.";
    // Read before the first configure as a baseline: the cell must leave the away factor's text as
    // the layout set it, whatever the model contains.
    const auto awayFactorText = driver.text(p + "awayFieldFactor");
    MatchDetailDoubleTeamPartialResultsCellViewModel live;
    live.footerTitle = "Altri punteggi";
    live.isFieldFactorContainerHidden = false;
    live.fieldFactorContainerHeight = 62;
    live.isLiveLabelContainerHidden = false;
    // The cell prints these numbers as given and does no sums: 64 and 2 do not make 74.5, so a
    // cell that added them up would fail.
    live.homePoints = "64";
    live.homeFieldFactor = "2";
    live.homeBonusPoints = "74.5";
    live.awayPoints = "60";
    live.awayBonusPoints = "68";
    live.awayLineupDate = "01/03/2026 13:30:00";
    cell->configure(live);
    EXPECT_EQ(driver.text(p + "footerTitle"), "Altri punteggi");
    EXPECT_EQ(driver.text(p + "homePoints"), "64");
    EXPECT_EQ(driver.text(p + "homeFieldFactor"), "2");
    EXPECT_EQ(driver.text(p + "homePointsWithBonus"), "74.5");
    EXPECT_EQ(driver.text(p + "awayPoints"), "60");
    EXPECT_EQ(driver.text(p + "awayPointsWithBonus"), "68");
    EXPECT_EQ(driver.text(p + "awayFieldFactor"), awayFactorText);
    // Only a date: an empty first line, the date on the second.
    EXPECT_EQ(driver.text(p + "awayLineupDate"), "\n01/03/2026 13:30:00");
    EXPECT_TRUE(shown(driver, p + "fieldFactor"));
    EXPECT_TRUE(shown(driver, p + "liveLabel"));
    EXPECT_TRUE(shown(driver, p + "lineupDates"));
    EXPECT_TRUE(shown(driver, p + "header"));
    // The constraint is held weakly, so it is locked and asserted before its constant is read.
    ASSERT_TRUE(cell->fieldFactorHeightContraint.lock());
    EXPECT_EQ(cell->fieldFactorHeightContraint.lock()->constant(), 62);

    // Reused for a line-ups-only model with nothing to show under the teams.
    MatchDetailDoubleTeamPartialResultsCellViewModel lineups;
    // Only this flag is set, so everything else comes from the model's defaults: the title Totale
    // parziali, hidden field factor and live label, height 0 and no line-up dates. Each of them
    // has to replace a value left by the first model.
    lineups.isPointsContainerHidden = true;
    cell->configure(lineups);
    EXPECT_EQ(driver.text(p + "footerTitle"), "Totale parziali");
    EXPECT_FALSE(shown(driver, p + "pointsContainer"));
    EXPECT_FALSE(shown(driver, p + "header"));
    EXPECT_FALSE(shown(driver, p + "fieldFactor"));
    EXPECT_FALSE(shown(driver, p + "liveLabel"));
    EXPECT_FALSE(shown(driver, p + "lineupDates"));
    // The height has to fall from 62 back to 0 as well, because hiding a container does not by
    // itself release the space its constraint reserves.
    EXPECT_EQ(cell->fieldFactorHeightContraint.lock()->constant(), 0);
}

TEST_F(PartialResultsCellsTest, SingleTeamCellShowsPointsAndTheLineupLines) {
    auto cell = make<MatchDetailSingleTeamPartialResultsCell>();
    ASSERT_TRUE(cell);
    UIDriver driver(cell);
    const std::string p = "MatchDetailSingleTeamPartialResultsCell.";
    // The title and the live label are left at their defaults, which the checks below rely on.
    MatchDetailSingleTeamPartialResultsCellViewModel model;
    model.points = "66";
    model.bonusPoints = "71.5";
    model.lineupDescription = "Formazione inviata";
    model.lineupDate = "01/03/2026 13:30:00";
    cell->configure(model);
    EXPECT_EQ(driver.text(p + "footerTitle"), "Totale parziali");
    EXPECT_EQ(driver.text(p + "points"), "66");
    EXPECT_EQ(driver.text(p + "pointsWithBonus"), "71.5");
    // Description and date share one label, joined by a line break. The double cell above keeps
    // that break even when the description is missing.
    EXPECT_EQ(driver.text(p + "lineupDate"), "Formazione inviata\n01/03/2026 13:30:00");
    EXPECT_TRUE(shown(driver, p + "topLabels"));
    EXPECT_TRUE(shown(driver, p + "lineupDates"));
    EXPECT_FALSE(shown(driver, p + "liveLabel"));
    // The same model is changed and applied again. Both texts are cleared because one alone is
    // enough to keep the lines visible, as the double cell shows with its lone date.
    model.isPointsContainerHidden = true;
    model.lineupDescription.clear();
    model.lineupDate.clear();
    cell->configure(model);
    // Hiding the points takes the labels above them away too, as it does with the double cell's
    // header.
    EXPECT_FALSE(shown(driver, p + "topLabels"));
    EXPECT_FALSE(shown(driver, p + "pointsContainer"));
    EXPECT_FALSE(shown(driver, p + "lineupDates"));
}

} // namespace
} // namespace drovo::test
