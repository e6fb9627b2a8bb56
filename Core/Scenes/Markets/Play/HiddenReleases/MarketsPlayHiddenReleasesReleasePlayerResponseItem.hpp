#pragma once
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"

namespace drovo {

// One element of a release's answer ("id", "cost", both required).
using MarketsPlayHiddenReleasesReleasePlayerResponseItem = MarketsPlayKindPlayerValueAnswer;

} // namespace drovo
