#pragma once
// The standard market's endpoints beside the item and the roster: the free
// agents (a bare array of player identifiers), the purchase (POST of
// [{"id","cost"}], answered with the same shape), the release (PUT of the
// same shape), and the purchases ("closed") and released-players
// ("freeagency") lists with one team's or player's page. Included by .cpp
// files only.
// Its records: the item record (the market as "mkt", the asking team's keys
// beside it), the closed operations' page, and the purchase and release
// elements (both keys required each way). Every key of the item and movement
// records is optional; a value of another JSON type, or a "frees", "frews" or
// "brks" object without its required keys, fails the whole payload.
#include <optional>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardFreeAgentsService.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItemService.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardMovementsResponse.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPlayerMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchasePlayerRequest.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchasePlayerRespnse.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseService.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleasePlayerResponseItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleasePlayersService.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRosterInfoService.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRosterMarketInfoService.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardTeamMovementsService.hpp"
#include "Platform/Foundation/JsonFields.hpp"
