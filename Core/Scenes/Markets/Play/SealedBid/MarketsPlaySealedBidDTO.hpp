#pragma once
// The wire records of the sealed-bid market: the item with its market record
// and rounds, an envelope of the running round, a free agent of the round,
// the team's existing envelope on a player, and the bodies of the offer and
// release requests, and the closed envelopes (a movement, a page of them,
// an envelope detail with every offer). Every key is optional unless said: the market's "rnds",
// every key of a round, the type of "frees", "frews" and "iauvs" and the four
// pause flags are required; a present value of another JSON type fails the
// whole reply. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// One round: all five keys required.
struct MarketsPlaySealedBidRoundsDTO {
    std::string sDate;
    std::string id;
    std::string lid;
    std::vector<std::int64_t> roles;
    std::string eDate;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySealedBidRoundsDTO;
        return std::tuple{required("sDate", &D::sDate), required("id", &D::id), required("lid", &D::lid),
                          required("roles", &D::roles), required("eDate", &D::eDate)};
    }
};

// "mkt" of the item: the market as the play screens read it.
struct MarketsPlaySealedBidMarketDTO : MarketsPlayBidMarketDTO<MarketsPlaySealedBidRoundsDTO> {
    std::optional<bool> shbid;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple_cat(std::tuple{optional("shbid", &MarketsPlaySealedBidMarketDTO::shbid)},
                              MarketsPlayBidMarketDTO::fields());
    }
};

struct MarketsPlaySealedBidItemDTO : MarketsNetworkResponse, MarketsPlayRosterOptionsItemDTO {
    std::optional<MarketsPlaySealedBidMarketDTO> mkt;
    std::optional<std::int64_t> budg;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySealedBidItemDTO;
        return std::tuple_cat(std::tuple{optional("mkt", &D::mkt), optional("budg", &D::budg)},
                              MarketsPlayRosterOptionsItemDTO::fields());
    }
};

// An envelope of the running round.
struct MarketsPlaySealedBidDTO : MarketsNetworkResponse, MarketsPlayBidPromiseRecordDTO {};

// A free player of the round and whether the team has an envelope on him.
struct MarketsPlaySealedBidFreeAgentsDTO : MarketsNetworkResponse {
    std::optional<std::int64_t> id;
    std::optional<bool> ibid;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySealedBidFreeAgentsDTO;
        return std::tuple{optional("id", &D::id), optional("ibid", &D::ibid)};
    }
};

// The team's envelope: its moment is "edate".
struct MarketsPlaySealedBidExistingOfferDateKey {
    static constexpr const char* name = "edate";
};
using MarketsPlaySealedBidExistingOfferBidDTO = MarketsPlayBidPromiseRecordOf<MarketsPlaySealedBidExistingOfferDateKey>;

// The team's envelope on one player in the round; no "bids" (or null): none.
struct MarketsPlaySealedBidExistingOfferDTO : MarketsNetworkResponse {
    std::optional<MarketsPlaySealedBidExistingOfferBidDTO> bids;
    std::optional<bool> ibid;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySealedBidExistingOfferDTO;
        return std::tuple{optional("bids", &D::bids), optional("ibid", &D::ibid)};
    }
};

// An offer, new or changed: "plyrf" is left out without a promise.
struct MarketsPlaySealedBidOfferRequest {
    MarketsPlaySmartAuctionCreatePlayerRequest plyr;
    std::optional<MarketsPlaySmartAuctionCreateReleasedPlayerRequest> plyrf;
    bool operator==(const MarketsPlaySealedBidOfferRequest&) const = default;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySealedBidOfferRequest;
        return std::tuple{required("plyr", &D::plyr), optional("plyrf", &D::plyrf)};
    }
};

// One released player: his identifier and his release value (the bid markets' player and cost record).
using MarketsPlaySealedBidPlayerRequestItem = MarketsPlaySmartAuctionCreatePlayerRequest;

struct MarketsPlaySealedBidMovementDTO : MarketsPlayBidRecordDTO {
    std::optional<bool> del;
    std::optional<std::int64_t> status;
    std::optional<std::string> rndid;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySealedBidMovementDTO;
        return std::tuple_cat(std::tuple{optional("del", &D::del), optional("status", &D::status),
                                         optional("rndid", &D::rndid)},
                              MarketsPlayBidRecordDTO::fields());
    }
};

// One page of closed envelopes.
struct MarketsPlaySealedBidMovementsResponse : MarketsPlayBidMovementsPage<MarketsPlaySealedBidMovementDTO> {};

// One offer of an envelope's detail: a bid record with its promise.
using MarketsPlaySealedBidMovementBidDTO = MarketsPlayBidPromiseRecordDTO;

struct MarketsPlaySealedBidMovementDetailDTO : MarketsNetworkResponse {
    std::optional<MarketsPlaySealedBidMovementDTO> sealedBidEnvelope;
    std::optional<std::vector<MarketsPlaySealedBidMovementBidDTO>> sealedBids;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySealedBidMovementDetailDTO;
        return std::tuple{optional("sealedBidEnvelope", &D::sealedBidEnvelope), optional("sealedBids", &D::sealedBids)};
    }
};

} // namespace drovo
