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
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesAcceptProposalService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesCreateProposalRequest.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesCreateProposalService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDeleteProposalService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItemService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMarketListService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDTO.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListResponseDTO.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesReceivedProposalsService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRejectProposalService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRosterService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesTeamMovementsService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesTeamRosterItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesTeamRosterService.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"
