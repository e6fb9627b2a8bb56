#pragma once
// The league statistics' records as the screens read them: one player's
// season figures of a fantasy team, the top team of a fantasy team, and the
// comparison of two teams matchday by matchday. Decoded only (their wire
// forms live in StatisticsCoding.hpp, for .cpp files).
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/Players/Model/PlayerEvent.hpp"

namespace drovo {

// One figure over the home games, the away games and the whole season.
template <class Number>
struct Statistics {
    Number home{};
    Number away{};
    Number total{};
    bool operator==(const Statistics&) const = default;
};

// A player of the team's roster with the server's counts and averages, and
// the figures derived while decoding (totals, goals with penalties, all
// assists, fantasy averages, the club's three-letter initials).
struct StatisticsPlayers {
    std::int64_t playerId = 0;
    std::string name;
    std::string team;
    std::vector<PlayerRole> roles;
    Statistics<std::int64_t> gamesStatistics;
    Statistics<double> fantasyGradeStatistics;
    Statistics<double> gradeStatistics;
    Statistics<std::int64_t> yellowCardStatistics;
    Statistics<std::int64_t> redCardsStatistics;
    Statistics<std::int64_t> ownGoalsStatistics;
    Statistics<std::int64_t> goalsConcededStatistics;
    Statistics<std::int64_t> penaltiesSavedStatistics;
    Statistics<std::int64_t> penaltiesMissedStatistics;
    Statistics<std::int64_t> penaltiesScoredStatistics;
    Statistics<std::int64_t> goalsScoredStatistics;
    Statistics<std::int64_t> totalAssistStatistics;
    Statistics<std::int64_t> starterStatistics;
    Statistics<std::int64_t> benchedStatistics;
    Statistics<std::int64_t> unavailableStatistics;
    Statistics<double> bonusStatisitcs;
    Statistics<double> malusStatisitcs;
    std::int64_t winningGoalsHome = 0;
    std::int64_t winningGoalsAway = 0;
    std::int64_t equalizingGoalsHome = 0;
    std::int64_t equalizingGoalAway = 0;
    std::string teamInitials;
};

// One player of a top team; `events` one element per occurrence, kinds in
// raw-value order.
struct StatisticsTopTeamPlayer {
    PlayerRole role = PlayerRole::P;
    std::string name;
    double grade = 0;
    double fantasyGrade = 0;
    double bonus = 0;
    double malus = 0;
    std::string team;
    std::int64_t playerId = 0;
    std::vector<PlayerEvent> events;
};

struct StatisticsTopTeamResponse {
    // A formation code such as "343".
    std::string formation;
    double topPoints = 0;
    std::vector<StatisticsTopTeamPlayer> team;
};

enum class StatisticsComparisonDayTeamSign { win, lost, draw, none };

struct StatisticsComparisonDayTeam {
    std::int64_t id = 0;
    double matchPoints = 0;
    double fantaPointsSum = 0;
    StatisticsComparisonDayTeamSign sign = StatisticsComparisonDayTeamSign::none;
    bool operator==(const StatisticsComparisonDayTeam&) const = default;
};

struct StatisticsComparisonDay {
    std::int64_t day = 0;
    bool calculated = false;
    StatisticsComparisonDayTeam firstTeam;
    StatisticsComparisonDayTeam secondTeam;
    bool operator==(const StatisticsComparisonDay&) const = default;
};

} // namespace drovo
