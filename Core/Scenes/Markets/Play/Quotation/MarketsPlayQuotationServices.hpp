#pragma once
// The quotation market's endpoints beside the item and the roster: the free
// agents (a bare array of player identifiers), the purchase (POST of
// [{"id","cost"}]) and the release (PUT of the same shape), both answered
// with the item record, one team's available purchases (a bare integer), the
// purchases ("closed") and released-players ("freeagency") lists with one
// team's or player's page, and the cancellation of a movement (DELETE).
// Included by .cpp files only.
// Its records: a player with a value ("id", "cost", both optional; other
// kinds' items reuse it), one element of a release or purchase body ("id",
// "cost", always sent), the item record (the market as "mkt", the asking
// team's keys beside it), and the closed movements' page (the lists keep each
// movement as the JSON object it arrived as: "id", "del", "pid", "tid",
// "cost", "date" as "yyyyMMddHHmmss" in UTC, converted with
// `toMovement(record, "date")`). Every key of the item and movement records
// is optional; a value of another JSON type fails the whole payload.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationAvailablePurchasesService.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationDeleteMovementService.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationFreeAgentsService.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItemPlayerDTO.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItemService.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationMovementsResponse.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPlayerMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseService.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationReleasePlayerRequestItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationReleasePlayersService.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRosterService.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationTeamMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

using MarketsPlayQuotationPurchasePlayerRequest = MarketsPlayKindPlayerValue;

} // namespace drovo
