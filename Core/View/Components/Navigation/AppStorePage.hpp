#pragma once
// Opens an application's page in the store application: "itms-apps://", the
// store's host (the configuration file's "APP_STORE_HOST"), "/it/app/id" and
// the identifier (percent-encoded as one path component). Nothing happens, and
// no error shows, when the host is not configured, the link is not a valid
// URL or the system cannot open it.
#include <string>

#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void openAppStorePage(const std::string& appIdentifier);

} // namespace drovo
