/*
 * Supplies the typed roster service and the list paths of the quotation market. The paths are a
 * compile-time constant that pairs the market's prefix with a function choosing the word for a
 * list type.
 */
#pragma once
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The playing team's roster in a market of this kind (GET "v1/playerquotation/action/roster/" + division + "/" + market).
using MarketsPlayQuotationRosterService = MarketsPlayKindRosterService<MarketsType::playerQuotation>;

inline constexpr MarketsCreateKeyText marketsQuotationPrefix = "v1/playerquotation/";
// Only `releasedPlayers` selects the free-agency path; any other list type falls back to the
// closed purchases.
inline const char* marketsQuotationListWord(MarketsPlayMovementsListType listType) {
    return listType == MarketsPlayMovementsListType::releasedPlayers ? "purchases/freeagency/" : "purchases/closed/";
}
// Both word slots hold the same function, so they agree for a given list type.
inline constexpr MarketsPlayKindListPaths marketsQuotationLists{marketsQuotationPrefix.text, &marketsQuotationListWord,
                                                                &marketsQuotationListWord};

} // namespace drovo
