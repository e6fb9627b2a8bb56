#pragma once
// The trades market's endpoints beside the item and the roster: one team's
// tradable players, the creation of a proposal (POST with its body), its
// acceptance, rejection and deletion (POST, PUT, DELETE on one path; the
// deletion answers a bare boolean), one proposal, and the four paged lists
// (sent, received, accepted, one team's accepted). Identifiers are single
// percent-encoded path segments and the cursor a percent-encoded query value;
// the first page sends an empty "lastId=". The list endpoints are shared
// objects whose cursor their repository advances. Changes never use a stored
// reply (MarketsService). Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesAcceptProposalService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesCreateProposalRequest.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesCreateProposalService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesDeleteProposalService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesItemService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesMarketListService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesProposalDTO.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesProposalDetailService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesProposalsListResponseDTO.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesProposalsListService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesReceivedProposalsService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesRejectProposalService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesRosterService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesTeamMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesTeamRosterItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesTeamRosterService.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"
