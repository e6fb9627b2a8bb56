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
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

using MarketsPlaySmartAuctionRoundsDTO = MarketsSmartAuctionRoundRecord;

// The market keys both bid kinds read beside those every kind shares: the
// rounds (required, or with every key of theirs optional where `Lenient`, as
// the creation flow reads them), the release and recovery rules.
template <class Round, bool Lenient = false>
struct MarketsPlayBidMarketDTO : MarketsCreateRecoveryRecordDTO {
    MarketsRecordField<Lenient, std::vector<Round>> rnds;
    std::optional<bool> paftw;
    std::optional<MarketsItemStartingBidDTO> iauvs;
    std::optional<std::int64_t> pfree;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayBidMarketDTO, MarketsCreateRecoveryRecordDTO,
                              marketsRecordField<Lenient>("rnds", &Self::rnds), optional("paftw", &Self::paftw),
                              optional("iauvs", &Self::iauvs), optional("pfree", &Self::pfree))
};

// A smart-auction market: the play screens' "mkt" of the item, and leniently the creation flow's record.
template <bool Lenient>
struct MarketsPlaySmartAuctionMarketOf : MarketsPlayBidMarketDTO<MarketsSmartAuctionRoundOf<Lenient>, Lenient> {
    std::optional<std::int64_t> tmout;
    std::optional<std::int64_t> crnds;
    std::optional<std::int64_t> nrnds;
    std::optional<std::int64_t> timef;
    std::optional<bool> abid;
    std::optional<bool> shighb;
    using Base = MarketsPlayBidMarketDTO<MarketsSmartAuctionRoundOf<Lenient>, Lenient>;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlaySmartAuctionMarketOf, Base, optional("tmout", &Self::tmout),
                              optional("crnds", &Self::crnds), optional("nrnds", &Self::nrnds), optional("timef", &Self::timef),
                              optional("abid", &Self::abid), optional("shighb", &Self::shighb))
};
using MarketsPlaySmartAuctionMarketDTO = MarketsPlaySmartAuctionMarketOf<false>;

// A sealed-bid market, the same two ways.
template <bool Lenient>
struct MarketsPlaySealedBidMarketOf : MarketsPlayBidMarketDTO<MarketsSealedBidRoundOf<Lenient>, Lenient> {
    std::optional<bool> shbid;
    using Base = MarketsPlayBidMarketDTO<MarketsSealedBidRoundOf<Lenient>, Lenient>;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlaySealedBidMarketOf, Base, optional("shbid", &Self::shbid))
};

// The bid markets' record of one bid, auction or envelope: its identifier, the
// player, the team, the amount and the end, whose key is "eDate" in most
// replies (`DateKey` where a reply names it otherwise). The kinds' records
// append their own keys.
template <MarketsCreateKeyText DateKey>
struct MarketsPlayBidRecordOf {
    std::optional<std::string> id;
    std::optional<std::int64_t> pid;
    std::optional<std::int64_t> tid;
    std::optional<std::int64_t> cost;
    std::optional<std::string> eDate;
    DROVO_MARKETS_FIELDS(MarketsPlayBidRecordOf, optional("id", &Self::id), optional("pid", &Self::pid),
                         optional("tid", &Self::tid), optional("cost", &Self::cost), optional(DateKey.view(), &Self::eDate))
};
using MarketsPlayBidRecordDTO = MarketsPlayBidRecordOf<"eDate">;

// A bid record with the player promised for release ("pidf") and his release value ("cpidf").
template <MarketsCreateKeyText DateKey>
struct MarketsPlayBidPromiseRecordOf : MarketsPlayBidRecordOf<DateKey> {
    std::optional<std::int64_t> pidf;
    std::optional<std::int64_t> cpidf;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayBidPromiseRecordOf, MarketsPlayBidRecordOf<DateKey>, optional("pidf", &Self::pidf),
                              optional("cpidf", &Self::cpidf))
};
using MarketsPlayBidPromiseRecordDTO = MarketsPlayBidPromiseRecordOf<"eDate">;

// A bid record with its deletion flag ("del"): an ended auction or a closed envelope.
struct MarketsPlayBidMovementDTO : MarketsPlayBidRecordDTO {
    std::optional<bool> del;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayBidMovementDTO, MarketsPlayBidRecordDTO, optional("del", &Self::del))
};

// An ended auction with the reason of its deletion: the item's outcomes and the movements' rows.
struct MarketsPlaySmartAuctionOutcomeDTO : MarketsPlayBidMovementDTO {
    std::optional<std::int64_t> tdel;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlaySmartAuctionOutcomeDTO, MarketsPlayBidMovementDTO, optional("tdel", &Self::tdel))
};

