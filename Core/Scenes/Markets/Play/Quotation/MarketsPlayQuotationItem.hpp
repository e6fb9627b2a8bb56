#pragma once
// A quotation market as the play screens read it: what every play item
// shows, the credits left and the roster rules. The market sends an updated
// one after every purchase.
#include <cstdint>

#include "Core/Scenes/Markets/Play/MarketsPlayItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"

namespace drovo {

struct MarketsPlayQuotationItem : MarketsPlayItem {
    MarketsPlayQuotationItem() { type = MarketsType::playerQuotation; }
    std::int64_t remainingCredits = 0;
    MarketsPlayRosterOptions rosterOptions;
    using RemainingOperations = MarketsPlayRemainingOperations;
    RemainingOperations remainingOpertions;
    bool operator==(const MarketsPlayQuotationItem&) const = default;
};

} // namespace drovo
