#pragma once
// A standard market as the module works with it: what every play item shows,
// the user's team's remaining credits, the market's top players with their
// quotations and the roster rules. A plain value: a reload makes a new one.
#include <cstdint>
#include <vector>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItemPlayer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlayStandardItemDTO;

struct CORE_EXPORT MarketsPlayStandardItem : MarketsPlayItem {
    std::int64_t remainingCredits = 0;
    // In the record's order, none dropped (an unknown player is left out only where shown).
    std::vector<MarketsPlayQuotationItemPlayer> topPlayers;
    MarketsPlayRosterOptions rosterOptions;

    MarketsPlayStandardItem() = default;
    // Never fails: a missing value takes its default, a missing or unreadable
    // date `now`; no "mType" is this kind, as is a number naming none.
    explicit MarketsPlayStandardItem(const MarketsPlayStandardItemDTO& dto, fnd::Date now = fnd::Date::now());
    bool operator==(const MarketsPlayStandardItem&) const = default;
};

} // namespace drovo
