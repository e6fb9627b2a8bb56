#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartActions.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

using MarketsPlayRosterPurchaseCartActionRelay = std::shared_ptr<rx::PublishRelay<MarketsPlayRosterPurchaseCartActions>>;

} // namespace drovo
