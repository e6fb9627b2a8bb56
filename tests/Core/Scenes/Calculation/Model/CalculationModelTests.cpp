// The calculation's rules that need no screen: the amount field's typing
// rule, the badge of an extra, the merge of the teams' modules with the
// edited extras, the postponed match's text and the day's five-second wait.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationAddBonusViewModel.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusCell.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusCellViewModel.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusViewModel.hpp"
#include "Core/Scenes/Calculation/CalculationTestSupport.hpp"
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeViewModel.hpp"
#include "Core/Scenes/Calculation/Model/CalculationModels.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

// One edit of the amount field: the text before it, the range it replaces (start, then length),
// what is typed or pasted, and the text shown afterwards. An empty `shown` means the edit is
// refused.
struct CalculationModelTestsAmountCase {
    std::string text;
    ui::TextRange range;
    std::string replacement;
    std::optional<std::string> shown;
};

TEST(CalculationModelTest, TheAmountFieldAcceptsHalvesOnly) {
    // The rule judges the whole resulting text, not the typed character: "2.5" plus "0" passes as
    // "2.50", while "1.5" plus "3" would give 1.53 and is refused. A comma becomes a point, a
    // digit typed after a lone "0" replaces it, and deleting the last digit leaves "0" instead of
    // an empty field.
    const std::vector<CalculationModelTestsAmountCase> cases = {
        {"0", {1, 0}, ",", "0."},         {"1.", {2, 0}, "5", "1.5"},   {"1.5", {3, 0}, "3", std::nullopt},
        {"0", {1, 0}, "-", std::nullopt}, {"2.5", {3, 0}, "0", "2.50"}, {"2", {0, 1}, "", "0"},
        {"0", {1, 0}, "7", "7"},          {"0", {0, 1}, "0.5", "0.5"},  {"1", {1, 0}, ".25", std::nullopt},
        {"", {0, 0}, "a", std::nullopt},  {"", {0, 0}, "4", "4"},       {"12", {2, 0}, "e5", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " + " + c.replacement);
        EXPECT_EQ(calculationAmountChange(c.text, c.range, c.replacement), c.shown);
    }
    // The range starts at 5 in a text of length 1, so the function must check bounds before it
    // replaces anything.
    EXPECT_EQ(calculationAmountChange("1", {5, 2}, "2"), std::nullopt) << "a change outside the text is refused";
}

// A separate fixture name is needed because GoogleTest does not allow TEST and TEST_F in one
// suite.
class CalculationModelStoreTest : public CalculationTest {};

TEST_F(CalculationModelStoreTest, TheBadgeShowsTheNetValueInItsColours) {
    rx::PublishRelay<std::int64_t> taps;
    // The last two numbers are bonus and malus, and the badge shows their difference: 1.5 - 0
    // gives "+1.5". The stored digits "343" gain their dashes here.
    const CalculationBonusCellViewModel plus({12, "343", 1.5, 0}, taps, false);
    EXPECT_EQ(plus.teamName, "Rossi United");
    EXPECT_EQ(plus.bonus, "+1.5");
    EXPECT_EQ(plus.formation, "3-4-3");
    EXPECT_EQ(plus.bonusColor, ui::Color(133 / 255.0, 217 / 255.0, 65 / 255.0));
    const CalculationBonusCellViewModel minus({99, "442", 0, 3}, taps, true);
    EXPECT_EQ(minus.bonus, "-3");
    EXPECT_EQ(minus.bonusColor, ui::Color(255 / 255.0, 77 / 255.0, 77 / 255.0));
    EXPECT_EQ(minus.teamName, "") << "a team no longer stored";
    EXPECT_FALSE(minus.recognizeTapOnEntireCell);
    // Equal bonus and malus cancel out, 2 - 2, so the badge reads "0" without a sign and takes the
    // neutral colours.
    const CalculationBonusCellViewModel none({5, "442", 2, 2}, taps, false);
    EXPECT_EQ(none.bonus, "0");
    EXPECT_EQ(none.bonusColor, assetColor("iceBlueTwo"));
    EXPECT_EQ(none.bonusTextColor, ui::Color(74 / 255.0, 85 / 255.0, 107 / 255.0));
    EXPECT_EQ(calculationBonusText(-0.5), "-0.5");
    // Each badge's value reads against its fill.
    for (const auto* badge : {&plus, &minus, &none}) {
        // Only the light variants of both colours are compared.
        const auto fill = badge->bonusColor.light(), text = badge->bonusTextColor.light();
        EXPECT_GE(ui::contrastRatio(text.red, text.green, text.blue, fill.red, fill.green, fill.blue), ui::minimumTextContrast)
            << badge->bonus;
    }
}

