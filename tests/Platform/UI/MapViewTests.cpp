// The map stand-in: the camera, locating the user only while the map shows
// the user's location, told to the delegate on a later main turn, and the
// towns drawn around the centre with their names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/MapTowns.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "support/DispatchTestMode.hpp"

namespace {

// Each vector keeps its calls in arrival order, so the tests can check how often and in what order
// the map spoke as well as the values. The tests hold their own shared_ptr to it, which lets the
// first test read it after the map is destroyed.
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
    // Nothing has switched the user's location on yet, so both reports are refused with false. The
    // counts of exactly one further down also show that a refused report queues no delegate call.
    EXPECT_FALSE(map->locateUser({41.9, 12.5})) << "not showing the user";
    EXPECT_FALSE(map->failToLocateUser(fnd::Error("kCLErrorDomain", 0)));
    map->setShowsUserLocation(true);
    ASSERT_TRUE(map->locateUser({41.9, 12.5}));
    // An accepted location has two effects at different times: userLocation() changes at once,
    // while the delegate hears of it only when runUntilIdle() runs the queue.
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
    // The test's only shared_ptr to the map is dropped while this report is still queued. Had it
    // been delivered, located would hold a second entry, {1, 2}.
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
    // This test never runs the queue, so unlike a location, a region change must have reached the
    // delegate by the time setCamera or panTo returns. The entries follow the two moves: true for
    // the animated camera, false for the pan.
    EXPECT_EQ(probe->regionChanges, (std::vector<bool>{true, false}));
}

const ui::MapTown& town(const std::string& name) {
    for (const auto& t : ui::mapTowns())
        if (name == t.name) return t;
    // ADD_FAILURE marks the test failed but lets it go on, so a reference must still be returned;
    // the first town stands in, which needs a table that is not empty.
    ADD_FAILURE() << "no town " << name;
    return ui::mapTowns().front();
}

// Pixels of the towns' ink (their dots and names) in a box of the picture.
int townInk(const ui::Bitmap& picture, ui::Rect box) {
    int n = 0;
    // The box is clipped to the picture, so a town partly outside counts only its visible pixels
    // and one wholly outside gives 0. Edges are cut to whole pixels and the far one is left out:
    // 10.7 to 16.7 covers columns 10 to 15.
    for (int y = std::max(0, static_cast<int>(box.minY())); y < std::min(picture.height, static_cast<int>(box.maxY())); ++y)
        for (int x = std::max(0, static_cast<int>(box.minX())); x < std::min(picture.width, static_cast<int>(box.maxX())); ++x) {
            const auto p = picture.pixel(x, y);
            // All three channels must match within 0.1, about 25 steps of 255, which lets slightly
            // blended edge pixels count. Red, for example, passes from 33 to 83 around 0x3A, which
            // is 58.
            if (std::abs(p.red - 0x3A / 255.0) < 0.1 && std::abs(p.green - 0x3F / 255.0) < 0.1 &&
                std::abs(p.blue - 0x36 / 255.0) < 0.1)
                ++n;
        }
    return n;
}

TEST_F(MapViewTest, TheTownsAroundTheCentreAreDrawnWithTheirNamesTheLargerFromAfar) {
    auto map = std::make_shared<ui::MapView>(ui::Rect{0, 0, 600, 844});
    const auto bologna = town("Bologna").coordinate;
    // The distance is the scale times the view's height of 844, so 200 gives 168800. This moves
    // the shared map's camera, and dot and label read that camera later, so they fit only the
    // latest picture. townInk uses view points as pixel indexes, hence one pixel a point.
    auto picture = [&](double metresPerPoint) {
        map->setCamera(ui::MapCamera::lookingAtCenter(bologna, metresPerPoint * 844, 0, 0));
        ui::GraphicsContext g(map->bounds().size, 1, true);
        ui::drawViewTree(g, *map);
        return g.makeBitmap();
    };
    auto names = [&](double metresPerPoint) {
        std::vector<std::string> out;
        map->setCamera(ui::MapCamera::lookingAtCenter(bologna, metresPerPoint * 844, 0, 0));
        // The search area is given by the coordinates under the view's top left and bottom right
        // corners, so the camera has to be set first.
        for (const auto* t : ui::mapTownsWithin(map->coordinateAt({0, 0}), map->coordinateAt({600, 844}), metresPerPoint))
            out.push_back(t->name);
        return out;
    };
    // Where a town's dot and name go, in the view.
    auto dot = [&](const char* name) {
        const auto p = map->pointFor(town(name).coordinate);
        return ui::Rect{p.x - 3, p.y - 3, 6, 6};
    };
    auto label = [&](const char* name) {
        const auto p = map->pointFor(town(name).coordinate);
        // The box starts 6 points right of the town while the dot's box ends at 3, so ink from the
        // dot cannot pass for the name.
        return ui::Rect{p.x + 6, p.y - 8, 40, 16};
    };

    // Close up, 200 m a point: the towns of the plain, the city first.
    const auto near = names(200);
    // An assertion that stops the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(near.empty());
    EXPECT_EQ(near.front(), "Bologna");
    for (const char* expected : {"Modena", "Ferrara", "Sassuolo"})
        EXPECT_NE(std::find(near.begin(), near.end(), expected), near.end()) << expected;
    // At 200 m a point the view spans 120 km by about 169 km, and Roma lies much farther from
    // Bologna than that.
    EXPECT_EQ(std::find(near.begin(), near.end(), "Roma"), near.end()) << "far out of the view";
    const auto close = picture(200);
    for (const char* drawn : {"Modena", "Ferrara", "Sassuolo"}) {
        SCOPED_TRACE(drawn);
        EXPECT_GT(townInk(close, dot(drawn)), 8) << "its dot";
        EXPECT_GT(townInk(close, label(drawn)), 20) << "its name beside it";
    }
    // An empty corner shows that the background's own colours are not counted as ink, which gives
    // the counts above their meaning.
    EXPECT_EQ(townInk(close, {0, 0, 40, 40}), 0) << "no town in the north-west corner";

    // From afar, 2 km a point: the large cities only, Sassuolo and Modena left out.
    const auto far = names(2000);
    EXPECT_NE(std::find(far.begin(), far.end(), "Milano"), far.end());
    EXPECT_NE(std::find(far.begin(), far.end(), "Firenze"), far.end());
    EXPECT_EQ(std::find(far.begin(), far.end(), "Modena"), far.end());
    const auto afar = picture(2000);
    EXPECT_GT(townInk(afar, label("Firenze")), 20);
    EXPECT_EQ(townInk(afar, dot("Sassuolo")), 0);

    // Panned, the towns move with the land.
    map->setCamera(ui::MapCamera::lookingAtCenter(bologna, 200 * 844, 0, 0));
    const auto before = map->pointFor(town("Modena").coordinate);
    // The drag goes from (100, 400) to (160, 450), so the town must shift by 60 and 50 points, in
    // the same direction as the finger.
    map->beginTracking({100, 400});
    map->endTracking({160, 450});
    const auto after = map->pointFor(town("Modena").coordinate);
    EXPECT_NEAR(after.x - before.x, 60, 0.5);
    EXPECT_NEAR(after.y - before.y, 50, 0.5);
    // Drawn by hand because the picture lambda would centre the camera on Bologna again and undo
    // the pan.
    ui::GraphicsContext g(map->bounds().size, 1, true);
    ui::drawViewTree(g, *map);
    const auto moved = g.makeBitmap();
    EXPECT_GT(townInk(moved, dot("Modena")), 8);
}

} // namespace
