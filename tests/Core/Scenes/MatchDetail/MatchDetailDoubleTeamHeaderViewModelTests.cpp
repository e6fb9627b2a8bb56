// The older screen's two-team header: live totals with the current
// competition's home-field factor, over a real database file.
#include <gtest/gtest.h>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailDoubleTeamHeaderViewModel.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"

namespace drovo::test {
namespace {

// storeCurrent() makes competition 7 the current one and saves its detail under the same id, which
// is where the factors come from. A test may call it repeatedly: the later values replace the
// earlier ones, and the same model sees them at its next call.
class OlderDoubleHeaderTest : public MatchDetailTest {
protected:
    static void storeCurrent(CompetitionType type, double home, double final, std::int64_t legs = 2,
                             std::int64_t participants = 10, bool odd = false) {
        makeCurrent(7, type);
        auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
        detail->id = 7;
        detail->id_lega = 12;
        detail->nome = "Competition 7";
        detail->tipo = toRaw(type);
        detail->fattore_campo = home;
        detail->fattore_campo_finale = final;
        detail->gironi = legs;
        detail->partecipanti = participants;
        detail->a_fattore_campo_dispari = odd;
        RealmManager::shared().saveObject(detail);
    }
};

TEST_F(OlderDoubleHeaderTest, LiveResultAddsTheFactorToTheHomeSide) {
    storeCurrent(CompetitionType::directClash, 2, 0);
    MatchDetailDoubleTeamHeaderViewModel model;
    model.homeTeamId = 1;
    model.updateResult(3, "", 70, 68);
    // The factor goes to the home side alone: 70 + 2 = 72.
    EXPECT_EQ(model.result, "72 - 68");
    // A negative home team id gets no factor, so the points stay at 70.
    model.homeTeamId = -2;
    model.updateResult(3, "", 70, 68);
    EXPECT_EQ(model.result, "70 - 68");
    // A battle royale ignores the stored factor of 2. The text keeps the half point of 70.5 but
    // writes 68 without decimals.
    storeCurrent(CompetitionType::battleRoyale, 2, 0);
    model.homeTeamId = 1;
    model.updateResult(3, "", 70.5, 68);
    EXPECT_EQ(model.result, "70.5 - 68");
}

TEST_F(OlderDoubleHeaderTest, FactorByLegAndRoundCode) {
    MatchDetailDoubleTeamHeaderViewModel model;
    // 10 participants, 3 legs: 9 days a leg, the third without the factor.
    storeCurrent(CompetitionType::calendar, 2, 0, 3, 10);
    // Day 18 is the last of the second leg (2 x 9) and day 19 the first of the third.
    EXPECT_EQ(model.homeFieldFactor(18, ""), 2);
    EXPECT_EQ(model.homeFieldFactor(19, ""), std::nullopt);
    storeCurrent(CompetitionType::calendar, 2, 0, 3, 10, true);
    // The odd-leg flag brings the factor back for the same day 19.
    EXPECT_EQ(model.homeFieldFactor(19, ""), 2);
    storeCurrent(CompetitionType::roundTripGroupsWithDecisiveFinal, 2, 3);
    // The code picks the factor: "H" takes the final's 3, "T" none, and "HT" the ordinary 2.
    EXPECT_EQ(model.homeFieldFactor(1, "H"), 3);
    EXPECT_EQ(model.homeFieldFactor(1, "T"), std::nullopt);
    EXPECT_EQ(model.homeFieldFactor(1, "HT"), 2);
    // A stored factor of 0 is given back as no value, not as 0.
    storeCurrent(CompetitionType::directClash, 0, 0);
    EXPECT_EQ(model.homeFieldFactor(1, ""), std::nullopt);
}

} // namespace
} // namespace drovo::test
