#pragma once
// The create and modify bodies of the auction kinds (smart auction, live
// auction, sealed bid), written and read as the other kinds' bodies are.
// Included by .cpp files only.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkRequest.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateMarketIdentity.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateOpenBodyHead.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreatePauseRequest.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateRecoveryRequest.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateSealedBidRoundsRequest.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateSmartAuctionRoundsRequest.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateStartingBidRequest.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

#define DROVO_MARKETS_BODY_FIELD(key) required(#key, &Self::key)
#define F DROVO_MARKETS_BODY_FIELD

#define DROVO_MARKETS_SMART_AUCTION_FIELDS \
    F(rnds), F(paftw), F(tmout), F(crnds), F(nrnds), F(timef), F(abid), F(shighb), F(pfree), F(frees), F(frews), F(iauvs)

// The rounds and the release and bid terms both bid kinds send after the head.
template <class Round>
struct MarketsCreateBidBodyHead : MarketsCreateOpenBodyHead {
    std::vector<Round> rnds;
    bool paftw = false;
    std::int64_t pfree = 1;
    MarketsCreateRecoveryRequest frees;
    MarketsCreateRecoveryRequest frews;
    MarketsCreateStartingBidRequest iauvs;
};

struct MarketsNewSmartAuctionRequest : MarketsCreateBidBodyHead<MarketsCreateSmartAuctionRoundsRequest> {
    std::int64_t tmout = 0;
    std::int64_t crnds = 0;
    std::int64_t nrnds = 0;
    std::int64_t timef = 0;
    bool abid = false;
    bool shighb = false;
    DROVO_MARKETS_FIELDS(MarketsNewSmartAuctionRequest, F(divis), F(msDat), F(mLabl), DROVO_MARKETS_SMART_AUCTION_FIELDS)
};

struct MarketsModifySmartAuctionRequest : MarketsNewSmartAuctionRequest, MarketsCreateMarketIdentity {
    DROVO_MARKETS_FIELDS(MarketsModifySmartAuctionRequest, F(id), F(lid), F(mType), F(divis), F(msDat), F(mLabl), F(tmstp),
                         F(vers), DROVO_MARKETS_SMART_AUCTION_FIELDS)
};
#undef DROVO_MARKETS_SMART_AUCTION_FIELDS

// No end date: a live auction ends when its teams are full.
struct MarketsNewLiveAuctionRequest : MarketsCreateOpenBodyHead {
    std::int64_t tmky = 1;
    std::string aid;
    std::vector<std::string> tmsis;
    DROVO_MARKETS_FIELDS(MarketsNewLiveAuctionRequest, F(divis), F(msDat), F(mLabl), F(tmky), F(aid), F(tmsis))
};

struct MarketsModifyLiveAuctionRequest : MarketsNewLiveAuctionRequest, MarketsCreateMarketIdentity {
    DROVO_MARKETS_FIELDS(MarketsModifyLiveAuctionRequest, F(mType), F(tmstp), F(vers), F(tmsis), F(aid), F(tmky), F(msDat),
                         F(divis), F(mLabl), F(id), F(lid))
};

// No "meDat": a sealed-bid market ends with its last round.
struct MarketsCreateSealedBidNewRequest : MarketsCreateBidBodyHead<MarketsCreateSealedBidRoundsRequest> {
    bool shbid = false;
    DROVO_MARKETS_FIELDS(MarketsCreateSealedBidNewRequest, F(msDat), F(rnds), F(paftw), F(mLabl), F(shbid), F(pfree), F(frees),
                         F(frews), F(iauvs), F(divis))
};

// The end date and the pause, which a new market does not send.
struct MarketsCreateSealedBidModifyRequest : MarketsCreateSealedBidNewRequest, MarketsCreateMarketIdentity {
    std::string meDat;
    MarketsCreatePauseRequest brks;
    DROVO_MARKETS_FIELDS(MarketsCreateSealedBidModifyRequest, F(id), F(lid), F(mType), F(divis), F(msDat), F(mLabl), F(tmstp),
                         F(vers), F(rnds), F(paftw), F(shbid), F(iauvs), F(pfree), F(frees), F(frews), F(meDat), F(brks))
};

#undef F
#undef DROVO_MARKETS_BODY_FIELD

} // namespace drovo
