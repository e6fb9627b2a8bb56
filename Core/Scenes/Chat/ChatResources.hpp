#pragma once
// The chat's named images (list icons, delivery ticks, placeholders).
// Registered by the chat's entry each time it opens; images already
// registered are left as they are.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerChatResources();

} // namespace drovo
