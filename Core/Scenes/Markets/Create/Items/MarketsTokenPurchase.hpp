#pragma once
#include <concepts>
#include <cstdint>

#include "Core/Network/NetworkRequest.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// "prchs" of the token and trades kinds: both keys always written.
struct MarketsTokenPurchase {
    std::int64_t pType = 0;
    std::int64_t value = 0;
    DROVO_MARKETS_FIELDS(MarketsTokenPurchase, required("pType", &Self::pType), required("value", &Self::value))
};

} // namespace drovo
