/*
 * Holds a camera and converts between places and view points with a flat projection around the
 * camera's centre. Setters, the end of a drag and the wheel change the camera first and then tell
 * the delegate, so a delegate reading it sees the new one. Location results take another path:
 * they are queued for the main queue with weak references to both the map and its delegate.
 */
#include "Platform/UI/MapView.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/Dispatch/Dispatch.hpp"

namespace ui {

void MapView::setShowsUserLocation(bool shows) {
    showsUserLocation_ = shows;
    if (!shows) userLocation_ = {};
}

void MapView::setCamera(const MapCamera& camera, bool animated) {
    // The new camera is not compared with the old, so setting an equal one still tells the
    // delegate.
    camera_ = camera;
    lastAnimated_ = animated;
    tellRegionChanged(animated);
}

void MapView::setCenterCoordinate(LocationCoordinate2D center, bool animated) {
    auto camera = camera_;
    camera.centerCoordinate = center;
    setCamera(camera, animated);
}

bool MapView::locateUser(LocationCoordinate2D coordinate) {
    if (!showsUserLocation_) return false;
    userLocation_.coordinate = coordinate;
    std::weak_ptr<MapViewDelegate> listener = delegate;
    std::weak_ptr<View> alive = weak_from_this();
    // The location is copied into the block, so the delegate hears this call's value even if
    // another arrives before the block runs. A map or delegate gone by then drops the message.
    dispatch::Queue::main()->async([listener, alive, location = userLocation_] {
        auto target = listener.lock();
        auto map = std::static_pointer_cast<MapView>(alive.lock());
        if (!target || !map) return;
        target->didUpdateUserLocation(*map, location);
    });
    return true;
}

bool MapView::failToLocateUser(const fnd::Error& error) {
    if (!showsUserLocation_) return false;
    std::weak_ptr<MapViewDelegate> listener = delegate;
    std::weak_ptr<View> alive = weak_from_this();
    dispatch::Queue::main()->async([listener, alive, error] {
        auto target = listener.lock();
        auto map = std::static_pointer_cast<MapView>(alive.lock());
        if (!target || !map) return;
        target->didFailToLocateUser(*map, error);
    });
    return true;
}

void MapView::panTo(LocationCoordinate2D center) {
    camera_.centerCoordinate = center;
    lastAnimated_ = false;
    tellRegionChanged(false);
}

namespace {
constexpr double mapMetresPerDegree = 111320;
constexpr double mapPi = 3.14159265358979323846;
double mapMetresPerLongitude(double latitude) { return mapMetresPerDegree * std::max(0.01, std::cos(latitude * mapPi / 180)); }
} // namespace

double MapView::metresPerPoint() const {
    const double distance = camera_.centerCoordinateDistance > 0 ? camera_.centerCoordinateDistance : defaultDistance;
    // The default 20000 metres in a view 400 points high gives 50 metres a point. A view with no
    // height yet divides by 1 instead of 0.
    return distance / std::max(1.0, bounds().height());
}

Point MapView::pointFor(LocationCoordinate2D c) const {
    const auto centre = camera_.centerCoordinate;
    const double scale = metresPerPoint();
    // Latitude grows northward but y grows downward, hence the minus. At 50 metres a point, a
    // place 0.01 degrees north lies 1113.2 / 50, about 22 points, above the middle.
    return {bounds().midX() + (c.longitude - centre.longitude) * mapMetresPerLongitude(centre.latitude) / scale,
            bounds().midY() - (c.latitude - centre.latitude) * mapMetresPerDegree / scale};
}

LocationCoordinate2D MapView::coordinateAt(Point p) const {
    const auto centre = camera_.centerCoordinate;
    const double scale = metresPerPoint();
    return {std::clamp(centre.latitude - (p.y - bounds().midY()) * scale / mapMetresPerDegree, -85.0, 85.0),
            centre.longitude + (p.x - bounds().midX()) * scale / mapMetresPerLongitude(centre.latitude)};
}

bool MapView::beginTracking(Point point) {
    if (!isUserInteractionEnabled() || !isEffectivelyVisible()) return false;
    grabbed_ = point;
    // The drag is measured from this start rather than from the last move, so rounding does not
    // add up.
    grabbedCentre_ = camera_.centerCoordinate;
    return true;
}

// The place under the finger stays under it: the centre moves the other way.
void MapView::continueTracking(Point point) {
    // The delegate hears nothing until the drag ends. Longitude is scaled at the grabbed latitude,
    // because the current centre's latitude changes during the drag.
    const double scale = metresPerPoint();
    camera_.centerCoordinate = {
        std::clamp(grabbedCentre_.latitude + (point.y - grabbed_.y) * scale / mapMetresPerDegree, -85.0, 85.0),
        grabbedCentre_.longitude - (point.x - grabbed_.x) * scale / mapMetresPerLongitude(grabbedCentre_.latitude)};
}

void MapView::endTracking(Point point) {
    continueTracking(point);
    if (camera_.centerCoordinate == grabbedCentre_) return;
    lastAnimated_ = false;
    tellRegionChanged(false);
}

bool MapView::wheel(Point, double points) {
    if (!isUserInteractionEnabled() || !isEffectivelyVisible()) return false;
    const double distance = camera_.centerCoordinateDistance > 0 ? camera_.centerCoordinateDistance : defaultDistance;
    // 80 points double the distance and -80 halve it: 20000 becomes 10000. The result is held
    // between 200 and 20000000 metres.
    camera_.centerCoordinateDistance = std::clamp(distance * std::pow(2.0, points / 80), 200.0, 2.0e7);
    lastAnimated_ = false;
    tellRegionChanged(false);
    return true;
}

void MapView::tellRegionChanged(bool animated) {
    if (auto target = delegate.lock()) target->regionDidChange(*this, animated);
}

} // namespace ui
