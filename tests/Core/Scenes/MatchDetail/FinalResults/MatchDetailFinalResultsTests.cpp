// The final-results footer from the stored match detail and from a what-if
// projection: winner colours, formations after substitutions, other-points
// rows, and the cells as a person reads them, reused between models.
#include <gtest/gtest.h>

#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailDoubleTeamFinalResultsCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCellViewModels.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCells.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsOtherPointsViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailSingleTeamFinalResultsCellViewModel.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/StackView.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using RGB = std::tuple<long, long, long>;

// Compares the light variant in whole steps of 0 to 255, so small floating-point differences
// between equal colours do not matter.
RGB finalRgb(const ui::Color& color) {
    auto v = color.light();
    return {std::lround(v.red * 255), std::lround(v.green * 255), std::lround(v.blue * 255)};
}

// The no-lineup date leaves the team without a line-up text, which is why the tests below expect
// "-" and a hidden date container. Modules hold the formation before and after the substitutions,
// parted by a semicolon.
MatchDetailTeam finalTeam(std::int64_t id, double total, std::optional<std::string> modules = std::nullopt,
                          std::vector<double> otherPoints = {}) {
    MatchDetailTeam team;
    team.id = id;
    team.totalPoints = total;
    team.modules = std::move(modules);
    team.otherPoints = std::move(otherPoints);
    team.lastModifyDate = MatchDetailTeam::noLineupDate;
    return team;
}

// Without a result no match detail is set at all, which is a different case from a detail with an
// empty result.
MatchDetailStaticModel finalModel(std::optional<MatchDetailTeam> home, std::optional<MatchDetailTeam> away,
                                  std::optional<std::string> result = std::nullopt) {
    MatchDetailStaticModel m;
    m.teamIdentifiers = {1, 2};
    m.firstTeamDetail = std::move(home);
    m.secondTeamDetail = std::move(away);
    if (result) {
        MatchDetail detail;
        detail.result = *result;
        m.matchDetail = detail;
    }
    return m;
}

class FinalResultsTest : public DispatchTestMode {
protected:
    // The cell test instantiates its nib from the registry, so these registrations have to come
    // before any test body.
    void SetUp() override {
        DispatchTestMode::SetUp();
        registerUIKitResources();
        registerMatchDetailSceneResources();
    }
};

TEST_F(FinalResultsTest, TotalsAreColouredByTheWinner) {
    const RGB green{0x63, 0xC6, 0x17}, red{226, 43, 43};
    const auto primary = finalRgb(ui::Color(assetColor("primary").light()));
    using Model = MatchDetailDoubleTeamFinalResultsCellViewModel;
    const std::tuple<std::optional<std::string>, RGB, RGB> cases[] = {
        {"2-1", green, red}, {"1-2", red, green}, {"1-1", primary, primary}, {std::nullopt, primary, primary}};
    // The totals stay 70 to 68 in every round, so "1-2" turning the away side green shows that the
    // colours follow the result text and not the points.
    for (const auto& [result, home, away] : cases) {
        Model model(finalModel(finalTeam(1, 70), finalTeam(2, 68), result));
        EXPECT_EQ(finalRgb(model.homePointsBackgroundColor), home) << result.value_or("none");
        EXPECT_EQ(finalRgb(model.awayPointsBackgroundColor), away) << result.value_or("none");
    }
    // Three numbers are not a home and away pair, so the colour stays neutral although the first
    // is the largest.
    EXPECT_EQ(finalRgb(Model::pointsColors({3, 1, 0}).first), primary);
    // A projection's "home-away" result reads the same way.
    ProjectionsInfoResult projection;
    projection.teams = {ProjectionsInfoResultTeam{}, ProjectionsInfoResultTeam{}};
    projection.result = "0-3";
    Model fromProjection(projection);
    EXPECT_EQ(finalRgb(fromProjection.homePointsBackgroundColor), red);
    EXPECT_EQ(finalRgb(fromProjection.awayPointsBackgroundColor), green);
}

