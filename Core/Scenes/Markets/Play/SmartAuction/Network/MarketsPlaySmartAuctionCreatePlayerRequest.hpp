#pragma once
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"

namespace drovo {

// ---- bodies

// "plyr": the auctioned player and the bid; a player and an amount wherever the bid markets send one.
using MarketsPlaySmartAuctionCreatePlayerRequest = MarketsPlayKindPlayerValue;

} // namespace drovo
