#pragma once
// The sealed-bid screens' layouts, and the images and colours of the kind
// where the assets lack them.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerMarketsPlaySealedBidResources();

} // namespace drovo
