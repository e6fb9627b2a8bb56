#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

// The trades market on the wire: one proposal (teams, credits and players of
// both sides, its two dates as "yyyyMMddHHmmss" in UTC, its status number),
// a page of proposals with the next page's cursor, the item record (the
// market as "mkt", the team's credits and remaining trades, the latest
// proposals and the roster keys), the body of a new proposal and one
// tradable player. Every key is optional and written only when present; a
// value of another JSON type fails the whole payload.

// The body of a new proposal, keys in this order, absent values left out.
struct MarketsPlayTradesCreateProposalRequest {
    std::optional<std::int64_t> recId;
    std::optional<std::int64_t> senId;
    std::optional<std::int64_t> offed;
    std::optional<std::int64_t> reqed;
    std::optional<std::vector<std::int64_t>> pofed;
    std::optional<std::vector<std::int64_t>> preqe;
    DROVO_MARKETS_FIELDS(MarketsPlayTradesCreateProposalRequest, optional("recId", &Self::recId), optional("senId", &Self::senId),
                         optional("offed", &Self::offed), optional("reqed", &Self::reqed), optional("pofed", &Self::pofed),
                         optional("preqe", &Self::preqe))
    bool operator==(const MarketsPlayTradesCreateProposalRequest&) const = default;
};

} // namespace drovo
