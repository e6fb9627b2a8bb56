/*
 * Forwards to the main bundle at each call and caches nothing itself.
 */
#include "Core/Helper/InfoPlist.hpp"

#include "Platform/Foundation/Bundle.hpp"

namespace drovo {

std::optional<std::string> infoPlistString(const std::string& key) { return fnd::Bundle::main()->infoString(key); }

} // namespace drovo