TEST_F(FinalResultsTest, FormationRowShowsAChangeAfterTheSubstitutions) {
    using Single = MatchDetailSingleTeamFinalResultsCellViewModel;
    // Equal modules mean that the substitutions changed nothing, so there is no formation to show.
    Single same(finalModel(finalTeam(1, 70, "343;343"), std::nullopt));
    EXPECT_TRUE(same.isFormationsContainerHidden);
    Single changed(finalModel(finalTeam(1, 70.5, "343;352"), std::nullopt));
    EXPECT_FALSE(changed.isFormationsContainerHidden);
    // The label takes the second module and puts dashes between its digits: "343;352" reads as
    // 3-5-2.
    EXPECT_EQ(changed.formation, "3-5-2");
    EXPECT_EQ(changed.points, "70.5");
    // A single module does not count as unchanged: the row stays visible, but there is no
    // formation text for it.
    Single lone(finalModel(finalTeam(1, 70, "343"), std::nullopt));
    EXPECT_FALSE(lone.isFormationsContainerHidden);
    EXPECT_FALSE(lone.formation);
    // With no team on either side the points fall back to a dash and both containers hide.
    Single none(finalModel(std::nullopt, std::nullopt));
    EXPECT_EQ(none.points, "-");
    EXPECT_TRUE(none.isFormationsContainerHidden);
    EXPECT_TRUE(none.isLineupDateContainerHidden);

    // Two teams: only the away side changed; the home label keeps its second module.
    MatchDetailDoubleTeamFinalResultsCellViewModel two(finalModel(finalTeam(1, 70, "343;343"), finalTeam(2, 68, "442;433")));
    // One changed side is enough to show the container, and then both labels are filled.
    EXPECT_FALSE(two.isFormationsContainerHidden);
    EXPECT_EQ(two.homeFormation, "3-4-3");
    EXPECT_EQ(two.awayFormation, "4-3-3");
    // Neither side has line-up texts: the container hides, the texts read "-".
    EXPECT_TRUE(two.isLineupsDateContainerHidden);
    EXPECT_EQ(two.homeLineupDescription, "-");
    EXPECT_EQ(two.awayLineupDate, "-");
}

TEST_F(FinalResultsTest, OtherPointsRowsFollowThePositionsOfBothTeams) {
    // The index in each list is the position that becomes a row's id. A row appears when either
    // team has a value other than zero there: 1 and 8 from home, 2 from away, so the ids are 1, 2,
    // 8.
    std::vector<double> home(10, 0), away(10, 0);
    home[1] = -1;
    home[8] = 1.5;
    away[2] = 0.0001234567;
    MatchDetailDoubleTeamFinalResultsCellViewModel two(
        finalModel(finalTeam(1, 70, std::nullopt, home), finalTeam(2, 68, std::nullopt, away)));
    ASSERT_EQ(two.otherPointsViewModels.size(), 3u);
    EXPECT_FALSE(two.isOtherPointsContainerHidden);
    std::vector<std::int64_t> ids;
    for (const auto& row : two.otherPointsViewModels) ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 8}));
    // The third row is position 8, where home has 1.5 and away has nothing. The zero side still
    // shows "0", at half the opacity of the normal text, while the side with points takes the
    // primary colour.
    const auto& factor = two.otherPointsViewModels[2];
    EXPECT_EQ(factor.title, localizedString("match_detail.field_factor"));
    EXPECT_EQ(factor.leftPointText, "1.5");
    EXPECT_EQ(factor.rightPointText, "0");
    EXPECT_FALSE(factor.leftPointHidden);
    EXPECT_EQ(finalRgb(factor.leftPointTextColor), finalRgb(ui::Color(assetColor("primary").light())));
    EXPECT_DOUBLE_EQ(factor.rightPointTextColor.light().alpha, 0.5 * assetColor("onSurface").light().alpha);
    // Six significant digits are kept, so 0.0001234567 becomes 0.000123457. The value is tiny but
    // not zero, so it still earns its row.
    EXPECT_EQ(two.otherPointsViewModels[1].rightPointText, "0.000123457");

    // Without a home detail there are no rows at all.
    MatchDetailDoubleTeamFinalResultsCellViewModel noHome(finalModel(std::nullopt, finalTeam(2, 68, std::nullopt, away)));
    // The away list still has its value at position 2, so it is the missing home team that empties
    // the rows.
    EXPECT_TRUE(noHome.otherPointsViewModels.empty());
    EXPECT_TRUE(noHome.isOtherPointsContainerHidden);
    EXPECT_EQ(noHome.homePoints, "-");

    // One team: rows in ascending order, the single value on the right.
    std::vector<double> single(10, 0);
    // Position 3 is filled before 1 to make clear that the order comes from the positions, not
    // from when they were set.
    single[3] = 2;
    single[1] = -1;
    MatchDetailSingleTeamFinalResultsCellViewModel one(finalModel(finalTeam(1, 70, std::nullopt, single), std::nullopt));
    ASSERT_EQ(one.otherPointsViewModels.size(), 2u);
    EXPECT_EQ(one.otherPointsViewModels[0].id, 1);
    EXPECT_TRUE(one.otherPointsViewModels[0].leftPointHidden);
    EXPECT_EQ(one.otherPointsViewModels[0].rightPointText, "-1");
    EXPECT_EQ(one.otherPointsViewModels[1].id, 3);

    // A position past the titles and the lists shows empty sides instead of failing.
    auto beyond = MatchDetailFinalResultsOtherPointsViewModel::stored(finalTeam(1, 0, std::nullopt, {1}), nullptr, 12);
    // Position 12 is beyond the one-entry list, and the other team is null.
    EXPECT_EQ(beyond.title, "");
    EXPECT_EQ(beyond.rightPointText, "");
}

