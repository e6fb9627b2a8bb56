/*
 * Gathers what the auction detail's header needs, still as records rather than display text: the
 * auction, its player and a team that may be absent, so readers must test it before use.
 */
#pragma once
#include <optional>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListSections.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionMovementsAuctionDetailHeaderData {
    MarketsPlaySmartAuctionDetail auction;
    std::optional<MarketsTeam> team;
    bool isUserTeam = false;
    MarketsPlayer player;
};

} // namespace drovo
