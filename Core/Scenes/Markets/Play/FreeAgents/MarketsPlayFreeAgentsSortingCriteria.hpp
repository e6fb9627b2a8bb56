#pragma once
// What a market's free-agent list is sorted by, every criterion larger
// values first: the XEV value, the current quotation, the average fantasy
// mark, the games played, the availability index (none counting as 0).
#include <array>

namespace drovo {

enum class MarketsPlayFreeAgentsSortingCriteria { xevp, quotation, averageFantasyMark, gamesPlayed, availabilityIndex };

inline constexpr std::array<MarketsPlayFreeAgentsSortingCriteria, 5> marketsPlayFreeAgentsSortingCriteriaAll{
    MarketsPlayFreeAgentsSortingCriteria::xevp, MarketsPlayFreeAgentsSortingCriteria::quotation,
    MarketsPlayFreeAgentsSortingCriteria::averageFantasyMark, MarketsPlayFreeAgentsSortingCriteria::gamesPlayed,
    MarketsPlayFreeAgentsSortingCriteria::availabilityIndex};

} // namespace drovo
