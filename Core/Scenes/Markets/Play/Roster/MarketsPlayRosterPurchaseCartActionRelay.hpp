#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartActions.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

using MarketsPlayRosterPurchaseCartActionRelay = std::shared_ptr<rx::PublishRelay<MarketsPlayRosterPurchaseCartActions>>;

} // namespace drovo
