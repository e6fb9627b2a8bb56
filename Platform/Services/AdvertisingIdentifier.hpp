#pragma once
// The advertising identifier and the tracking flag as the platform hands them
// out: the all-zero identifier, and tracking off, unless the person has
// authorised tracking.
#include <memory>

#include "Platform/Foundation/UUID.hpp"
#include "ServicesExport.hpp"

namespace services {

class SERVICES_EXPORT AdvertisingIdentifier {
public:
    virtual ~AdvertisingIdentifier();

    virtual fnd::UUID advertisingIdentifier() const = 0;
    virtual bool isAdvertisingTrackingEnabled() const = 0;

    // The all-zero identifier.
    static fnd::UUID zero();

    // Safe from any thread.
    static std::shared_ptr<AdvertisingIdentifier> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<AdvertisingIdentifier> instance);
};

} // namespace services
