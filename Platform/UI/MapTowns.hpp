#pragma once
// The towns a map draws in place of its tiles: a table of Italian towns with
// their positions and their size class, and the ones a map region shows at a
// scale (the large cities from afar, every town close up).
#include <vector>

#include "Platform/UI/MapView.hpp"

namespace ui {

struct MapTown {
    const char* name;
    LocationCoordinate2D coordinate;
    // 1: the largest cities, 2: large towns, 3: the others.
    int size;
};

UI_EXPORT const std::vector<MapTown>& mapTowns();

// The largest class a map shows at this many metres a point: from afar only
// the largest cities, closer the large towns too, then every town.
UI_EXPORT int mapTownSizeShown(double metresPerPoint);

// The towns inside the region between the two corners that the scale shows,
// the larger first (then north to south).
UI_EXPORT std::vector<const MapTown*> mapTownsWithin(LocationCoordinate2D topLeft, LocationCoordinate2D bottomRight,
                                                     double metresPerPoint);

} // namespace ui
