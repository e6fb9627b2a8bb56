#pragma once
// The quotation market on the wire: a player with a value ("id", "cost",
// both optional; other kinds' items reuse it), one element of a release or
// purchase body ("id", "cost", always sent), the item record (the market as
// "mkt", the asking team's keys beside it), and the closed movements with
// their page. Every key of the item and movement records is optional; a
// value of another JSON type fails the whole payload. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRecords.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayQuotationItemPlayerDTO {
    std::optional<std::int64_t> cost;
    std::optional<std::int64_t> id;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayQuotationItemPlayerDTO;
        return std::tuple{optional("cost", &D::cost), optional("id", &D::id)};
    }
};

using MarketsPlayQuotationReleasePlayerRequestItem = MarketsPlayKindPlayerValue;

// One element of a purchase: the player and his quotation at the tap.
using MarketsPlayQuotationPurchasePlayerRequest = MarketsPlayQuotationReleasePlayerRequestItem;

// The item record. "prchs" here is the team's remaining purchases (an
// integer); the market's purchases rule is the object "mkt"."prchs".
struct MarketsPlayQuotationItemDTO : MarketsNetworkResponse, MarketsPlayRosterOptionsItemDTO {
    std::optional<MarketsQuotationDTO> mkt;
    std::optional<std::int64_t> budg;
    std::optional<std::int64_t> prchs;
    std::optional<std::vector<MarketsPlayQuotationItemPlayerDTO>> plyrs;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayQuotationItemDTO;
        return std::tuple_cat(std::tuple{optional("mkt", &D::mkt), optional("budg", &D::budg),
                                         optional("prchs", &D::prchs), optional("plyrs", &D::plyrs)},
                              MarketsPlayRosterOptionsItemDTO::fields());
    }
};

// One closed movement ("id", "del", "pid", "tid", "cost", "date" as
// "yyyyMMddHHmmss" in UTC). The lists keep movements as the JSON objects
// they arrived as and convert them with `toMovement(record, "date")`.
struct MarketsPlayQuotationClosedDTO {
    std::optional<std::string> id;
    std::optional<bool> del;
    std::optional<std::int64_t> pid;
    std::optional<std::int64_t> tid;
    std::optional<std::int64_t> cost;
    std::optional<std::string> date;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayQuotationClosedDTO;
        return std::tuple{optional("id", &D::id),     optional("del", &D::del),   optional("pid", &D::pid),
                          optional("tid", &D::tid),   optional("cost", &D::cost), optional("date", &D::date)};
    }
};

// One page of movements and the next page's cursor.
using MarketsPlayQuotationMovementsResponse = MarketsPlayMovementsPageDTO;

} // namespace drovo
