// The selfie overlay's teams and result by competition kind: points without
// needless decimals, a battle-royale team's points of its day ("-" when the
// standings lack it), and a ghost side shown as "Ghost".
#include <gtest/gtest.h>

#include "../../MatchDetailSceneTestSupport.hpp"
#include "Core/Persistence/Repositories/CompetitionRealmRepository.hpp"
#include "Core/Persistence/Repositories/TeamRealmRepository.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata_Squadra.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieHeaderViewModel.hpp"
#include "Core/Scenes/Shared/Live/Match.hpp"

namespace drovo::test {
namespace {

// Builds the use case anew for each header asked for, so a test can store its teams and standings
// first and ask again after changing the match.
class MatchDetailSelfieHeaderTest : public MatchDetailSceneTest {
protected:
    MatchDetailSelfieHeaderViewModel header(const std::optional<Match>& match,
                                            std::optional<std::int64_t> team = std::nullopt) const {
        return MatchDetailSelfieGetHeaderViewModelUseCase(std::make_shared<TeamRealmRepository>(),
                                                          std::make_shared<CompetitionRealmRepository>())
            .execute(match, team);
    }
    // Teams 1 and 2 meet on league day 3, the same day the battle-royale test stores its standings
    // for. The team states keep their defaults until a test sets them.
    static Match match(std::int64_t competition, double homePoints = 0) {
        Match m;
        m.competitionId = competition;
        m.firstTeamId = 1;
        m.secondTeamId = 2;
        m.leagueDay = 3;
        m.homePoints = homePoints;
        return m;
    }
};

TEST_F(MatchDetailSelfieHeaderTest, PointsCompetitionsShowTheHomePointsWithoutNeedlessDecimals) {
    storeCompetition(9, CompetitionType::formulaOne, 3, {});
    // A whole-number format would fail on 66.5 and a fixed single decimal would turn 66 into
    // "66.0", so the two checks together pin the format.
    EXPECT_EQ(header(match(9, 66.5)).result, "66.5");
    EXPECT_EQ(header(match(9, 66)).result, "66");
}

TEST_F(MatchDetailSelfieHeaderTest, ABattleRoyaleTeamShowsItsPointsOfTheDayOrADash) {
    storeCompetition(10, CompetitionType::battleRoyale, 3, {});
    storeTeam(1, "Alpha");
    storeTeam(2, "Beta");
    auto realm = RealmManager::shared().realm();
    auto stored = std::make_shared<RLM_Competizioni>();
    stored->id = 10;
    stored->id_lega = 12;
    stored->tipo = toRaw(CompetitionType::battleRoyale);
    RealmManager::shared().saveObject(stored);
    auto standings = std::make_shared<RLM_Competizioni_BattleRoyale>();
    standings->competitionId = 10;
    auto day = std::make_shared<RLM_Competizioni_BattleRoyale_Giornata>();
    day->leagueDay = 3;
    // Only team 2 gets an entry for day 3, so one stored day serves both the points found and the
    // dash.
    auto entry = std::make_shared<RLM_Competizioni_BattleRoyale_Giornata_Squadra>();
    entry->id = 2;
    entry->points = 41;
    day->teams.append(entry);
    standings->days.append(day);
    RealmManager::shared().saveObject(standings);

    // Asking for team 2 picks the entry with id 2 and its 41 points, and the match's second team
    // moves to the home side.
    const auto forTwo = header(match(10), 2);
    EXPECT_EQ(forTwo.result, "41");
    EXPECT_FALSE(forTwo.isHomeTeamHidden);
    EXPECT_EQ(forTwo.homeTeamName, "Beta") << "the team shows as home";
    EXPECT_TRUE(forTwo.isAwayTeamHidden);
    EXPECT_EQ(header(match(10), 1).result, "-") << "team 1 is missing from the day";
    // Team 7 is neither the match's first team (1) nor its second (2), so no side is left to show.
    const auto neither = header(match(10), 7);
    EXPECT_TRUE(neither.isHomeTeamHidden);
    EXPECT_TRUE(neither.isAwayTeamHidden);
}

TEST_F(MatchDetailSelfieHeaderTest, AGhostSideShowsGhostAndAMissingOneIsHidden) {
    storeTeam(1, "Alpha");
    auto m = match(77);
    // The state and not the id makes the ghost: with the same id 0, the normal state further down
    // hides the side instead.
    m.secondTeamId = 0;
    m.teamsState.second = MatchTeamState::ghost;
    auto ghost = header(m);
    EXPECT_EQ(ghost.homeTeamName, "Alpha");
    EXPECT_FALSE(ghost.isAwayTeamHidden);
    EXPECT_EQ(ghost.awayTeamName, "Ghost");
    EXPECT_TRUE(ghost.awayTeamShirtLogoViewModel.isGhost);
    m.teamsState.second = MatchTeamState::normal;
    EXPECT_TRUE(header(m).isAwayTeamHidden);
    // With neither a match nor a team there are no points to read, and the result falls back to
    // the dash.
    EXPECT_EQ(header(std::nullopt, std::nullopt).result, "-");
}

} // namespace
} // namespace drovo::test
