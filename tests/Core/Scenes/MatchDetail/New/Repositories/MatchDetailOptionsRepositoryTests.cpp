// The league's live scoring options read from the stored options of the
// login's league, in a real database file.
#include <gtest/gtest.h>

#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailOptionsRepository.hpp"

namespace drovo::test {
namespace {

using E = LiveSerieAPlayerEventType;
using R = PlayerRole;

// One repository is built per test before any options are stored, yet the tests see every later
// storeOptions, so its answers must come from the stored options at the time of the call. A
// repository that copied the options when it was constructed would fail here.
class MatchDetailOptions : public MatchDetailTest {
protected:
    const MatchDetailOptionsRealmRepository options;
};

TEST_F(MatchDetailOptions, WithoutOptionsEverythingIsNeutral) {
    EXPECT_EQ(options.switchType(), SwitchType::notPresent);
    EXPECT_EQ(options.liveBonus(E::goalScored, R::A), 0);
    EXPECT_EQ(options.liveBonus(E::undefeatedGoalkeeper, R::P), 0);
    EXPECT_EQ(options.cleanSheetBonus(), 0);
    EXPECT_FALSE(options.isDrawClinchingGoalActive());
    EXPECT_FALSE(options.isVictoryClinchingGoalActive());
    EXPECT_FALSE(options.isInvoluntaryAssistActive());
    // Options can be stored while their calculation part is missing. The switch type is still read
    // (3 gives formationChange), but the bonuses, which need that part, stay at 0.
    MatchDetailLeagueOptions noCalculation;
    noCalculation.withCalculation = false;
    noCalculation.switchTypeRaw = 3;
    storeOptions(noCalculation);
    EXPECT_EQ(options.switchType(), SwitchType::formationChange);
    EXPECT_EQ(options.liveBonus(E::goalScored, R::A), 0);
}

TEST_F(MatchDetailOptions, SwitchTypes) {
    // Just 2 and 3 name a switch. The values below them and the 4 above them fall back to
    // notPresent, so an unknown number switches the feature off.
    const std::pair<std::int64_t, SwitchType> cases[] = {{0, SwitchType::notPresent},
                                                         {1, SwitchType::notPresent},
                                                         {4, SwitchType::notPresent},
                                                         {2, SwitchType::standard},
                                                         {3, SwitchType::formationChange}};
    for (const auto& [raw, type] : cases) {
        MatchDetailLeagueOptions o;
        o.switchTypeRaw = raw;
        storeOptions(o);
        EXPECT_EQ(options.switchType(), type) << raw;
    }
}

// The index is asked of the class, not of an instance, and still depends on the stored role
// source, so storeOptions has to run before each group of checks.
TEST_F(MatchDetailOptions, RoleIndexFollowsTheRoleSource) {
    MatchDetailLeagueOptions o;
    o.roleSource = 2;
    storeOptions(o);
    // Under source 2 the goalkeeper gets 0 and the outfield roles share 1, R::A included. Under
    // source 1 the same R::A gets 3.
    EXPECT_EQ(MatchDetailOptionsRealmRepository::bonusMalusRoleIndex(R::Por), 0u);
    EXPECT_EQ(MatchDetailOptionsRealmRepository::bonusMalusRoleIndex(R::Dc), 1u);
    EXPECT_EQ(MatchDetailOptionsRealmRepository::bonusMalusRoleIndex(R::M), 1u);
    EXPECT_EQ(MatchDetailOptionsRealmRepository::bonusMalusRoleIndex(R::A), 1u);
    o.roleSource = 1;
    storeOptions(o);
    EXPECT_EQ(MatchDetailOptionsRealmRepository::bonusMalusRoleIndex(R::P), 0u);
    EXPECT_EQ(MatchDetailOptionsRealmRepository::bonusMalusRoleIndex(R::D), 1u);
    EXPECT_EQ(MatchDetailOptionsRealmRepository::bonusMalusRoleIndex(R::C), 2u);
    EXPECT_EQ(MatchDetailOptionsRealmRepository::bonusMalusRoleIndex(R::A), 3u);
    // Dc has no place among the four roles of source 1 and falls back to 0, the same index as the
    // goalkeeper.
    EXPECT_EQ(MatchDetailOptionsRealmRepository::bonusMalusRoleIndex(R::Dc), 0u);
}

TEST_F(MatchDetailOptions, EventValuesByRole) {
    MatchDetailLeagueOptions o;
    // The role index picks the entry: P reads 1, D reads 2 and C reads 3, while A would need a
    // fourth entry and gets 0.
    o.goalScored = {1, 2, 3};
    o.goalConceded = {-1};
    o.cleanSheet = 1.5;
    storeOptions(o);
    EXPECT_EQ(options.liveBonus(E::goalScored, R::P), 1);
    EXPECT_EQ(options.liveBonus(E::goalScored, R::D), 2);
    EXPECT_EQ(options.liveBonus(E::goalScored, R::C), 3);
    EXPECT_EQ(options.liveBonus(E::goalScored, R::A), 0) << "past the list's end";
    EXPECT_EQ(options.liveBonus(E::goalConceded, R::Por), -1);
    // This event takes the single clean sheet value whatever the role, so even a forward gets 1.5.
    // The event named cleanSheet gives 0.
    EXPECT_EQ(options.liveBonus(E::undefeatedGoalkeeper, R::A), 1.5);
    EXPECT_EQ(options.liveBonus(E::cleanSheet, R::P), 0);
    EXPECT_EQ(options.liveBonus(E::substitute, R::P), 0);
    EXPECT_EQ(options.cleanSheetBonus(), 1.5);
}

TEST_F(MatchDetailOptions, AListIsActiveWhenItsValuesSumAboveZero) {
    // The sum decides, not the presence of a positive entry: {1, -2} adds up to -1 and is
    // inactive, {0, 0.5, 0} adds up to 0.5 and is active.
    const std::pair<std::vector<double>, bool> cases[] = {
        {{}, false}, {{0, 0, 0, 0}, false}, {{1, -2}, false}, {{0, 0.5, 0}, true}};
    for (const auto& [list, active] : cases) {
        MatchDetailLeagueOptions o;
        o.drawClinching = list;
        o.victoryClinching = list;
        o.involuntaryAssist = list;
        storeOptions(o);
        EXPECT_EQ(options.isDrawClinchingGoalActive(), active);
        EXPECT_EQ(options.isVictoryClinchingGoalActive(), active);
        EXPECT_EQ(options.isInvoluntaryAssistActive(), active);
    }
}

} // namespace
} // namespace drovo::test
