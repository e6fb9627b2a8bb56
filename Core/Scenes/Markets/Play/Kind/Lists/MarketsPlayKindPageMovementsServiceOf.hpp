/*
 * Fixes a kind's paths and the owner at compile time, leaving the constructor with the values that
 * change per request. It adds no state or behaviour to the base service.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindListPaths.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindPageMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindPageOwner.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"

namespace drovo {

// Paths is a reference parameter, so it must name an object with static storage duration. Each
// pair of paths and owner makes a distinct type.
template <const MarketsPlayKindListPaths& Paths, MarketsPlayKindPageOwner Owner>
class MarketsPlayKindPageMovementsServiceOf : public MarketsPlayKindPageMovementsService {
public:
    // Without a lastId the request carries no cursor value.
    MarketsPlayKindPageMovementsServiceOf(std::string marketId, std::string division, std::int64_t ownerId,
                                          MarketsPlayMovementsListType listType, std::optional<std::string> lastId = std::nullopt)
        : MarketsPlayKindPageMovementsService(Paths, Owner == MarketsPlayKindPageOwner::team ? "team/" : "player/",
                                              std::move(marketId), std::move(division), ownerId, listType, std::move(lastId)) {}
};

} // namespace drovo
