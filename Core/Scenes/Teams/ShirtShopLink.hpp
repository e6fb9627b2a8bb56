#pragma once
// The shirt editor's shop link: an address from the shop service that forms a
// URL is opened, on the main queue, in the application that handles it.
#include <optional>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

// False when the address forms no URL (nothing is opened).
CORE_EXPORT bool openShirtShopLink(const std::optional<std::string>& address);

} // namespace drovo
