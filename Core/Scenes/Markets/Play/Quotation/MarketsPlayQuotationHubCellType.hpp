#pragma once
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"

namespace drovo {

using MarketsPlayQuotationHubCellType = MarketsPlayHubCellType;

} // namespace drovo
