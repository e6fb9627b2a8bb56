#pragma once
// The ink a text or glyph takes on a coloured fill (a role badge, a chip, a
// pill): the preferred ink while it reads against the fill, else a near-black
// one. Light fills such as the goalkeeper's orange or the defenders' green
// cannot carry white letters.
#include "Platform/UI/Color.hpp"

#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT ui::Color readableInk(const ui::Color& fill, const ui::Color& preferred = ui::Color::white());

// A coloured text on a light ground (an accent on the white card, a green text
// on its pale green chip, a translucent ground taken over white): the ink
// itself while it reads there at `contrast` (0: a little over the look check's
// minimum, so anti-aliased edges keep it), else the same hue darkened just enough.
CORE_EXPORT ui::Color readableShade(const ui::Color& ink, const ui::Color& ground = ui::Color::white(), double contrast = 0);

} // namespace drovo
