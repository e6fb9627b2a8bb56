/*
 * Turns a flat archive reply into the user's matchdays in three steps: the user's coupons move to
 * the front, days and winners are collected in one pass, and the days are sorted.
 */
#include "Core/Scenes/Bet/BetDay.hpp"

#include <algorithm>

namespace drovo {

std::vector<std::shared_ptr<BetDay>> BetDay::days(const std::vector<BetArchiveElement>& elements, std::int64_t teamId) {
    // The user's coupons first, so every winner finds its day whatever the reply order.
    std::vector<BetArchiveElement> ordered = elements;
    std::stable_partition(ordered.begin(), ordered.end(),
                          [teamId](const BetArchiveElement& element) { return element.teamIdentifier == teamId; });
    std::vector<std::shared_ptr<BetDay>> result;
    for (const auto& element : ordered) {
        if (element.teamIdentifier == teamId) {
            auto day = std::make_shared<BetDay>(element.day, element);
            // Added while the day is created, before other teams' coupons are reached, which puts
            // the user's own win first.
            if (element.isWinning) day->winners.push_back({teamId, element.winningAmount});
            result.push_back(std::move(day));
            continue;
        }
        if (!element.isWinning) continue;
        // If the user has coupons on days 3 and 5, another team's win on day 4 finds nothing and
        // is dropped.
        auto found = std::find_if(result.begin(), result.end(),
                                  [&](const std::shared_ptr<BetDay>& day) { return day->day == element.day; });
        if (found != result.end()) (*found)->winners.push_back({element.teamIdentifier, element.winningAmount});
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const std::shared_ptr<BetDay>& a, const std::shared_ptr<BetDay>& b) { return a->day < b->day; });
    return result;
}

} // namespace drovo
