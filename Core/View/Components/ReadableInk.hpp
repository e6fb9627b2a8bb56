#pragma once
// The ink a text or glyph takes on a coloured fill (a role badge, a chip, a
// pill): the preferred ink while it reads against the fill, else a near-black
// one. Light fills such as the goalkeeper's orange or the defenders' green
// cannot carry white letters.
#include "Platform/UI/Color.hpp"

#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT ui::Color readableInk(const ui::Color& fill, const ui::Color& preferred = ui::Color::white());

// The ink darkened, its hue kept, only as far as it reads on the fill (a
// translucent fill taken over white): a green text on its pale green chip.
// An ink that reads already comes back as it is.
CORE_EXPORT ui::Color readableShade(const ui::Color& fill, const ui::Color& ink);

} // namespace drovo
