#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Network/NetworkRequest.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The token kind's "plys": 1 none or by hand, 2 by quotation, 3 by XEVp.
struct MarketsTokenPlayerListRequest {
    std::int64_t lply = 0;
    std::int64_t value = 0;
    std::optional<std::vector<std::int64_t>> plyrs;
    DROVO_MARKETS_FIELDS(MarketsTokenPlayerListRequest, required("lply", &Self::lply), required("value", &Self::value),
                         optional("plyrs", &Self::plyrs))
};

} // namespace drovo
