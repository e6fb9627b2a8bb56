#pragma once
// The pause flags a market record of any kind carries under "brks": all four
// keys required, written in this order.
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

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
    static constexpr auto fields() {
        using namespace fnd::json;
        using P = MarketsPauseDTO;
        return std::tuple{required("brk", &P::brk), required("abrkDp", &P::abrkDp), required("brkDp", &P::brkDp),
                          required("lbrk", &P::lbrk)};
    }
};

} // namespace drovo
