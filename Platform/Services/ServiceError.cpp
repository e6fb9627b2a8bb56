/*
 * Builds errors that share one domain and differ by code, each with an Italian description; code
 * that handles them should compare domain and code, since two of the texts change with the
 * argument.
 */
#include "Platform/Services/ServiceError.hpp"

namespace services {

fnd::Error ServiceError::notAvailable(const std::string& service) {
    return fnd::Error(domain, notAvailableCode,
                      {{fnd::Error::localizedDescriptionKey, "Non disponibile su questo dispositivo: " + service + "."}});
}

fnd::Error ServiceError::cannotPresent(const std::string& what) {
    return fnd::Error(domain, cannotPresentCode, {{fnd::Error::localizedDescriptionKey, "Impossibile mostrare: " + what + "."}});
}

fnd::Error ServiceError::noFill() {
    return fnd::Error(domain, noFillCode, {{fnd::Error::localizedDescriptionKey, "Nessun annuncio da mostrare."}});
}

} // namespace services
