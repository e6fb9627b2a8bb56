#pragma once
// A map: its camera (centre, distance, pitch, heading), the user's location
// when it is shown, and a delegate that hears the map locate the user or
// fail to. It is drawn plainly, with no tile fetched: a background, a grid of
// whole degrees (or their tenths, close up), the pin of its centre and the
// user's dot. Locating stands in for the system: a test calls `locateUser` or
// `failToLocateUser`; the map takes them only while it shows the user's
// location, and the delegate hears them on a later main-queue turn. A finger
// drags the map (the place under it stays under it) and the wheel zooms;
// `panTo` moves it as a finger would.
#include <memory>
#include <optional>

#include "Platform/Foundation/Error.hpp"
#include "Platform/UI/TouchTracking.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

struct LocationCoordinate2D {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const LocationCoordinate2D&) const = default;
};

struct MapCamera {
    LocationCoordinate2D centerCoordinate;
    // Metres from the eye to the centre.
    double centerCoordinateDistance = 0;
    double pitch = 0;
    double heading = 0;
    static MapCamera lookingAtCenter(LocationCoordinate2D center, double distance, double pitch, double heading) {
        return {center, distance, pitch, heading};
    }
    bool operator==(const MapCamera&) const = default;
};

// The map's own record of where the user is (none until located).
struct UserLocation {
    std::optional<LocationCoordinate2D> coordinate;
    bool operator==(const UserLocation&) const = default;
};

class MapView;

class UI_EXPORT MapViewDelegate {
public:
    virtual ~MapViewDelegate() = default;
    virtual void didUpdateUserLocation(MapView&, const UserLocation&) {}
    virtual void didFailToLocateUser(MapView&, const fnd::Error&) {}
    virtual void regionDidChange(MapView&, bool /*animated*/) {}
};

class UI_EXPORT MapView : public View, public TouchTracking {
public:
    using View::View;

    // The distance shown when the camera names none, in metres.
    static constexpr double defaultDistance = 20000;
    // Metres a point at the centre, from the camera's distance and the view's height.
    double metresPerPoint() const;
    // Where a place is drawn in the view, and the place drawn at a point.
    Point pointFor(LocationCoordinate2D coordinate) const;
    LocationCoordinate2D coordinateAt(Point point) const;

    bool beginTracking(Point point) override;
    void continueTracking(Point point) override;
    void endTracking(Point point) override;
    // The wheel: away from the person zooms in, by half a step a notch of 40 points.
    bool wheel(Point point, double points) override;

    std::weak_ptr<MapViewDelegate> delegate;

    bool showsUserLocation() const { return showsUserLocation_; }
    // Turning it off forgets the user's location.
    void setShowsUserLocation(bool shows);
    const UserLocation& userLocation() const { return userLocation_; }

    const MapCamera& camera() const { return camera_; }
    void setCamera(const MapCamera& camera, bool animated = false);
    // Whether the last camera change was animated.
    bool lastCameraChangeAnimated() const { return lastAnimated_; }
    LocationCoordinate2D centerCoordinate() const { return camera_.centerCoordinate; }
    void setCenterCoordinate(LocationCoordinate2D center, bool animated = false);

    // The system found the user; false when the map does not show the user.
    bool locateUser(LocationCoordinate2D coordinate);
    // The system could not find the user; false when the map does not show the user.
    bool failToLocateUser(const fnd::Error& error);
    // A person drags the map until its centre is there.
    void panTo(LocationCoordinate2D center);

private:
    void tellRegionChanged(bool animated);

    bool showsUserLocation_ = false;
    UserLocation userLocation_;
    MapCamera camera_;
    bool lastAnimated_ = false;
    Point grabbed_;
    LocationCoordinate2D grabbedCentre_;
};

} // namespace ui
