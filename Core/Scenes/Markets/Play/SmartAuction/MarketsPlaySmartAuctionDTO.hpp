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
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRecords.hpp"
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
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayBidMarketDTO;
        return std::tuple_cat(std::tuple{marketsRecordField<Lenient>("rnds", &D::rnds), optional("paftw", &D::paftw),
                                         optional("iauvs", &D::iauvs), optional("pfree", &D::pfree)},
                              MarketsCreateRecoveryRecordDTO::fields());
    }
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
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySmartAuctionMarketOf;
        using Base = MarketsPlayBidMarketDTO<MarketsSmartAuctionRoundOf<Lenient>, Lenient>;
        return std::tuple_cat(std::tuple{optional("tmout", &D::tmout), optional("crnds", &D::crnds), optional("nrnds", &D::nrnds),
                                         optional("timef", &D::timef), optional("abid", &D::abid), optional("shighb", &D::shighb)},
                              Base::fields());
    }
};
using MarketsPlaySmartAuctionMarketDTO = MarketsPlaySmartAuctionMarketOf<false>;

// A sealed-bid market, the same two ways.
template <bool Lenient>
struct MarketsPlaySealedBidMarketOf : MarketsPlayBidMarketDTO<MarketsSealedBidRoundOf<Lenient>, Lenient> {
    std::optional<bool> shbid;
    static constexpr auto fields() {
        using Base = MarketsPlayBidMarketDTO<MarketsSealedBidRoundOf<Lenient>, Lenient>;
        return std::tuple_cat(std::tuple{fnd::json::optional("shbid", &MarketsPlaySealedBidMarketOf::shbid)}, Base::fields());
    }
};

// The key of a bid record's moment: "eDate" in most replies (`DateKey::name` where a reply names it otherwise).
struct MarketsPlayBidEDateKey {
    static constexpr const char* name = "eDate";
};

// The bid markets' record of one bid, auction or envelope: its identifier, the
// player, the team, the amount and the end. The kinds' records append their own keys.
template <class DateKey>
struct MarketsPlayBidRecordOf {
    std::optional<std::string> id;
    std::optional<std::int64_t> pid;
    std::optional<std::int64_t> tid;
    std::optional<std::int64_t> cost;
    std::optional<std::string> eDate;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayBidRecordOf;
        return std::tuple{optional("id", &D::id), optional("pid", &D::pid), optional("tid", &D::tid),
                          optional("cost", &D::cost), optional(DateKey::name, &D::eDate)};
    }
};
using MarketsPlayBidRecordDTO = MarketsPlayBidRecordOf<MarketsPlayBidEDateKey>;

// A bid record with the player promised for release ("pidf") and his release value ("cpidf").
template <class DateKey>
struct MarketsPlayBidPromiseRecordOf : MarketsPlayBidRecordOf<DateKey> {
    std::optional<std::int64_t> pidf;
    std::optional<std::int64_t> cpidf;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayBidPromiseRecordOf;
        return std::tuple_cat(std::tuple{optional("pidf", &D::pidf), optional("cpidf", &D::cpidf)},
                              MarketsPlayBidRecordOf<DateKey>::fields());
    }
};
using MarketsPlayBidPromiseRecordDTO = MarketsPlayBidPromiseRecordOf<MarketsPlayBidEDateKey>;

// A bid record with its deletion flag ("del"): an ended auction or a closed envelope.
struct MarketsPlayBidMovementDTO : MarketsPlayBidRecordDTO {
    std::optional<bool> del;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple_cat(std::tuple{optional("del", &MarketsPlayBidMovementDTO::del)}, MarketsPlayBidRecordDTO::fields());
    }
};

// An ended auction with the reason of its deletion: the item's outcomes and the movements' rows.
struct MarketsPlaySmartAuctionOutcomeDTO : MarketsPlayBidMovementDTO {
    std::optional<std::int64_t> tdel;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple_cat(std::tuple{optional("tdel", &MarketsPlaySmartAuctionOutcomeDTO::tdel)},
                              MarketsPlayBidMovementDTO::fields());
    }
};

struct MarketsPlaySmartAuctionItemDTO : MarketsPlayKindRecItem<MarketsPlaySmartAuctionMarketDTO> {
    std::optional<std::vector<MarketsPlaySmartAuctionOutcomeDTO>> auct;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple_cat(std::tuple{optional("auct", &MarketsPlaySmartAuctionItemDTO::auct)}, MarketsPlayKindRecItem::fields());
    }
};

// A running auction of the list.
struct MarketsPlaySmartAuctionDTO : MarketsNetworkResponse, MarketsPlayBidRecordDTO {};

