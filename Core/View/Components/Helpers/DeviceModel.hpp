#pragma once
// The device's hardware model identifier: the characters of every non-zero
// byte of the uname machine field, joined in order; read once and kept.
#include <string>

#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT const std::string& modelIdentifier();

} // namespace drovo
