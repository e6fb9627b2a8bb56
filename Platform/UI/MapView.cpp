#include "Platform/UI/MapView.hpp"

#include "Platform/Dispatch/Dispatch.hpp"

namespace ui {

void MapView::setShowsUserLocation(bool shows) {
    showsUserLocation_ = shows;
    if (!shows) userLocation_ = {};
}

void MapView::setCamera(const MapCamera& camera, bool animated) {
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

void MapView::tellRegionChanged(bool animated) {
    if (auto target = delegate.lock()) target->regionDidChange(*this, animated);
}

} // namespace ui
