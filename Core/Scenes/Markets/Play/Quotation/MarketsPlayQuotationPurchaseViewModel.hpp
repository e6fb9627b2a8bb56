/*
 * Fixes the type arguments of the shared purchase cart's view model for the quotation market: its
 * item, repository, route and selection. No behaviour is added here.
 */
#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCartPurchase.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"

namespace drovo {

class MarketsPlayQuotationRepository;

using MarketsPlayQuotationPurchaseViewModel =
    MarketsPlayKindCartPurchaseViewModel<MarketsPlayQuotationItem, MarketsPlayQuotationRepository, MarketsPlayQuotationRoute,
                                         MarketsPlayQuotationSelection>;

} // namespace drovo
