/*
 * Maps a market's label to and from JSON; either key may be missing, so a label can have neither.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsItemLabelDTO {
    std::optional<std::string> title;
    std::optional<std::string> color;
    DROVO_MARKETS_FIELDS(MarketsItemLabelDTO, optional("title", &Self::title), optional("color", &Self::color))
};

} // namespace drovo
