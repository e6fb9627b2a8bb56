/*
 * Turns decoded statistics records into the figures the program works with, and comparison signs
 * into their letters and back. A player's record is expanded in one pass: home and away counts
 * gain a total, goals and assists are merged from their kinds, and fantasy averages are worked out
 * from grade, bonus and malus. A top-team player's counts become a flat list of events.
 */
#include "Core/Scenes/Players/Statistics/StatisticsCoding.hpp"

#include <algorithm>
#include <atomic>

#include "Core/Manager/Logger.hpp"
#include "Platform/Foundation/StringCharacters.hpp"

namespace drovo {

namespace {

// Stores home, away and their sum, so it fits counts and point totals but not averages.
template <class Number>
Statistics<Number> statisticsPair(Number home, Number away) {
    return {home, away, home + away};
}

// The first three characters as a person reads them, upper-cased.
std::string statisticsInitials(const std::string& club) {
    std::string_view rest(club);
    std::string out;
    // Counts characters and not bytes, so a character of several bytes is never cut. A name
    // shorter than three characters is used whole.
    for (int i = 0; i < 3 && !rest.empty(); ++i) {
        auto first = fnd::firstCharacter(rest);
        if (first.empty()) break;
        out += first;
        rest.remove_prefix(first.size());
    }
    return fnd::uppercased(out);
}

// Spreads the bonus and malus totals over the games. Malus is added with the sign it has: grade 6,
// bonus 9 and malus -3 over 10 games give 66 / 10 = 6.6. Without games the result is 0, which
// avoids dividing by zero.
double statisticsFantasyAverage(double grade, double bonus, double malus, std::int64_t games) {
    if (games < 1) return 0;
    const double count = static_cast<double>(games);
    return (grade * count + bonus + malus) / count;
}

} // namespace

StatisticsPlayers StatisticsPlayersWireRecord::player() const {
    StatisticsPlayers p;
    p.playerId = playerId;
    p.name = name;
    p.team = team;
    p.roles = playerRoleList(roles);
    p.gamesStatistics = statisticsPair(playedHome, playedAway);
    // The overall grade is taken from the record, because averages of the two sides cannot be
    // added up.
    p.gradeStatistics = {homeGrade, awayGrade, grade};
    p.yellowCardStatistics = statisticsPair(yellowCardsHome, yellowCardsAway);
    p.redCardsStatistics = statisticsPair(redCardsHome, redCardsAway);
    p.ownGoalsStatistics = statisticsPair(ownGoalsHome, ownGoalsAway);
    p.goalsConcededStatistics = statisticsPair(goalsConcededHome, goalsConcedeAway);
    p.penaltiesSavedStatistics = statisticsPair(penaltiesSavedHome, penaltiesSavedAway);
    p.penaltiesMissedStatistics = statisticsPair(penaltiesMissedHome, penaltiesMissedAway);
    p.penaltiesScoredStatistics = statisticsPair(penaltiesScoredHome, penaltiesScoredAway);
    // Scored penalties count as goals too: 5 goals and 2 penalties at home show as 7.
    p.goalsScoredStatistics = statisticsPair(goalsScoredHome + penaltiesScoredHome, goalsScoredAway + penaltiesScoredAway);
    p.totalAssistStatistics =
        statisticsPair(assistHome + assistSoftHome + assistGoldHome, assistAway + assistSoftAway + assistGoldAway);
    p.starterStatistics = statisticsPair(starterHome, starterAway);
    p.benchedStatistics = statisticsPair(benchedHome, benchedAway);
    p.unavailableStatistics = statisticsPair(unavailableHome, unavailableAway);
    p.bonusStatisitcs = statisticsPair(bonusHome, bonusAway);
    p.malusStatisitcs = statisticsPair(malusHome, malusAway);
    const double home = statisticsFantasyAverage(homeGrade, bonusHome, malusHome, playedHome);
    const double away = statisticsFantasyAverage(awayGrade, bonusAway, malusAway, playedAway);
    const std::int64_t games = playedHome + playedAway;
    // Weights each side by its games. An average of 7 in 1 home game and 6 in 3 away games gives
    // 25 / 4 = 6.25, not the plain mean 6.5.
    const double total = games >= 1 ? (home * static_cast<double>(playedHome) + away * static_cast<double>(playedAway)) /
                                          static_cast<double>(games)
                                    : 0;
    p.fantasyGradeStatistics = {home, away, total};
    p.winningGoalsHome = winningGoalsHome;
    p.winningGoalsAway = winningGoalsAway;
    p.equalizingGoalsHome = equalizingGoalsHome;
    p.equalizingGoalAway = equalizingGoalAway;
    p.teamInitials = statisticsInitials(team);
    return p;
}

std::vector<PlayerEvent> statisticsTopTeamEvents(const std::vector<std::int64_t>& counts) {
    static std::atomic<bool> statisticsClampLogged{false};
    constexpr std::int64_t cap = 99;
    std::vector<PlayerEvent> events;
    // Stops at the shorter of the two lists, so neither is read past its end.
    const std::size_t kinds = std::min(counts.size(), allPlayerEvents.size());
    for (std::size_t k = 0; k < kinds; ++k) {
        std::int64_t count = counts[k];
        if (count < 0 || count > cap) {
            // exchange returns the earlier value, so only one caller logs even when several
            // threads get here together.
            if (!statisticsClampLogged.exchange(true))
                Logger::log("Top team event count out of range (" + std::to_string(count) + "), clamped to 0...99");
            // Must come before the cast below, where a negative count would become a huge unsigned
            // one.
            count = std::clamp<std::int64_t>(count, 0, cap);
        }
        // Events come out grouped in the order of allPlayerEvents: counts of 2, 0, 1 give the
        // first event twice, then the third once.
        events.insert(events.end(), static_cast<std::size_t>(count), allPlayerEvents[k]);
    }
    return events;
}

StatisticsTopTeamPlayer StatisticsTopTeamPlayerWireRecord::player() const {
    // The values are matched by position, so this order must follow the member order of
    // StatisticsTopTeamPlayer.
    return {role, name, grade, fantasyGrade, bonus, malus, team, playerId, statisticsTopTeamEvents(counts)};
}

std::string toRaw(StatisticsComparisonDayTeamSign sign) {
    switch (sign) {
    case StatisticsComparisonDayTeamSign::win: return "V";
    case StatisticsComparisonDayTeamSign::lost: return "P";
    case StatisticsComparisonDayTeamSign::draw: return "N";
    case StatisticsComparisonDayTeamSign::none: return "-";
    }
    return "-";
}

// Tries each sign through toRaw, so the letters are written down in one place only. The match is
// exact, and out keeps its value when nothing matches.
bool fromRaw(const std::string& raw, StatisticsComparisonDayTeamSign& out) {
    for (auto sign : {StatisticsComparisonDayTeamSign::win, StatisticsComparisonDayTeamSign::lost,
                      StatisticsComparisonDayTeamSign::draw, StatisticsComparisonDayTeamSign::none})
        if (toRaw(sign) == raw) {
            out = sign;
            return true;
        }
    return false;
}

} // namespace drovo
