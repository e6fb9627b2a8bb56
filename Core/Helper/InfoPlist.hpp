#pragma once
// Reading the application's configuration file (the main bundle's information dictionary).
#include <optional>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

// The value under the key when it is a text; none when the key is missing or
// holds another kind of value (a number is not a text).
CORE_EXPORT std::optional<std::string> infoPlistString(const std::string& key);

} // namespace drovo
