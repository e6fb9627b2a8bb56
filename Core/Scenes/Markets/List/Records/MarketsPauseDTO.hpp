#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The pause flags a market record of any kind carries under "brks": all four
// keys required, written in this order.
struct MarketsPauseDTO {
    // Paused by the administrator.
    bool brk = false;
    // The market's option to pause while matchdays are played.
    bool abrkDp = false;
    // Paused because a matchday is being played.
    bool brkDp = false;
    // Paused because of a live auction.
    bool lbrk = false;
    bool operator==(const MarketsPauseDTO&) const = default;
    DROVO_MARKETS_FIELDS(MarketsPauseDTO, required("brk", &Self::brk), required("abrkDp", &Self::abrkDp),
                         required("brkDp", &Self::brkDp), required("lbrk", &Self::lbrk))
};

} // namespace drovo
