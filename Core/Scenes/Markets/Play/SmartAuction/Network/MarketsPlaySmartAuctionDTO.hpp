#pragma once
// The wire records of the smart-auction market: the item with its market
// record and rounds, the user's outcomes, running and ended auctions, the
// movements page, an ended auction's detail with its bids, the round of a new
// auction, the release answer, and the bodies of the bid and release
// requests. Every key is optional unless said; the market's "rnds", a
// round's "roles" and "eDate", the type of "frees", "frews" and "iauvs", the
// four pause flags and the release answer's "safal" are required. Included by
// .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlayBidMovementsPage.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlayBidMovementDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlayBidPromiseRecordDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlayBidPromiseRecordOf.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySealedBidMarketOf.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionBidRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionClosedDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionClosedDetailDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionCreatePlayerRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionCreateReleasedPlayerRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionCreateRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionCreateRoundDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDetailDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItemDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionMarketOf.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionMovementsResponse.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionOutcomeDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRaiseRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionReleasePlayerRequestItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionReleasePlayersDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRoundsDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A running auction of the list.
struct MarketsPlaySmartAuctionDTO : MarketsNetworkResponse, MarketsPlayBidRecordDTO {};

} // namespace drovo
