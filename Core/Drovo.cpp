/*
 * Returns a string literal, valid for the whole process; callers must not free it.
 */
#include "Core/Drovo.hpp"

namespace drovo {

const char* applicationName() { return "Drovo"; }

} // namespace drovo
