#pragma once
// Clears the web views' persistent state before a page load: every cookie of
// the shared cookie store (since the distant past), then every record of the
// default website data store, each for its own data types. The removals
// complete on their own; nobody waits for them. Main thread.
#include "KaveltaSDKExport.hpp"

namespace kavelta {

KAVELTASDK_EXPORT void cleanCache();

} // namespace kavelta
