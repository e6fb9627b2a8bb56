#pragma once
#include "Core/Scenes/Markets/List/Records/MarketsPauseDTO.hpp"

namespace drovo {

using MarketsListItemPauseDTO = MarketsPauseDTO;

} // namespace drovo
