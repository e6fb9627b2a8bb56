#pragma once
// The chat's named images (list icons, delivery ticks, placeholders) and the
// separators' colour "surface3".
// Registered by the chat's entry each time it opens; images already
// registered are left as they are.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerChatResources();

} // namespace drovo
