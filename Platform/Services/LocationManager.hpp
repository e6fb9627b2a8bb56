#pragma once
// The platform's location manager: the person's location permission, the
// request that shows the permission prompt, and one-off location requests.
// Each screen makes its own manager; what it learns reaches its delegate on
// a later main-queue turn. Used on the main thread.
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Foundation/Error.hpp"
#include "Platform/UI/MapView.hpp"
#include "ServicesExport.hpp"

namespace services {

enum class LocationAuthorizationStatus {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    authorizedAlways = 3,
    authorizedWhenInUse = 4
};

struct Location {
    ui::LocationCoordinate2D coordinate;
    bool operator==(const Location&) const = default;
};

class LocationManager;

class SERVICES_EXPORT LocationManagerDelegate {
public:
    virtual ~LocationManagerDelegate() = default;
    virtual void didChangeAuthorization(LocationManager&, LocationAuthorizationStatus) {}
    virtual void didUpdateLocations(LocationManager&, const std::vector<Location>&) {}
    virtual void didFailWithError(LocationManager&, const fnd::Error&) {}
};

class SERVICES_EXPORT LocationManager : public std::enable_shared_from_this<LocationManager> {
public:
    using Maker = std::function<std::shared_ptr<LocationManager>()>;

    virtual ~LocationManager();

    virtual LocationAuthorizationStatus authorizationStatus() const = 0;
    // Shows the prompt while the permission was never asked; else nothing.
    virtual void requestWhenInUseAuthorization() = 0;
    // One location, or a failure, for the delegate.
    virtual void requestLocation() = 0;

    std::weak_ptr<LocationManagerDelegate> delegate;

    // A new manager from the installed maker (a recording one by default).
    static std::shared_ptr<LocationManager> make();
    // Null restores the default.
    static void setMaker(Maker maker);
};

} // namespace services
