#pragma once
// The shared tab style of the league screens, built once on first use: white
// strip 40 high, "azul" indicator, Lato-SemiBold 16 titles, #555555 unselected
// and black selected.
#include "Core/View/Components/Skin.hpp"
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT const Skin& sharedSkin();

} // namespace drovo
