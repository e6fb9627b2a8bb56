#pragma once
// One player of a change and his value ("id", "cost", both required each
// way), as a kind sends it and as the server answers it. An answer's element
// without either key fails the whole answer, and the change with it. Also the
// lenient form a kind's item or roster list carries.
// Light enough for the roster market's info header, which names them.
#include <cstdint>
#include <optional>
#include <tuple>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWirFields.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayKindPlayerValue {
    std::int64_t id = 0;
    std::int64_t cost = 0;
    bool operator==(const MarketsPlayKindPlayerValue&) const = default;
    DROVO_MARKETS_FIELDS(MarketsPlayKindPlayerValue, required("id", &Self::id), required("cost", &Self::cost))
};

struct MarketsPlayKindPlayerValueAnswer : MarketsNetworkResponse, MarketsPlayKindPlayerValue {};

// A player with a value as a kind's item or a team's roster lists him: both keys optional.
struct MarketsPlayKindPlayerValueRecord : MarketsNetworkResponse {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> cost;
    DROVO_MARKETS_FIELDS(MarketsPlayKindPlayerValueRecord, optional("id", &Self::id), optional("cost", &Self::cost))
};

} // namespace drovo
