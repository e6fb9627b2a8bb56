#pragma once
// The item request of this kind ("v1/standard/action/" + division + "/" + market) and
// its record. Included by .cpp files only.
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRecords.hpp"

namespace drovo {

class MarketsPlayStandardItemService
    : public MarketsPlayItemEndpoint<MarketsPlayStandardItemService, MarketsPlayStandardItemDTO> {
public:
    static constexpr const char* pathPrefix = "v1/standard/action/";
    using MarketsPlayItemEndpoint::MarketsPlayItemEndpoint;
};

} // namespace drovo