struct MarketsPlaySmartAuctionItemDTO : MarketsPlayKindRecordItem<MarketsPlaySmartAuctionMarketDTO> {
    std::optional<std::vector<MarketsPlaySmartAuctionOutcomeDTO>> auct;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlaySmartAuctionItemDTO, MarketsPlayKindRecordItem, optional("auct", &Self::auct))
};

// A running auction of the list.
struct MarketsPlaySmartAuctionDTO : MarketsNetworkResponse, MarketsPlayBidRecordDTO {};

// One running auction in detail; also the "auct" of an ended auction's detail.
struct MarketsPlaySmartAuctionDetailDTO : MarketsNetworkResponse, MarketsPlayBidPromiseRecordDTO {
    // The automatic-bid ceiling.
    std::optional<std::int64_t> abid;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlaySmartAuctionDetailDTO, MarketsPlayBidPromiseRecordDTO, optional("abid", &Self::abid))
};

// One row of a movements page.
struct MarketsPlaySmartAuctionClosedDTO : MarketsNetworkResponse, MarketsPlaySmartAuctionOutcomeDTO {};

// One page of a bid kind's movements: its records ("auct") and the next page's cursor ("lstid", absent on the last page).
template <class Record>
struct MarketsPlayBidMovementsPage : MarketsNetworkResponse {
    std::optional<std::vector<Record>> auct;
    std::optional<std::string> lstid;
    DROVO_MARKETS_FIELDS(MarketsPlayBidMovementsPage, optional("auct", &Self::auct), optional("lstid", &Self::lstid))
};

struct MarketsPlaySmartAuctionMovementsResponse : MarketsPlayBidMovementsPage<MarketsPlaySmartAuctionClosedDTO> {};

// One bid of an ended auction's detail: its moment is "date".
using MarketsPlaySmartAuctionClosedDetailBidDTO = MarketsPlayBidRecordOf<"date">;

struct MarketsPlaySmartAuctionClosedDetailDTO : MarketsNetworkResponse {
    std::optional<MarketsPlaySmartAuctionDetailDTO> auct;
    std::optional<std::vector<MarketsPlaySmartAuctionClosedDetailBidDTO>> bids;
    DROVO_MARKETS_FIELDS(MarketsPlaySmartAuctionClosedDetailDTO, optional("auct", &Self::auct), optional("bids", &Self::bids))
};

struct MarketsPlaySmartAuctionCreateRoundDTO : MarketsNetworkResponse {
    std::optional<std::string> eDate;
    std::optional<std::string> id;
    DROVO_MARKETS_FIELDS(MarketsPlaySmartAuctionCreateRoundDTO, optional("eDate", &Self::eDate), optional("id", &Self::id))
};

using MarketsPlaySmartAuctionReleasePlayerDTO = MarketsPlayBidRecordDTO;

struct MarketsPlaySmartAuctionReleasePlayersDTO : MarketsNetworkResponse {
    std::vector<MarketsPlaySmartAuctionReleasePlayerDTO> safal;
    DROVO_MARKETS_FIELDS(MarketsPlaySmartAuctionReleasePlayersDTO, required("safal", &Self::safal))
};

// ---- bodies

// "plyr": the auctioned player and the bid; a player and an amount wherever the bid markets send one.
using MarketsPlaySmartAuctionCreatePlayerRequest = MarketsPlayKindPlayerValue;

// "plyrf": the player promised for release and his release value, the same record.
using MarketsPlaySmartAuctionCreateReleasedPlayerRequest = MarketsPlaySmartAuctionCreatePlayerRequest;

// A bid on a smart auction: the automatic-bid ceiling (0 when off or empty), the player and the bid, what it bids
// in (`Key`: the round of an opening, "rndid", or the auction raised, "auid") and the promise, "plyrf", left
// out without one.
template <MarketsCreateKeyText Key>
struct MarketsPlaySmartAuctionBidRequest {
    std::int64_t abid = 0;
    MarketsPlaySmartAuctionCreatePlayerRequest plyr;
    std::string target;
    std::optional<MarketsPlaySmartAuctionCreateReleasedPlayerRequest> plyrf;
    bool operator==(const MarketsPlaySmartAuctionBidRequest&) const = default;
    DROVO_MARKETS_FIELDS(MarketsPlaySmartAuctionBidRequest, required("abid", &Self::abid), required("plyr", &Self::plyr),
                         required(Key.view(), &Self::target), optional("plyrf", &Self::plyrf))
};
using MarketsPlaySmartAuctionCreateRequest = MarketsPlaySmartAuctionBidRequest<"rndid">;
using MarketsPlaySmartAuctionRaiseRequest = MarketsPlaySmartAuctionBidRequest<"auid">;

// One released player: his identifier and his release value (not his cost).
using MarketsPlaySmartAuctionReleasePlayerRequestItem = MarketsPlaySmartAuctionCreatePlayerRequest;

} // namespace drovo
