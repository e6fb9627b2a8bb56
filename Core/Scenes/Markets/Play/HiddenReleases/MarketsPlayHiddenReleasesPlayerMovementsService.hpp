#pragma once
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRosterService.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"

namespace drovo {

using MarketsPlayHiddenReleasesPlayerMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsHiddenReleasesLists, MarketsPlayKindPageOwner::player>;

} // namespace drovo
