#pragma once
// The text a failed coupon request shows: the system's description of a
// transport failure, else the error's domain (where the server's message travels).
#include <string>

#include "CoreExport.hpp"

namespace fnd {
class Error;
}

namespace drovo {

CORE_EXPORT std::string betRequestErrorText(const fnd::Error& error);

} // namespace drovo
