// The map stand-in: the camera, and locating the user only while the map
// shows the user's location, told to the delegate on a later main turn.
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/MapView.hpp"
#include "support/DispatchTestMode.hpp"

namespace {

struct MapViewProbe : ui::MapViewDelegate {
    std::vector<ui::UserLocation> located;
    std::vector<fnd::Error> failures;
    std::vector<bool> regionChanges;
    void didUpdateUserLocation(ui::MapView&, const ui::UserLocation& location) override { located.push_back(location); }
    void didFailToLocateUser(ui::MapView&, const fnd::Error& error) override { failures.push_back(error); }
    void regionDidChange(ui::MapView&, bool animated) override { regionChanges.push_back(animated); }
};

class MapViewTest : public drovo::test::DispatchTestMode {};

TEST_F(MapViewTest, UserLocationIsTakenOnlyWhileShownAndToldOnALaterTurn) {
    auto map = std::make_shared<ui::MapView>(ui::Rect{0, 0, 390, 844});
    auto probe = std::make_shared<MapViewProbe>();
    map->delegate = probe;
    EXPECT_FALSE(map->locateUser({41.9, 12.5})) << "not showing the user";
    EXPECT_FALSE(map->failToLocateUser(fnd::Error("kCLErrorDomain", 0)));
    map->setShowsUserLocation(true);
    ASSERT_TRUE(map->locateUser({41.9, 12.5}));
    EXPECT_TRUE(probe->located.empty()) << "never inline";
    EXPECT_EQ(map->userLocation().coordinate, (ui::LocationCoordinate2D{41.9, 12.5}));
    ASSERT_TRUE(map->failToLocateUser(fnd::Error("kCLErrorDomain", 0)));
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(probe->located.size(), 1u);
    EXPECT_EQ(probe->located[0].coordinate, (ui::LocationCoordinate2D{41.9, 12.5}));
    ASSERT_EQ(probe->failures.size(), 1u);
    EXPECT_EQ(probe->failures[0].code(), 0);

    map->setShowsUserLocation(false);
    EXPECT_EQ(map->userLocation().coordinate, std::nullopt) << "hiding the user forgets the location";

    // A map gone before the turn tells nothing.
    map->setShowsUserLocation(true);
    map->locateUser({1, 2});
    map.reset();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(probe->located.size(), 1u);
}

TEST_F(MapViewTest, TheCameraAndTheCentreMoveTogether) {
    ui::MapView map;
    auto probe = std::make_shared<MapViewProbe>();
    map.delegate = probe;
    auto camera = ui::MapCamera::lookingAtCenter({45.46, 9.19}, 500, 0, 0);
    map.setCamera(camera, true);
    EXPECT_EQ(map.camera(), camera);
    EXPECT_TRUE(map.lastCameraChangeAnimated());
    EXPECT_EQ(map.centerCoordinate(), (ui::LocationCoordinate2D{45.46, 9.19}));
    map.panTo({40.85, 14.27});
    EXPECT_EQ(map.centerCoordinate(), (ui::LocationCoordinate2D{40.85, 14.27}));
    EXPECT_EQ(map.camera().centerCoordinateDistance, 500) << "a drag keeps the distance";
    EXPECT_FALSE(map.lastCameraChangeAnimated());
    EXPECT_EQ(probe->regionChanges, (std::vector<bool>{true, false}));
}

} // namespace
