#pragma once
// The shared tab style of the league screens: the standard strip (white, 40
// high, "azul" indicator, Lato-SemiBold 16 titles, #555555 unselected and
// black selected), built once on first use.
#include "Core/View/Components/Style/Skin.hpp"
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT const Skin& sharedSkin();

} // namespace drovo
