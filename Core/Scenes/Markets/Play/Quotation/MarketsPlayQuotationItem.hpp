#pragma once
// A quotation market as its purchase cart reads it: the credits left and the
// roster rules. The market sends an updated one after every purchase.
#include <cstdint>

#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"

namespace drovo {

struct MarketsPlayQuotationItem {
    std::int64_t remainingCredits = 0;
    MarketsPlayRosterOptions rosterOptions;
    bool operator==(const MarketsPlayQuotationItem&) const = default;
};

} // namespace drovo
