#pragma once
// One player of a change and his value ("id", "cost", both required each
// way), as a kind sends it and as the server answers it. An answer's element
// without either key fails the whole answer, and the change with it.
// Light enough for the roster market's info header, which names them.
#include <cstdint>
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

struct MarketsPlayKindPlayerValueAnswer : MarketsNetworkResponse {
    std::int64_t id = 0;
    std::int64_t cost = 0;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayKindPlayerValueAnswer;
        return std::tuple{required("id", &D::id), required("cost", &D::cost)};
    }
};

} // namespace drovo
