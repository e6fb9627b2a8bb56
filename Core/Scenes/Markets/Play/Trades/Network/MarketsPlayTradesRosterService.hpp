#pragma once
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// The playing team's roster in a market of this kind (GET
// "v1/trades/action/roster/" + division + "/" + market).
using MarketsPlayTradesRosterService = MarketsPlayKindRosterService<MarketsType::trades>;

inline constexpr MarketsCreateKeyText marketsPlayTradesPrefix = "v1/trades/";

} // namespace drovo
