#pragma once
// A running trades market as the user's team plays it: what every play item
// shows, the team's credits and remaining trades, the latest proposals the
// server lists with the market, the roster rules and the configured maximum
// of trades. A plain value: every reload makes a new one.
#include <cstdint>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposal.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlayTradesItemDTO;

struct CORE_EXPORT MarketsPlayTradesItem : MarketsPlayItem {
    using RemainingOperations = MarketsPlayRemainingOperations;

    std::int64_t remainingCredits = 0;
    RemainingOperations remainingOpertions = RemainingOperations::unlimited();
    std::vector<MarketsPlayTradesItemProposal> proposals;
    MarketsPlayRosterOptions rosterOptions;
    MarketsCreateMaxTradesNumberType maxTradesNumber = MarketsCreateMaxTradesNumberType::free();

    MarketsPlayTradesItem() { type = MarketsType::trades; }
    // Never fails: a missing value takes its default, a missing or unreadable
    // date `now`; the team's "prchs" 10000 (or none) is unlimited, any other
    // number a limit; the market's "prchs" with "pType" 1 is a fixed maximum.
    explicit MarketsPlayTradesItem(const MarketsPlayTradesItemDTO& dto, fnd::Date now = fnd::Date::now());
};

} // namespace drovo
