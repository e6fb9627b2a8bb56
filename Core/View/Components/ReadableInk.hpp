#pragma once
// The ink a text or glyph takes on a coloured fill (a role badge, a chip, a
// pill): the preferred ink while it reads against the fill, else a near-black
// one. Light fills such as the goalkeeper's orange or the defenders' green
// cannot carry white letters.
#include "Platform/UI/Color.hpp"

#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT ui::Color readableInk(const ui::Color& fill, const ui::Color& preferred = ui::Color::white());

// A coloured text's ink on that fill (a yellow date on white, a blue badge
// text on its pale box): the ink itself while it reads there at `contrast`
// (by default a little over the look check's minimum), else the same hue
// darkened just enough.
CORE_EXPORT ui::Color legibleInk(const ui::Color& ink, const ui::Color& fill, double contrast = 0);

} // namespace drovo