TEST(CalculationModelTest, EveryTeamKeepsItsModuleAndOnlyItsOwnExtra) {
    const std::vector<BonusMalus> modules = {{12, "3-4-3", 0, 0}, {5, "4-4-2", 0, 0}};
    // Team 5's edit carries an empty formation, so the merge must take only its values and keep
    // "4-4-2". Team 99 has no module and drops out; team 12 has no edit and stays at zero.
    const std::vector<BonusMalus> edited = {{5, "", 0, 2.5}, {99, "", 1, 0}};
    EXPECT_EQ(CalculationBonusViewModel::merge(modules, edited),
              (std::vector<BonusMalus>{{12, "3-4-3", 0, 0}, {5, "4-4-2", 0, 2.5}}));
}

TEST(CalculationModelTest, TickingAMatchTwiceUnticksIt) {
    auto once = calculationToggledSelection({}, 7);
    EXPECT_EQ(once, (std::set<std::int64_t>{7}));
    EXPECT_TRUE(calculationToggledSelection(once, 7).empty());
}

TEST(CalculationModelTest, APostponedMatchShowsThreeCapitalsOfEachTeam) {
    CalculusDayResentMatch match{1, 2, "alpha", "Bravo", "", ""};
    EXPECT_EQ(match.matchText(), "ALP - BRA");
    // A name shorter than three letters is used whole, and the text follows the changed name on
    // the next call.
    match.firstTeamName = "Ab";
    EXPECT_EQ(match.matchText(), "AB - BRA");
}

class CalculationModelClockTest : public ::testing::Test {
protected:
    void SetUp() override { dispatch::TestMode::enable(); }
    void TearDown() override {
        // The queue is drained while test mode is still on, so no delayed step is left over when
        // it is switched off.
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::disable();
    }
};

TEST_F(CalculationModelClockTest, TheWaitEndsAfterFiveSecondsAndASecondStartDoesNotDoubleIt) {
    int ended = 0;
    auto day = std::make_shared<CalculusDay>(7, 9, false);
    day->shouldWaitToRecalc = true;
    day->elapsingCompletion = [&] { ++ended; };
    // The first step counts at once, so the value runs ahead of the clock: 2.5 after 2.0 seconds.
    day->setElapsedTime(CalculusDay::waitStep);
    dispatch::TestMode::advance(2.0);
    EXPECT_DOUBLE_EQ(day->elapsedTime(), 2.5);
    // Starting again drops the step still pending: the wait restarts, once.
    day->setElapsedTime(CalculusDay::waitStep);
    // Just short of five seconds after the restart the value already reads 5.0, yet the completion
    // has not run; it comes with the next step.
    dispatch::TestMode::advance(4.9);
    EXPECT_EQ(ended, 0);
    EXPECT_DOUBLE_EQ(day->elapsedTime(), 5.0);
    dispatch::TestMode::advance(0.5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(day->shouldWaitToRecalc);
    EXPECT_DOUBLE_EQ(day->elapsedTime(), 0);
    dispatch::TestMode::advance(10);
    EXPECT_EQ(ended, 1) << "nothing runs after the end";
    // An empty queue shows that the last step did not schedule another.
    EXPECT_EQ(dispatch::TestMode::pendingCount(), 0u);
}

} // namespace
} // namespace drovo::test
