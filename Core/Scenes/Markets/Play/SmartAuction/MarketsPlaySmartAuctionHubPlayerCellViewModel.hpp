/*
 * Describes one row of the hub's latest auctions as plain display values, prepared from an outcome
 * and its player so that a view needs no further lookup.
 */
#pragma once
// One of the user's latest auctions: the cost, or "-" and the reason when annulled.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

// A forward declaration is enough, since the constructor takes the player by reference.
struct MarketsPlayer;

struct CORE_EXPORT MarketsPlaySmartAuctionHubPlayerCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    std::string creditsText;
    // The defaults of the two flags are opposites: credits box visible, reason box hidden.
    bool isCreditContainerHidden = false;
    bool isAdminContainerHidden = true;
    // Empty for a row without an under badge.
    std::optional<MarketsPlayUnderViewModel> underViewModel;
    std::string notAssignedReason;

    MarketsPlaySmartAuctionHubPlayerCellViewModel(const MarketsPlaySmartAuctionOutcome& outcome,
                                                  const MarketsPlayer& player, std::optional<std::int64_t> underAgeLimit,
                                                  bool isVelandra);
};

} // namespace drovo
