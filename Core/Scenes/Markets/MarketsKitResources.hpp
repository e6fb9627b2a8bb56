#pragma once
// The markets kit's assets: the role colours ("P", "D", "C", "A", "W",
// "MOV"), the under badge's colours, the kind icons and the empty-state
// pictures. Names already registered keep their values.
#include <initializer_list>

#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerMarketsKitResources();

// A colour of the markets' screens: its light and dark values as 0xRRGGBB.
struct MarketsKitColor {
    const char* name;
    unsigned light;
    unsigned dark;
};
// The colours and the pictures (blank, that size at 3x) not registered yet;
// the ones registered keep their values.
CORE_EXPORT void registerMarketsColors(std::initializer_list<MarketsKitColor> colors);
CORE_EXPORT void registerMarketsImages(std::initializer_list<const char*> names, double width, double height);

// The play hub's layouts (tablet container, rules, roster rules) and the
// colours of its screens not yet in the palette. Called by the markets list's
// resources; calling it again changes nothing.
CORE_EXPORT void registerMarketsPlayResources();

} // namespace drovo
