#pragma once
#include <cstdint>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The body of a purchase: every key written, as numbers.
struct MarketsPlayTokenPurchaseRequest {
    std::int64_t pid = 0;
    std::int64_t tid = 0;
    std::int64_t mday = 0;
    DROVO_MARKETS_FIELDS(MarketsPlayTokenPurchaseRequest, required("pid", &Self::pid), required("tid", &Self::tid),
                         required("mday", &Self::mday))
    bool operator==(const MarketsPlayTokenPurchaseRequest&) const = default;
};

} // namespace drovo
