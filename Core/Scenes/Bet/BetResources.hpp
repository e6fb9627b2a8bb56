#pragma once
// The coupon game's layouts (with the carousel's title and the dashboard's
// alert row, which it is the first to use), its bar image and its texts where
// the application's table has none. Calling it again changes nothing.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerBetResources();

} // namespace drovo
