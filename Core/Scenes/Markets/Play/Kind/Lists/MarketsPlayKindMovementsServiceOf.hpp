/*
 * Fixes a kind's paths at compile time, so that each paths object gives its own service type and
 * callers pass just the market, the division, the list type and the cursor.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindListPaths.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"

namespace drovo {

// The kind's named services over its paths.
template <const MarketsPlayKindListPaths& Paths>
class MarketsPlayKindMovementsServiceOf : public MarketsPlayKindMovementsService {
public:
    // Leaving out `lastId` starts without a cursor; the base's field can still be set later.
    MarketsPlayKindMovementsServiceOf(std::string marketId, std::string division, MarketsPlayMovementsListType listType,
                                      std::optional<std::string> lastId = std::nullopt)
        : MarketsPlayKindMovementsService(Paths, std::move(marketId), std::move(division), listType, std::move(lastId)) {}
};

} // namespace drovo
