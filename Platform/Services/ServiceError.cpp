#include "Platform/Services/ServiceError.hpp"

namespace services {

fnd::Error ServiceError::notAvailable(const std::string& service) {
    return fnd::Error(domain, notAvailableCode,
                      {{fnd::Error::localizedDescriptionKey, service + " is not available on this device."}});
}

fnd::Error ServiceError::cannotPresent(const std::string& what) {
    return fnd::Error(domain, cannotPresentCode, {{fnd::Error::localizedDescriptionKey, what + " cannot be presented."}});
}

fnd::Error ServiceError::noFill() {
    return fnd::Error(domain, noFillCode, {{fnd::Error::localizedDescriptionKey, "No ad to show."}});
}

} // namespace services
