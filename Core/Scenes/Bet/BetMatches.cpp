/*
 * Filters a calendar day's matches and sorts what is left; null entries are dropped too.
 */
#include "Core/Scenes/Bet/BetMatches.hpp"

#include <algorithm>

#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"

namespace drovo {

std::vector<std::shared_ptr<RLM_Calendario_Incontri_Incontri>> betCouponMatches(
    const std::shared_ptr<RLM_Calendario_Incontri>& day) {
    std::vector<std::shared_ptr<RLM_Calendario_Incontri_Incontri>> matches;
    if (!day) return matches;
    for (const auto& match : day->incontri())
        if (match && match->id_squadra_a() != -1 && match->id_squadra_b() != -1) matches.push_back(match);
    // With ids 7, 3 and 5, where 3 has a side of -1, the result is 5, 7.
    std::stable_sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
    return matches;
}

} // namespace drovo
