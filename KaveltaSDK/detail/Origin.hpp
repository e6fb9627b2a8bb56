#pragma once
// Whether two addresses share scheme, host and port (the port a scheme
// implies when none is written).
#include <string>

#include "Platform/Foundation/URL.hpp"

namespace kavelta::detail {

bool sameOrigin(const fnd::URL& a, const fnd::URL& b);
// The address lies on the quiz web host of the current environment.
bool isOnQuizWebHost(const fnd::URL& address);

} // namespace kavelta::detail
