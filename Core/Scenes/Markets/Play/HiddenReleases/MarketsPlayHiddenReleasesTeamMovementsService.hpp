#pragma once
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRosterService.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"

namespace drovo {

using MarketsPlayHiddenReleasesTeamMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsHiddenReleasesLists, MarketsPlayKindPageOwner::team>;

} // namespace drovo
