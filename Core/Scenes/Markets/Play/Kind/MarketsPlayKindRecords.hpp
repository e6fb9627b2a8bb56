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
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayKindPlayerValue {
    std::int64_t id = 0;
    std::int64_t cost = 0;
    bool operator==(const MarketsPlayKindPlayerValue&) const = default;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayKindPlayerValue;
        return std::tuple{required("id", &D::id), required("cost", &D::cost)};
    }
};

struct MarketsPlayKindPlayerValueAnswer : MarketsNetworkResponse, MarketsPlayKindPlayerValue {};

// A player with a value as a kind's item or a team's roster lists him: both keys optional.
struct MarketsPlayKindPlayerValueRecord : MarketsNetworkResponse {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> cost;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayKindPlayerValueRecord;
        return std::tuple{optional("id", &D::id), optional("cost", &D::cost)};
    }
};

} // namespace drovo
