/*
 * Carries what the auction manager's row shows, together with the two relays its button passes on,
 * and sets the range that the participants' count is checked against.
 */
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The fewest and most participants a live auction may have.
inline constexpr std::size_t marketsCreateMinParticipants = 4;
// Both ends are allowed: 4 and 14 participants pass, 3 and 15 bring up the error.
inline constexpr std::size_t marketsCreateMaxParticipants = 14;

// ---- the wizard cells

struct CORE_EXPORT MarketsCreateWizardAuctionManagerCellViewModel {
    MarketsCreateWizardAuctionManagerCellViewModel(MarketsCreateWizardActionRelay actionRelay,
                                                   MarketsCreateWizardRouteRelay routeRelay,
                                                   MarketsCreateAuctionManagerType dataItem, std::optional<std::string> teamName,
                                                   std::string division, bool isShowingErrors);
    MarketsCreateWizardRouteRelay routeRelay;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateAuctionManagerType dataItem;
    // The error stays hidden and its message empty once a team is chosen; the constructor changes
    // them only when `dataItem` has no team id.
    bool isErrorHidden = true;
    std::string errorMessage;
    std::string division;
    // Without a name the cell shows the invitation to choose a manager.
    std::optional<std::string> teamName;
};

} // namespace drovo
