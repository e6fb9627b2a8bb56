#pragma once
// Opening a page of the sibling application: through its URL scheme when the
// system can open it, else the sibling's store page through the caller's
// opener (the dashboard's sibling-application link). The scheme is the
// configuration file's "BRINDAVELLO_URL_SCHEME".
#include <functional>
#include <optional>
#include <string>

#include "Core/Model/BrindavelloRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

inline constexpr const char* brindavelloSchemeKey = "BRINDAVELLO_URL_SCHEME";

// "<scheme>://" followed by the route's number; none without a scheme or when
// it forms no URL.
CORE_EXPORT std::optional<std::string> brindavelloRouteAddress(BrindavelloRoute route);
// True when the route's page was opened through the scheme; otherwise
// `openStorePage` runs (when given) and the answer is false.
CORE_EXPORT bool openBrindavelloRoute(BrindavelloRoute route, const std::function<void()>& openStorePage);

} // namespace drovo
