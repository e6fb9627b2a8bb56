#pragma once
// The shared sections' layouts and the top players' (one row per player,
// estimated 88, a 32-point header on top, 20 points below the last row).
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "CoreExport.hpp"

namespace drovo {

using MarketsPlayQuotationHubLayoutProviderDelegate = MarketsPlayKindHubSectionKinds;

class CORE_EXPORT MarketsPlayQuotationHubLayoutProvider : public MarketsPlayKindHubLayoutProvider {
public:
    MarketsPlayQuotationHubLayoutProvider();
};

} // namespace drovo
