/*
 * Holds one proposal as read from the server, adding the server's own fields to those of the
 * creation body it inherits. Every field is optional, so readers must check for presence before
 * use.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesCreateProposalRequest.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

// A proposal as the server keeps it: the body it was sent with, then its dates, status and identifier.
struct MarketsPlayTradesProposalDTO : MarketsNetworkResponse, MarketsPlayTradesCreateProposalRequest {
    std::optional<std::string> pDate;
    std::optional<std::string> aDate;
    // Kept as the plain number; an absent status is not equal to a status of 0.
    std::optional<std::int64_t> status;
    std::optional<std::string> id;
    DROVO_MARKETS_FIELDS_AFTER(MarketsPlayTradesProposalDTO, MarketsPlayTradesCreateProposalRequest,
                               optional("pDate", &Self::pDate), optional("aDate", &Self::aDate),
                               optional("status", &Self::status), optional("id", &Self::id))
    auto tie() const { return std::tie(recId, senId, offed, reqed, pofed, preqe, pDate, aDate, status, id); }
    // Equality covers just what tie() lists, so a new field has to be added there as well as to
    // the field list above.
    bool operator==(const MarketsPlayTradesProposalDTO& other) const { return tie() == other.tie(); }
};

} // namespace drovo
