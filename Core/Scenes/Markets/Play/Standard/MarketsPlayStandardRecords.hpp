#pragma once
// The standard market on the wire: the item record (the market as "mkt", the
// asking team's keys beside it), the closed operations and their page, and
// the purchase and release elements (both keys required each way). Every key
// of the item and movement records is optional; a value of another JSON type,
// or a "frees", "frews" or "brks" object without its required keys, fails the
// whole payload. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRecords.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayStandardItemDTO : MarketsNetworkResponse, MarketsPlayRosterOptionsItemDTO {
    std::optional<MarketsStandardDTO> mkt;
    std::optional<std::int64_t> budg;
    std::optional<std::vector<MarketsPlayQuotationItemPlayerDTO>> plyrs;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayStandardItemDTO;
        return std::tuple_cat(std::tuple{optional("mkt", &D::mkt), optional("budg", &D::budg),
                                         optional("plyrs", &D::plyrs)},
                              MarketsPlayRosterOptionsItemDTO::fields());
    }
};

// One closed purchase or release ("id", "del", "pid", "tid", "cost", "date"
// as "yyyyMMddHHmmss" in UTC), the shape the quotation market sends too. The
// lists keep operations as the JSON objects they arrived as and convert them
// with `toMovement(record, "date")`.
using MarketsPlayStandardClosedDTO = MarketsPlayQuotationClosedDTO;

// One page of operations and the next page's cursor ("lstid", none on the last).
using MarketsPlayStandardMovementsResponse = MarketsPlayMovementsPageDTO;

// One player of a purchase and the price typed for him; one bought player and
// the price recorded; one released player and the credits recorded.
using MarketsPlayStandardPurchasePlayerRequest = MarketsPlayKindPlayerValue;
using MarketsPlayStandardPurchasePlayerRespnse = MarketsPlayKindPlayerValueAnswer;
using MarketsPlayStandardReleasePlayerResponseItem = MarketsPlayKindPlayerValueAnswer;

} // namespace drovo
