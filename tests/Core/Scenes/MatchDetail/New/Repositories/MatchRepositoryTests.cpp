// The stored matches of a competition's Serie A matchday, from a real
// database file: stored order, sides without a team left out, nothing for a
// missing calendar or day.
#include <gtest/gtest.h>

#include "Core/Model/Competition/Competition.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchRepository.hpp"

namespace drovo::test {
namespace {

class MatchRepositoryTest : public MatchDetailTest {
protected:
    // The id is all that is set, so the repository must find the stored days by it and not by
    // anything in the object passed in.
    static Competition competition(std::int64_t id) {
        Competition c;
        c.id = id;
        return c;
    }
    // Keeps the order in which the matches were returned, so that comparing the keys checks the
    // order as well as the choice.
    static std::vector<std::string> keys(const std::vector<Match>& matches) {
        std::vector<std::string> out;
        for (const auto& m : matches) out.push_back(m.primaryIdentifier);
        return out;
    }
};

TEST_F(MatchRepositoryTest, TheDaysMatchesWithoutTheOnesMissingASide) {
    // The day is found by its Serie A number, 21, not by its league number, 2. A side of -1 is
    // missing and drops the match ("c" and "d"), whichever side it is. -2 and 0 are kept, as a
    // ghost and an absent side, so "e" stays.
    storeCompetition(
        7, CompetitionType::calendar, 2,
        {StoredDay(1, 20, true, {StoredMatch("a", 1, 2)}),
         StoredDay(2, 21, false,
                   {StoredMatch("b", 3, 4), StoredMatch("c", 5, -1), StoredMatch("d", -1, 6), StoredMatch("e", -2, 0)})});
    const MatchRealmRepository repository;
    const auto matches = repository.matches(competition(7), 21);
    EXPECT_EQ(keys(matches), (std::vector<std::string>{"b", "e"}));
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].leagueDay, 2);
    EXPECT_EQ(matches[0].championshipDay, 21);
    EXPECT_FALSE(matches[0].isCalculated);
    EXPECT_EQ(matches[1].teamsState, (std::pair{MatchTeamState::ghost, MatchTeamState::absent}));
    EXPECT_EQ(keys(repository.matches(competition(7), 20)), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(repository.matches(competition(7), 22).empty()) << "no such day";
    EXPECT_TRUE(repository.matches(competition(8), 21).empty()) << "no such competition";
    // The last argument leaves the competition without a calendar. That is a different case from
    // an unknown competition, and it gives the same empty list.
    storeCompetition(9, CompetitionType::calendar, 2, {}, false);
    EXPECT_TRUE(repository.matches(competition(9), 21).empty()) << "no calendar";
}

} // namespace
} // namespace drovo::test
