#pragma once
// The item request of this kind ("v1/token/action/" + division + "/" + market) and
// its record. Included by .cpp files only.
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDTO.hpp"

namespace drovo {

class MarketsPlayTokenItemService
    : public MarketsPlayItemEndpoint<MarketsPlayTokenItemService, MarketsPlayTokenItemDTO> {
public:
    static constexpr const char* pathPrefix = "v1/token/action/";
    using MarketsPlayItemEndpoint::MarketsPlayItemEndpoint;
};

} // namespace drovo
