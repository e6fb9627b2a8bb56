#pragma once
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCart.hpp"

namespace drovo {

// ---- the carts' screens: the market cart's (summary strip, rows, empty
// state, confirm button) with a gap over the first row and the list running
// on under the button; the toast pops the screen after a success.
using MarketsPlayRosterCartController = MarketsPlayKindCartController;

} // namespace drovo
