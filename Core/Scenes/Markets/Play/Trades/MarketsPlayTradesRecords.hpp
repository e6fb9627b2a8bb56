#pragma once
// The trades market on the wire: one proposal (teams, credits and players of
// both sides, its two dates as "yyyyMMddHHmmss" in UTC, its status number),
// a page of proposals with the next page's cursor, the item record (the
// market as "mkt", the team's credits and remaining trades, the latest
// proposals and the roster keys), the body of a new proposal and one
// tradable player. Every key is optional and written only when present; a
// value of another JSON type fails the whole payload. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayTradesProposalDTO : MarketsNetworkResponse {
    std::optional<std::int64_t> recId;
    std::optional<std::int64_t> senId;
    std::optional<std::int64_t> offed;
    std::optional<std::int64_t> reqed;
    std::optional<std::vector<std::int64_t>> pofed;
    std::optional<std::vector<std::int64_t>> preqe;
    std::optional<std::string> pDate;
    std::optional<std::string> aDate;
    std::optional<std::int64_t> status;
    std::optional<std::string> id;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayTradesProposalDTO;
        return std::tuple{optional("recId", &D::recId), optional("senId", &D::senId), optional("offed", &D::offed),
                          optional("reqed", &D::reqed), optional("pofed", &D::pofed), optional("preqe", &D::preqe),
                          optional("pDate", &D::pDate), optional("aDate", &D::aDate), optional("status", &D::status),
                          optional("id", &D::id)};
    }
    auto tie() const { return std::tie(recId, senId, offed, reqed, pofed, preqe, pDate, aDate, status, id); }
    bool operator==(const MarketsPlayTradesProposalDTO& other) const { return tie() == other.tie(); }
};

// One page of proposals; "lstid" (an empty text too) asks for the next one.
struct MarketsPlayTradesProposalsListResponseDTO : MarketsNetworkResponse {
    std::optional<std::vector<MarketsPlayTradesProposalDTO>> oprs;
    std::optional<std::string> lstid;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayTradesProposalsListResponseDTO;
        return std::tuple{optional("oprs", &D::oprs), optional("lstid", &D::lstid)};
    }
};

// The item record. "prchs" here is the team's remaining trades (10000 for no
// limit); the market's maximum is the object "mkt"."prchs".
struct MarketsPlayTradesItemDTO : MarketsNetworkResponse, MarketsPlayRosterOptionsItemDTO {
    std::optional<MarketsTradesDTO> mkt;
    std::optional<std::int64_t> budg;
    std::optional<std::int64_t> prchs;
    std::optional<std::vector<MarketsPlayTradesProposalDTO>> ltrds;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayTradesItemDTO;
        return std::tuple_cat(std::tuple{optional("mkt", &D::mkt), optional("budg", &D::budg),
                                         optional("prchs", &D::prchs), optional("ltrds", &D::ltrds)},
                              MarketsPlayRosterOptionsItemDTO::fields());
    }
};

// The body of a new proposal, keys in this order, absent values left out.
struct MarketsPlayTradesCreateProposalRequest {
    std::optional<std::int64_t> recId;
    std::optional<std::int64_t> senId;
    std::optional<std::int64_t> offed;
    std::optional<std::int64_t> reqed;
    std::optional<std::vector<std::int64_t>> pofed;
    std::optional<std::vector<std::int64_t>> preqe;
    static constexpr auto fields() {
        using namespace fnd::json;
        using R = MarketsPlayTradesCreateProposalRequest;
        return std::tuple{optional("recId", &R::recId), optional("senId", &R::senId), optional("offed", &R::offed),
                          optional("reqed", &R::reqed), optional("pofed", &R::pofed), optional("preqe", &R::preqe)};
    }
    bool operator==(const MarketsPlayTradesCreateProposalRequest&) const = default;
};

// One tradable player; only "id" is read.
struct MarketsPlayTradesTeamRosterItemDTO : MarketsNetworkResponse {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> cost;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayTradesTeamRosterItemDTO;
        return std::tuple{optional("id", &D::id), optional("cost", &D::cost)};
    }
};

} // namespace drovo
