#pragma once
#include "Core/Scenes/Markets/List/MarketsPauseDTO.hpp"

namespace drovo {

using MarketsListItemPauseDTO = MarketsPauseDTO;

} // namespace drovo
