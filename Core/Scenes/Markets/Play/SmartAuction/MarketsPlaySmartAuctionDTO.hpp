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
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidMovementDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidMovementsPage.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPromiseRecordDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPromiseRecordOf.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySealedBidMarketOf.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionBidRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionClosedDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionClosedDetailDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionCreatePlayerRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionCreateReleasedPlayerRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionCreateRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionCreateRoundDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDetailDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItemDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMarketOf.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsResponse.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionOutcomeDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionReleasePlayerRequestItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionReleasePlayersDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoundsDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A running auction of the list.
struct MarketsPlaySmartAuctionDTO : MarketsNetworkResponse, MarketsPlayBidRecordDTO {};

} // namespace drovo