// One running auction in detail; also the "auct" of an ended auction's detail.
struct MarketsPlaySmartAuctionDetailDTO : MarketsNetworkResponse, MarketsPlayBidPromiseRecordDTO {
    // The automatic-bid ceiling.
    std::optional<std::int64_t> abid;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple_cat(std::tuple{optional("abid", &MarketsPlaySmartAuctionDetailDTO::abid)},
                              MarketsPlayBidPromiseRecordDTO::fields());
    }
};

// One row of a movements page.
struct MarketsPlaySmartAuctionClosedDTO : MarketsNetworkResponse, MarketsPlaySmartAuctionOutcomeDTO {};

// One page of a bid kind's movements: its records ("auct") and the next page's cursor ("lstid", absent on the last page).
template <class Record>
struct MarketsPlayBidMovementsPage : MarketsNetworkResponse {
    std::optional<std::vector<Record>> auct;
    std::optional<std::string> lstid;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayBidMovementsPage;
        return std::tuple{optional("auct", &D::auct), optional("lstid", &D::lstid)};
    }
};

struct MarketsPlaySmartAuctionMovementsResponse : MarketsPlayBidMovementsPage<MarketsPlaySmartAuctionClosedDTO> {};

// One bid of an ended auction's detail: its moment is "date".
struct MarketsPlaySmartAuctionClosedDetailBidDateKey {
    static constexpr const char* name = "date";
};
using MarketsPlaySmartAuctionClosedDetailBidDTO = MarketsPlayBidRecordOf<MarketsPlaySmartAuctionClosedDetailBidDateKey>;

struct MarketsPlaySmartAuctionClosedDetailDTO : MarketsNetworkResponse {
    std::optional<MarketsPlaySmartAuctionDetailDTO> auct;
    std::optional<std::vector<MarketsPlaySmartAuctionClosedDetailBidDTO>> bids;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySmartAuctionClosedDetailDTO;
        return std::tuple{optional("auct", &D::auct), optional("bids", &D::bids)};
    }
};

struct MarketsPlaySmartAuctionCreateRoundDTO : MarketsNetworkResponse {
    std::optional<std::string> eDate;
    std::optional<std::string> id;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySmartAuctionCreateRoundDTO;
        return std::tuple{optional("eDate", &D::eDate), optional("id", &D::id)};
    }
};

using MarketsPlaySmartAuctionReleasePlayerDTO = MarketsPlayBidRecordDTO;

struct MarketsPlaySmartAuctionReleasePlayersDTO : MarketsNetworkResponse {
    std::vector<MarketsPlaySmartAuctionReleasePlayerDTO> safal;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("safal", &MarketsPlaySmartAuctionReleasePlayersDTO::safal)};
    }
};

// ---- bodies

// "plyr": the auctioned player and the bid; a player and an amount wherever the bid markets send one.
using MarketsPlaySmartAuctionCreatePlayerRequest = MarketsPlayKindPlayerValue;

// "plyrf": the player promised for release and his release value, the same record.
using MarketsPlaySmartAuctionCreateReleasedPlayerRequest = MarketsPlaySmartAuctionCreatePlayerRequest;

// A bid on a smart auction: the automatic-bid ceiling (0 when off or empty), the player and the bid, what it bids
// in (`Key::name`: the round of an opening, "rndid", or the auction raised, "auid") and the promise, "plyrf", left
// out without one.
template <class Key>
struct MarketsPlaySmartAuctionBidRequest {
    std::int64_t abid = 0;
    MarketsPlaySmartAuctionCreatePlayerRequest plyr;
    std::string target;
    std::optional<MarketsPlaySmartAuctionCreateReleasedPlayerRequest> plyrf;
    bool operator==(const MarketsPlaySmartAuctionBidRequest&) const = default;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySmartAuctionBidRequest;
        return std::tuple{required("abid", &D::abid), required("plyr", &D::plyr), required(Key::name, &D::target),
                          optional("plyrf", &D::plyrf)};
    }
};
struct MarketsPlaySmartAuctionRoundKey {
    static constexpr const char* name = "rndid";
};
struct MarketsPlaySmartAuctionAuctionKey {
    static constexpr const char* name = "auid";
};
using MarketsPlaySmartAuctionCreateRequest = MarketsPlaySmartAuctionBidRequest<MarketsPlaySmartAuctionRoundKey>;
using MarketsPlaySmartAuctionRaiseRequest = MarketsPlaySmartAuctionBidRequest<MarketsPlaySmartAuctionAuctionKey>;

// One released player: his identifier and his release value (not his cost).
using MarketsPlaySmartAuctionReleasePlayerRequestItem = MarketsPlaySmartAuctionCreatePlayerRequest;

} // namespace drovo
