/*
 * Describes how closed envelopes are read from JSON and how the detail of one is requested. Each
 * record lists its keys in a static fields(), which pairs a JSON name with the member that
 * receives it, and the movement record joins its own keys to those of the common bid record. The
 * service ties the detail reply to a path built from its members, so a request needs just a filled
 * service object.
 */
#pragma once
// The closed envelopes as the markets back-end sends them (a movement, a page
// of them, an envelope detail with every offer), and the detail's endpoint:
// GET "v1/sealedbid/purchases/detail/" + division + "/" + market + "/" +
// player + "/" + end date. Every key optional; a present value of another
// JSON type fails the whole reply. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// Extends the common bid record. The status stays a raw integer here, so an unknown code does not
// fail the decoding; marketsPlaySealedBidMovementStatus maps such codes to the enum.
struct MarketsPlaySealedBidMovementDTO : MarketsPlayBidRecordDTO {
    std::optional<bool> del;
    std::optional<std::int64_t> status;
    std::optional<std::string> rndid;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySealedBidMovementDTO;
        // This fields() hides the inherited one, so the base's keys must be joined in explicitly;
        // without them the common bid members would stay unread.
        return std::tuple_cat(std::tuple{optional("del", &D::del), optional("status", &D::status),
                                         optional("rndid", &D::rndid)},
                              MarketsPlayBidRecordDTO::fields());
    }
};

// One page of closed envelopes.
struct MarketsPlaySealedBidMovementsResponse : MarketsPlayBidMovementsPage<MarketsPlaySealedBidMovementDTO> {};

// One offer inside an envelope. A key may be missing on its own, for example cost present without
// tid, so readers must check each member they use.
struct MarketsPlaySealedBidMovementBidDTO {
    std::optional<std::int64_t> tid;
    std::optional<std::int64_t> cost;
    std::optional<std::string> eDate;
    std::optional<std::int64_t> pidf;
    std::optional<std::int64_t> cpidf;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySealedBidMovementBidDTO;
        return std::tuple{optional("tid", &D::tid), optional("cost", &D::cost), optional("eDate", &D::eDate),
                          optional("pidf", &D::pidf), optional("cpidf", &D::cpidf)};
    }
};

// The envelope and its offers can be absent independently, and a missing sealedBids (nullopt) is
// distinct from an empty list.
struct MarketsPlaySealedBidMovementDetailDTO : MarketsNetworkResponse {
    std::optional<MarketsPlaySealedBidMovementDTO> sealedBidEnvelope;
    std::optional<std::vector<MarketsPlaySealedBidMovementBidDTO>> sealedBids;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlaySealedBidMovementDetailDTO;
        return std::tuple{optional("sealedBidEnvelope", &D::sealedBidEnvelope), optional("sealedBids", &D::sealedBids)};
    }
};

class MarketsPlaySealedBidMovementDetailService
    : public MarketsService<MarketsPlaySealedBidMovementDetailService, MarketsPlaySealedBidMovementDetailDTO> {
public:
    // The market comes before the division here, but path() writes the division first. Both are
    // strings, so swapped arguments would compile and address a different envelope.
    MarketsPlaySealedBidMovementDetailService(std::string marketId, std::string division, std::int64_t playerId,
                                              std::string endDate)
        : marketId(std::move(marketId)), division(std::move(division)), playerId(playerId), endDate(std::move(endDate)) {}

    // The text parts go through marketsPathSegment before they are joined; the player id is a
    // number and needs no such step. Player 42 becomes the segment "42" between the market and the
    // end date.
    std::string path() const {
        return "v1/sealedbid/purchases/detail/" + marketsPathSegment(division) + "/" + marketsPathSegment(marketId) + "/" +
               std::to_string(playerId) + "/" + marketsPathSegment(endDate);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::string marketId;
    std::string division;
    std::int64_t playerId = 0;
    // Text and not a date, so the caller chooses the format; the movements page writes it in UTC
    // with DateFormat::compactSeconds.
    std::string endDate;
};

} // namespace drovo
