#pragma once
#include "Core/Scenes/Markets/List/Records/MarketsListMarketEndpoint.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

using MarketsListDeleteMarketService =
    MarketsListMarketEndpoint<bool, MarketsServiceEndpoints::delete_, http::HTTPMethod::delete_>;

} // namespace drovo
