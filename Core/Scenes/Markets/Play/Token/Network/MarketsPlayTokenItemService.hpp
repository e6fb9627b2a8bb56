#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenItemDTO.hpp"

namespace drovo {

using MarketsPlayTokenItemService = MarketsPlayKindItemService<"v1/token/action/", MarketsPlayTokenItemDTO>;

} // namespace drovo
