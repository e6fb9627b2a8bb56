/*
 * Gives fixed answers and logs each read first, so the file passed to the constructor must not be
 * null.
 */
#include "Platform/Services/LogFileAdvertisingIdentifier.hpp"

namespace services {

fnd::UUID LogFileAdvertisingIdentifier::advertisingIdentifier() const {
    file_->write("advertising identifier: read, all zero (tracking not authorised)");
    return zero();
}

bool LogFileAdvertisingIdentifier::isAdvertisingTrackingEnabled() const {
    file_->write("advertising identifier: tracking flag read, off");
    return false;
}

} // namespace services
