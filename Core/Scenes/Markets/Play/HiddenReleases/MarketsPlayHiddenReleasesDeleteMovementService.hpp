#pragma once
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRosterService.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

using MarketsPlayHiddenReleasesDeleteMovementService =
    MarketsPlayKindRecord<marketsHiddenReleasesPrefix, "action/release/", bool, http::HTTPMethod::delete_>;

} // namespace drovo
