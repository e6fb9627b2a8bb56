/*
 * Looks the address up again on each call, keeping no copy.
 */
#include "Core/Network/Services/Startup/CheckService.hpp"

#include "Core/Helper/InfoPlist.hpp"

namespace drovo {

std::string CheckService::url() const { return infoPlistString("CHECK_URL").value_or(""); }

} // namespace drovo
