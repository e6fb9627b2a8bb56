#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenFreeAgentDTO.hpp"

namespace drovo {

using MarketsPlayTokenFreeAgentsService =
    MarketsPlayKindRecordGet<marketsTokenPrefix, "action/playerslineup/", std::vector<MarketsPlayTokenFreeAgentDTO>>;

} // namespace drovo
