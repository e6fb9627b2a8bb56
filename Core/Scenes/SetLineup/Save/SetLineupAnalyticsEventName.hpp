#pragma once
#include <memory>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

// An analytics event name from a sponsor's tag: spaces become "_", at most 39 characters.
CORE_EXPORT std::string setLineupAnalyticsEventName(const std::string& tag);

} // namespace drovo
