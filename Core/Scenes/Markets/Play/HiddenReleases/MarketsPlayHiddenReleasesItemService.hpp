#pragma once
// The item request of this kind ("v1/hiddenrelease/action/" + division + "/" + market) and
// its record. Included by .cpp files only.
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRecords.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"

namespace drovo {

class MarketsPlayHiddenReleasesItemService
    : public MarketsPlayItemEndpoint<MarketsPlayHiddenReleasesItemService, MarketsPlayHiddenReleasesItemDTO> {
public:
    static constexpr const char* pathPrefix = "v1/hiddenrelease/action/";
    using MarketsPlayItemEndpoint::MarketsPlayItemEndpoint;
};

} // namespace drovo
