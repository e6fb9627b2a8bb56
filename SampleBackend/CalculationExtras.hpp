#pragma once
// What the administrator adds to a round's calculation: extra points (a
// negative value a penalty) for fantasy teams, "altriBonus", and the Serie A
// clubs of postponed matches whose players take the default grade,
// "squadreSeiUfficio". They are kept with the calculation, under
// "/calculationExtras/<league>/<competition>/<round>", count in the round's
// results while it stays calculated, and go when it is cancelled.
#include <map>
#include <set>

#include <nlohmann/json.hpp>

namespace drovo::sample {

class Season;
class State;
struct Competition;
struct League;
struct Lineup;

struct CalculationExtras {
    // Per fantasy team, its extra points.
    std::map<int, double> bonus;
    std::set<int> defaultGradeClubs;

    // The extras of a calculate request's body; a Refusal for a team not of
    // the league, a club not of the season or a value that is not a number.
    static CalculationExtras fromRequest(const nlohmann::json& body, const Season& season, const League& league);
    // Those kept with the round's calculation; none while it is not calculated.
    static CalculationExtras ofRound(const State& state, const League& league, const Competition& competition, int round);
    // Keeps them with the round's calculation (and drops them with `forget`).
    void keep(State& state, const League& league, const Competition& competition, int round) const;
    static void forget(State& state, const League& league, const Competition& competition, int round);

    // The team's extra points, 0 without any.
    double bonusOf(int teamId) const;
    // The team's points on the line-up's day, the extras counted.
    double pointsOf(const Season& season, const Lineup& lineup) const;
};

} // namespace drovo::sample
