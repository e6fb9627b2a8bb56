#pragma once
// Whether a row of a release list is ticked, and the frame it draws with:
// a "secondary" border on "secondaryContainer" when ticked, no border on
// "surface" otherwise (resolved for the light appearance).
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

enum class MarketsPlayReleasePlayerCellState { selected, normal };

CORE_EXPORT ui::Color releaseCellBorderColor(MarketsPlayReleasePlayerCellState state);
CORE_EXPORT ui::Color releaseCellBackgroundColor(MarketsPlayReleasePlayerCellState state);

} // namespace drovo
