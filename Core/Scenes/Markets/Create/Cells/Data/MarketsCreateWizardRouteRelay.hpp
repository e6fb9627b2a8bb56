/*
 * Names the relay on which requests to open another wizard screen are published.
 */
#pragma once
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MarketsCreateWizardRoute;

using MarketsCreateWizardRouteRelay = rx::PublishRelay<MarketsCreateWizardRoute>;

} // namespace drovo
