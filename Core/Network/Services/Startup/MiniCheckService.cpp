/*
 * Falls back to an empty address when the configuration file gives none.
 */
#include "Core/Network/Services/Startup/MiniCheckService.hpp"

#include "Core/Helper/InfoPlist.hpp"

namespace drovo {

std::string MiniCheckService::url() const { return infoPlistString("MINI_CHECK_URL").value_or(""); }

} // namespace drovo
