#pragma once
// The live auction's two team choices: the participants (several teams of
// the division, 4 to 14 of them) and the auction manager (one team or none).
// Each wizard cell shows the current choice and opens its list; each list
// keeps its choice to itself and hands it to the wizard when its screen goes
// away (a second tap on the chosen manager clears it).

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateLiveAuctionParticipantsItem();
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateLiveAuctionManagerItem();

// The fewest and most participants a live auction may have.
inline constexpr std::size_t marketsCreateMinParticipants = 4;
inline constexpr std::size_t marketsCreateMaxParticipants = 14;

} // namespace drovo
