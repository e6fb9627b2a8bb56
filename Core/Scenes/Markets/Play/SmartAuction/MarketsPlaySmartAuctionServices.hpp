#pragma once
// The endpoints of the smart-auction market on the markets API, besides the
// item and roster ones (their own headers). Identifiers go into the path as
// one percent-encoded segment each, so plain identifiers keep the documented
// paths; the movement lists carry their cursor as the "lastId" query value
// written into the path. The bid and release services keep the method their
// creator gives. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovements.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

inline constexpr MarketsCreateKeyText marketsPlaySmartAuctionPrefix = "v1/smartauction/";

using MarketsPlaySmartAuctionListService =
    MarketsPlayKindRecordGet<marketsPlaySmartAuctionPrefix, "action/open/", std::vector<MarketsPlaySmartAuctionDTO>>;
using MarketsPlaySmartAuctionFreeAgentsService =
    MarketsPlayKindRecordGet<marketsPlaySmartAuctionPrefix, "action/freeagency/", std::vector<MarketsPlayerIdentifier>>;

// One auction: division, market, auction.
using MarketsPlaySmartAuctionDetailService =
    MarketsPlayKindRecord<marketsPlaySmartAuctionPrefix, "action/open/detail/", MarketsPlaySmartAuctionDetailDTO>;
using MarketsPlaySmartAuctionClosedDetailService =
    MarketsPlayKindRecord<marketsPlaySmartAuctionPrefix, "action/closed/detail/", MarketsPlaySmartAuctionClosedDetailDTO>;
// DELETE; the answer is a bare JSON boolean.
using MarketsPlaySmartAuctionDeleteMovementService =
    MarketsPlayKindRecord<marketsPlaySmartAuctionPrefix, "action/cancel/", bool, http::HTTPMethod::delete_>;

// A new auction's round for a role (its wire number, the role's position plus one).
using MarketsPlaySmartAuctionCreateRoundService =
    MarketsPlayKindRecord<marketsPlaySmartAuctionPrefix, "action/round/", MarketsPlaySmartAuctionCreateRoundDTO,
                          http::HTTPMethod::get, "/">;

using MarketsPlaySmartAuctionCreateService =
    MarketsPlayKindRecordSend<marketsPlaySmartAuctionPrefix, "action/open/", MarketsPlaySmartAuctionCreateRequest,
                              MarketsPlaySmartAuctionDetailDTO, "/">;
using MarketsPlaySmartAuctionRaiseService =
    MarketsPlayKindRecordSend<marketsPlaySmartAuctionPrefix, "action/raise-bid/", MarketsPlaySmartAuctionRaiseRequest,
                              MarketsPlaySmartAuctionDetailDTO, "/">;
using MarketsPlaySmartAuctionReleasePlayersService =
    MarketsPlayKindRecordSend<marketsPlaySmartAuctionPrefix, "purchases/freeagency/",
                              std::vector<MarketsPlaySmartAuctionReleasePlayerRequestItem>,
                              MarketsPlaySmartAuctionReleasePlayersDTO>;

// ---- the movement lists: ended auctions ("purchases/closed/") or released
// players ("purchases/freeagency/"), one team's ("team/") or player's
// ("player/") after the list's words.

// A paged list of ended auctions or released players, as the shared detail
// pages it (the records as JSON objects): its owner rewrites the cursor between pages.
using MarketsPlaySmartAuctionMovementDetailService = MarketsPlayMovementDetailService;
using MarketsPlaySmartAuctionPageService = MarketsPlayKindBidKindPageService<MarketsPlaySmartAuctionMovementsResponse>;

inline std::string marketsPlaySmartAuctionListWords(MarketsPlaySmartAuctionMovementsListType listType, const char* owner) {
    return std::string(listType == MarketsPlaySmartAuctionMovementsListType::auctions ? "purchases/closed/"
                                                                                      : "purchases/freeagency/") +
           owner;
}

class MarketsPlaySmartAuctionMovementsService : public MarketsPlaySmartAuctionPageService {
public:
    MarketsPlaySmartAuctionMovementsService(std::string marketId, std::string division,
                                            MarketsPlaySmartAuctionMovementsListType listType,
                                            std::optional<std::string> cursor = std::nullopt)
        : MarketsPlaySmartAuctionPageService(marketsPlaySmartAuctionPrefix.text, marketsPlaySmartAuctionListWords(listType, ""),
                                             std::move(marketId), std::move(division), std::move(cursor)) {}
};

template <MarketsPlayKindPageOwner Owner>
class MarketsPlaySmartAuctionOwnerMovementsService : public MarketsPlaySmartAuctionPageService {
public:
    MarketsPlaySmartAuctionOwnerMovementsService(std::string marketId, std::string division, std::int64_t ownerId,
                                                 MarketsPlaySmartAuctionMovementsListType listType)
        : MarketsPlaySmartAuctionPageService(
              marketsPlaySmartAuctionPrefix.text,
              marketsPlaySmartAuctionListWords(listType, Owner == MarketsPlayKindPageOwner::team ? "team/" : "player/"),
              std::move(marketId), std::move(division), std::nullopt, ownerId) {}
};
using MarketsPlaySmartAuctionPlayerMovementsService =
    MarketsPlaySmartAuctionOwnerMovementsService<MarketsPlayKindPageOwner::player>;
using MarketsPlaySmartAuctionTeamMovementsService = MarketsPlaySmartAuctionOwnerMovementsService<MarketsPlayKindPageOwner::team>;

// The item request of this kind ("v1/smartauction/action/" + division + "/" + market) and
// its record. Included by .cpp files only.
using MarketsPlaySmartAuctionItemService = MarketsPlayKindItemService<"v1/smartauction/action/", MarketsPlaySmartAuctionItemDTO>;

// The playing team's roster in a market of this kind (GET
// "v1/smartauction/action/roster/" + division + "/" + market). Included by .cpp files only.
using MarketsPlaySmartAuctionRosterService = MarketsPlayKindRosterService<MarketsType::smartAuction>;

} // namespace drovo
