#pragma once
// A quotation market as the module works with it: what every play item
// shows, the user's team's credits and remaining purchases, the market's top
// players with their quotations, the roster rules, the two release-recovery
// rules, repurchase and matchday pause, and the purchases rule (free, or a
// fixed count with teams of their own count). A plain value: a reload or a
// purchase makes a new one.
#include <cstdint>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItemPlayer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlayQuotationItemDTO;

struct CORE_EXPORT MarketsPlayQuotationItem : MarketsPlayItem {
    using RemainingOperations = MarketsPlayRemainingOperations;

    std::int64_t remainingCredits = 0;
    RemainingOperations remainingOpertions = RemainingOperations::unlimited();
    std::vector<MarketsPlayQuotationItemPlayer> topPlayers;
    MarketsPlayRosterOptions rosterOptions;
    MarketsQuotationReleasedPlayersRecoveryValue releasedPlayersRecoveryValue;
    MarketsQuotationReleasedPlayersRecoveryValue unavailablePlayersRecoveryValue;
    bool allowRepurchaseAfterRelease = false;
    bool pauseDuringMatchDay = false;
    MarketsCreateQuotationPurchasesType purchasesType = MarketsCreateQuotationPurchasesType::free();

    MarketsPlayQuotationItem() { type = MarketsType::playerQuotation; }
    // Never fails: a missing value takes its default, a missing or unreadable
    // date `now`; the team's "prchs" 10000 (or none) is unlimited.
    explicit MarketsPlayQuotationItem(const MarketsPlayQuotationItemDTO& dto, fnd::Date now = fnd::Date::now());
    bool operator==(const MarketsPlayQuotationItem&) const = default;
};

} // namespace drovo
