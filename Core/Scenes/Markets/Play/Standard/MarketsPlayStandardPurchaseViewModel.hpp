/*
 * Fits the shared purchase cart view model with the standard market's item, repository, route and
 * selection types. The repository is only forward declared, so code that uses its members must
 * include its definition.
 */
#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCartPurchase.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"

namespace drovo {

class MarketsPlayStandardRepository;

using MarketsPlayStandardPurchaseViewModel =
    MarketsPlayKindCartPurchaseViewModel<MarketsPlayStandardItem, MarketsPlayStandardRepository, MarketsPlayStandardRoute,
                                         MarketsPlayStandardSelection>;

} // namespace drovo
