/*
 * Joins a kind's path prefix, a list's or page's words, the division and the market id into one
 * request path.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"

namespace drovo {

struct MarketsPlayKindListPaths {
    const char* prefix = "";
    const char* (*list)(MarketsPlayMovementsListType) = nullptr;
    // None where the list has no team or player pages.
    const char* (*pages)(MarketsPlayMovementsListType) = nullptr;
};

// Nothing is put between `words` and the division, so `words` must end with its own slash, as
// "team/" does.
inline std::string marketsPlayKindPath(const char* prefix, const std::string& words, const std::string& division,
                                       const std::string& marketId) {
    return prefix + words + marketsPathSegment(division) + "/" + marketsPathSegment(marketId);
}

} // namespace drovo
