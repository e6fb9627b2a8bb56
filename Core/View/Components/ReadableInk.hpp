#pragma once
// The ink a text or glyph takes on a coloured fill (a role badge, a chip, a
// pill): the preferred ink while it reads against the fill, else a near-black
// one. Light fills such as the goalkeeper's orange or the defenders' green
// cannot carry white letters.
#include "Platform/UI/Color.hpp"

#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT ui::Color readableInk(const ui::Color& fill, const ui::Color& preferred = ui::Color::white());

// A coloured text on a light ground (an accent on white, a countdown on its
// own colour's tint): the colour itself while it reads, else the same hue
// darkened just enough to read. `ground` is opaque.
CORE_EXPORT ui::Color readableShade(const ui::Color& ink, const ui::Color& ground = ui::Color::white());

} // namespace drovo
