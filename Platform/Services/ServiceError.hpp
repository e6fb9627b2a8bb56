#pragma once
// Errors the stand-ins answer with on their own account: the program's
// bindings answer "not available" (nothing is ever sent to a vendor), and a
// form or full-screen ad that cannot be shown answers "cannot present", and
// an ad request the program's ad server cannot fill answers "no fill".
#include <string>

#include "Platform/Foundation/Error.hpp"
#include "ServicesExport.hpp"

namespace services {

struct SERVICES_EXPORT ServiceError {
    static constexpr const char* domain = "Drovo.Services";
    static constexpr long notAvailableCode = 1;
    static constexpr long cannotPresentCode = 2;
    static constexpr long noFillCode = 3;

    // "<service> is not available on this device."
    static fnd::Error notAvailable(const std::string& service);
    // "<what> cannot be presented."
    static fnd::Error cannotPresent(const std::string& what);
    // "No ad to show."
    static fnd::Error noFill();
};

} // namespace services