TEST_F(FinalResultsTest, ProjectionRowsAndLineupLines) {
    ProjectionsInfoResult projection;
    ProjectionsInfoResultTeam team;
    // The formation is the same before and after the calculation, the projection's counterpart of
    // "343;343", so its row is hidden.
    team.formation = "343";
    team.formationAfterCalculus = "343";
    team.totalPoints = 71.5;
    team.homeAdvantage = 2;
    projection.teams = {team};
    projection.message = "Simulazione";
    MatchDetailSingleTeamFinalResultsCellViewModel one(projection);
    EXPECT_EQ(one.points, "71.5");
    EXPECT_TRUE(one.isFormationsContainerHidden);
    // A projection has no line-up date; its message fills the line-up text instead and makes that
    // container visible.
    EXPECT_EQ(one.lineupDescription, "Simulazione");
    EXPECT_FALSE(one.isLineupDateContainerHidden);
    // Only the home advantage was set, and bonuses left at their defaults make no rows.
    ASSERT_EQ(one.otherPointsViewModels.size(), 1u);
    EXPECT_EQ(one.otherPointsViewModels[0].title, title(ProjectionsInfoResultTeamBonus::homeAdvantage));
    EXPECT_TRUE(one.otherPointsViewModels[0].leftPointHidden);
    EXPECT_EQ(one.otherPointsViewModels[0].rightPointText, "2");

    // A single team in the two-team cell: the away side reads "-".
    team.formationAfterCalculus = "352";
    // The list holds a copy of the team, so the changed formation has to be put in again. Clearing
    // the message is what hides the line-up container this time.
    projection.teams = {team};
    projection.message.clear();
    MatchDetailDoubleTeamFinalResultsCellViewModel two(projection);
    EXPECT_EQ(two.awayPoints, "-");
    EXPECT_EQ(two.awayFormation, "-");
    EXPECT_FALSE(two.isFormationsContainerHidden);
    EXPECT_TRUE(two.isLineupsDateContainerHidden);
    EXPECT_TRUE(two.isLiveLabelHidden);
}

TEST_F(FinalResultsTest, DoubleCellShowsItsRowsAndKeepsNoneOfThePreviousModel) {
    auto cell = std::dynamic_pointer_cast<MatchDetailDoubleTeamFinalResultsCell>(
        ui::LayoutBuilderRegistry::shared().instantiateNib(MatchDetailDoubleTeamFinalResultsCell::typeName));
    ASSERT_TRUE(cell);
    UIDriver driver(cell);
    const std::string p = "MatchDetailDoubleTeamFinalResultsCell.";
    std::vector<double> home(10, 0), away(10, 0);
    home[1] = 1;
    home[8] = 2;
    away[2] = 0.5;
    auto model = finalModel(finalTeam(1, 72.5, "343;352", home), finalTeam(2, 68, "442;442", away), "2-1");
    model.isLive = true;
    cell->configure(MatchDetailDoubleTeamFinalResultsCellViewModel(model));
    EXPECT_EQ(driver.text(p + "homePointsLabel"), "72.5");
    EXPECT_EQ(driver.text(p + "awayPointsLabel"), "68");
    EXPECT_EQ(driver.text(p + "homeFormationLabel"), "3-5-2");
    // Description and date share one label on two lines, each with its own dash. The text is set
    // even though the container around it is hidden.
    EXPECT_EQ(driver.text(p + "homeLineupDateLabel"), "-\n-");
    EXPECT_FALSE(driver.find(p + "formationsContainer")->isHidden());
    EXPECT_FALSE(driver.find(p + "liveLabelContainer")->isHidden());
    EXPECT_TRUE(driver.find(p + "lineupsDateContainer")->isHidden());
    EXPECT_EQ(finalRgb(driver.find(p + "homePointsContainer")->backgroundColor().value_or(ui::Color())), (RGB{0x63, 0xC6, 0x17}));
    // The cell refers to its stack weakly. Locking it once lets the checks after reuse look at the
    // very same stack.
    auto stack = cell->otherPointsStackView.lock();
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->arrangedSubviews().size(), 3u);
    EXPECT_TRUE(driver.findByText(localizedString("match_detail.captain_modifier")) == nullptr);
    EXPECT_TRUE(driver.findByText(localizedString("match_detail.field_factor")));

    // Resetting the list drops positions 1 and 8, so the second model has the single row 5 and no
    // away team.
    home.assign(10, 0);
    home[5] = 1;
    cell->prepareForReuse();
    cell->configure(
        MatchDetailDoubleTeamFinalResultsCellViewModel(finalModel(finalTeam(1, 60, std::nullopt, home), std::nullopt)));
    // One row, not four: the three rows of the first model were removed before the new one was
    // added.
    EXPECT_EQ(stack->arrangedSubviews().size(), 1u);
    EXPECT_FALSE(driver.findByText(localizedString("match_detail.field_factor")));
    EXPECT_EQ(driver.text(p + "awayPointsLabel"), "-");
    // No configure follows here, which shows that preparing for reuse empties the stack by itself.
    cell->prepareForReuse();
    EXPECT_TRUE(stack->arrangedSubviews().empty());
}

} // namespace
} // namespace drovo::test
