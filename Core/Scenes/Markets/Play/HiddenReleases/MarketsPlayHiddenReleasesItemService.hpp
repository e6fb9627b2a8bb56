#pragma once
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"

namespace drovo {

using MarketsPlayHiddenReleasesItemService =
    MarketsPlayKindItemService<"v1/hiddenrelease/action/", MarketsPlayHiddenReleasesItemDTO>;

} // namespace drovo
