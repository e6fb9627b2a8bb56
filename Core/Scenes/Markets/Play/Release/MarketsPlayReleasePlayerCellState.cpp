/*
 * Maps a release row's state to its two colours. Both functions test only for `selected`, so any
 * other state gets the plain look.
 */
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayerCellState.hpp"

#include "Core/Helper/AssetColor.hpp"

namespace drovo {

ui::Color releaseCellBorderColor(MarketsPlayReleasePlayerCellState state) {
    return state == MarketsPlayReleasePlayerCellState::selected ? assetColor("secondary") : ui::Color::clear();
}

ui::Color releaseCellBackgroundColor(MarketsPlayReleasePlayerCellState state) {
    return assetColor(state == MarketsPlayReleasePlayerCellState::selected ? "secondaryContainer" : "surface");
}

} // namespace drovo
