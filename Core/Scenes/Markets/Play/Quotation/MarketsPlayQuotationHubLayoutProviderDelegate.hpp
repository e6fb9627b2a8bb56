#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"

namespace drovo {

using MarketsPlayQuotationHubLayoutProviderDelegate = MarketsPlayKindHubSectionKinds;

} // namespace drovo
