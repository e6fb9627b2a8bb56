/*
 * Works out how a past season ended each time it is asked, storing nothing: the league, season and
 * competition ids seed one run of dice, and either a round-robin table or a knock-out cup is
 * played from it. Scores are drawn, turned into goals and summed per team in a tally, from which
 * the final table is built. The same ids and the same team order give the same result. The number
 * and order of draws matter, since one draw added or moved changes the results after it.
 */
#include "SampleBackend/Honours.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace drovo::sample {

namespace honours_detail {

// The archive's own dice, so the past never shifts when this season's generation changes.
class PastDice {
public:
    // The arithmetic wraps as unsigned. The state must not be 0, as the shifts and xors below
    // would keep it there; the 3 gives seed 0 a usable start.
    explicit PastDice(std::uint32_t seed) : state_(seed * 2246822519u + 3) {}
    // Gives 0 to n - 1, or 0 when n is not positive. The state moves on even then, so such a call
    // still uses up a draw.
    int below(int n) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return n <= 0 ? 0 : static_cast<int>(state_ % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

// A fantasy score between 60 and 84.5, in half points.
double score(PastDice& dice) { return 60 + 0.5 * dice.below(50); }

// Goals by the league's thresholds: 66 is the first goal, each 6 points more another.
int goalsOf(double points) { return points < 66 ? 0 : 1 + static_cast<int>((points - 66) / 6); }

// Rounds to one decimal, halves away from zero: 71.27 becomes 71.3.
double tenth(double value) { return std::round(value * 10) / 10; }

// Running sums for one team. The cup leaves "points" at 0 and ranks by "fantasy" alone.
struct Tally {
    double points = 0, fantasy = 0;
    int played = 0;
};

ArchivedCompetition championship(const Competition& competition, PastDice& dice) {
    std::map<int, Tally> tally;
    // Enters each team beforehand, so that one without a match still gets a row.
    for (int team : competition.teams) tally[team];
    // Every pair meets twice.
    for (std::size_t i = 0; i < competition.teams.size(); ++i)
        for (std::size_t j = 0; j < competition.teams.size(); ++j) {
            // Ordered pairs give each meeting once per side: 4 teams play 12 matches, 6 each.
            if (i == j) continue;
            const int a = competition.teams[i], b = competition.teams[j];
            const double pa = score(dice), pb = score(dice);
            const int ga = goalsOf(pa), gb = goalsOf(pb);
            // Goals decide, not scores: 71.5 against 66 is 1-1 and a point each, while 72 against
            // 66 is 2-1 and three points.
            tally[a].points += ga > gb ? 3 : ga == gb ? 1 : 0;
            tally[b].points += gb > ga ? 3 : ga == gb ? 1 : 0;
            tally[a].fantasy += pa, tally[b].fantasy += pb;
            ++tally[a].played, ++tally[b].played;
        }
    ArchivedCompetition out;
    for (const auto& [team, t] : tally) out.table.push_back({team, 0, t.points, t.played ? tenth(t.fantasy / t.played) : 0});
    // Level teams are split by their unrounded fantasy total, then by lower id, since the map
    // hands them over in id order and the sort is stable. Positions can be given only after this.
    std::stable_sort(out.table.begin(), out.table.end(), [&](const ArchivedRow& x, const ArchivedRow& y) {
        if (x.points != y.points) return x.points > y.points;
        return tally[x.teamId].fantasy > tally[y.teamId].fantasy;
    });
    for (std::size_t i = 0; i < out.table.size(); ++i) out.table[i].position = static_cast<int>(i) + 1;
    return out;
}

ArchivedCompetition cup(const Competition& competition, PastDice& dice, int firstMatchId) {
    std::vector<int> alive = competition.teams;
    // The draw.
    for (std::size_t i = alive.size(); i > 1; --i)
        std::swap(alive[i - 1], alive[static_cast<std::size_t>(dice.below(static_cast<int>(i)))]);
    std::map<int, Tally> tally;
    // Teams out in each round, the last round first once reversed.
    std::vector<std::vector<int>> outByRound;
    ArchivedCompetition out;
    int id = firstMatchId;
    // Each round halves the field, odd team included: 5 teams become 3, then 2, then 1. An empty
    // cup skips the loop.
    while (alive.size() > 1) {
        const auto left = alive.size();
        const char* round = left == 2 ? "Finale" : left <= 4 ? "Semifinale" : "Quarti di finale";
        std::vector<int> next, beaten;
        for (std::size_t i = 0; i + 1 < alive.size(); i += 2) {
            const int a = alive[i], b = alive[i + 1];
            double pa = score(dice), pb = score(dice);
            // A knock-out match has a winner: the home side takes a level score by half a point.
            if (pa == pb) pa += 0.5;
            // Goals are taken after the half point, so a level 65.5 becomes 66 and brings a goal.
            // They may still be equal, as the winner goes by points.
            out.matches.push_back({id++, a, b, pa, pb, goalsOf(pa), goalsOf(pb), round});
            for (const auto& [team, points] : {std::pair{a, pa}, std::pair{b, pb}}) {
                tally[team].fantasy += points;
                ++tally[team].played;
            }
            next.push_back(pa > pb ? a : b);
            beaten.push_back(pa > pb ? b : a);
        }
        // The odd team goes through without a match or a score. It stays last in line, so out of 5
        // it sits out twice and first plays in the final.
        if (alive.size() % 2 == 1) next.push_back(alive.back());
        outByRound.push_back(beaten);
        alive = next;
    }
    // The winner leads, followed by the losers from the final back to the first round, and within
    // a round by fantasy total.
    std::vector<int> order = alive;
    for (auto round = outByRound.rbegin(); round != outByRound.rend(); ++round) {
        auto beaten = *round;
        std::stable_sort(beaten.begin(), beaten.end(), [&](int x, int y) { return tally[x].fantasy > tally[y].fantasy; });
        order.insert(order.end(), beaten.begin(), beaten.end());
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& t = tally[order[i]];
        // In a cup the row's points are the fantasy total, not league points.
        out.table.push_back({order[i], static_cast<int>(i) + 1, tenth(t.fantasy), t.played ? tenth(t.fantasy / t.played) : 0});
    }
    return out;
}

} // namespace honours_detail

const std::vector<PastSeason>& pastSeasons() {
    static const std::vector<PastSeason> seasons{{2022, "2022/23"}, {2023, "2023/24"}};
    return seasons;
}

// Adds the year's last digit: competition 12 in 2023 is 123. Two seasons ten years apart would
// share an id.
int archivedCompetitionId(const Competition& competition, int seasonId) { return competition.id * 10 + seasonId % 10; }

ArchivedCompetition archived(const League& league, const Competition& competition, int seasonId) {
    // Changing any of these factors redraws the whole archive.
    honours_detail::PastDice dice(static_cast<std::uint32_t>(league.id * 7919 + seasonId * 31 + competition.id));
    if (competition.type == 1) return honours_detail::championship(competition, dice);
    // Match ids run on from the archive id times 100, so competition 123 starts at 12300.
    return honours_detail::cup(competition, dice, archivedCompetitionId(competition, seasonId) * 100);
}

} // namespace drovo::sample
