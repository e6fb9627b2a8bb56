#pragma once
// The application's identity, shared by the program and the tests.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT const char* applicationName();

} // namespace drovo
