#pragma once
// The endpoints of the sealed-bid market's rounds on the markets API, besides
// the item, the roster and the envelope detail. Identifiers
// and the round end go into the path as one percent-encoded segment each, so
// plain values keep the documented paths and "." or ".." fail unsent. The
// offer, deletion and release services are changes: no stored "state" is
// sent and no stored body ever answers them. Included by .cpp files only.
// Its records: the item with its market record and rounds, an envelope of
// the running round, a free agent of the round, the team's existing envelope
// on a player, the bodies of the offer and release requests, and the closed
// envelopes (a movement, a page of them, an envelope detail with every
// offer). Every key is optional unless said: the market's "rnds", every key
// of a round, the type of "frees", "frews" and "iauvs" and the four pause
// flags are required; a present value of another JSON type fails the whole
// reply.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDeleteMovementService.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDeleteOfferService.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidExistingOfferDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidExistingOfferService.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidFreeAgentsDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidFreeAgentsService.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItemDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItemService.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidListService.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementBidDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsResponse.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsService.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferRequest.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferService.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidPageService.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidPlayerRequestItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidPlayerRoundService.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidReleasePlayersService.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidReleasesService.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRosterService.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoundsDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"
