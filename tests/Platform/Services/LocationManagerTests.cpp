// The location manager stand-in: the permission prompt the test answers as
// the person, and location requests served from scripted answers, all told
// to the delegate on a later main turn.
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Services/RecordingLocationManager.hpp"
#include "ServiceTestSupport.hpp"

namespace {

using drovo::test::ServiceTest;
using services::LocationAuthorizationStatus;

// Keeps what the delegate is told in three lists, so that a test can check the order and the
// number of calls.
struct LocationProbe : services::LocationManagerDelegate {
    std::vector<LocationAuthorizationStatus> statuses;
    std::vector<services::Location> locations;
    std::vector<fnd::Error> failures;
    // Cleared by the first call that arrives off the main queue and never set again. It stays true
    // when nothing was told, so it counts only together with the lists.
    bool onMain = true;
    void didChangeAuthorization(services::LocationManager&, LocationAuthorizationStatus status) override {
        onMain = onMain && dispatch::Queue::main()->isCurrent();
        statuses.push_back(status);
    }
    void didUpdateLocations(services::LocationManager&, const std::vector<services::Location>& found) override {
        onMain = onMain && dispatch::Queue::main()->isCurrent();
        // Appends, so the locations of several updates add up: one after the first answer, two
        // after the second.
        locations.insert(locations.end(), found.begin(), found.end());
    }
    void didFailWithError(services::LocationManager&, const fnd::Error& error) override {
        onMain = onMain && dispatch::Queue::main()->isCurrent();
        failures.push_back(error);
    }
};

class LocationManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        manager = std::make_shared<services::RecordingLocationManager>();
        manager->delegate = probe;
    }
    std::shared_ptr<services::RecordingLocationManager> manager;
    // Made by its initializer and therefore ready when SetUp hands it to the manager. The fixture
    // holds it for the whole test.
    std::shared_ptr<LocationProbe> probe = std::make_shared<LocationProbe>();
};

TEST_F(LocationManagerTest, OnePromptWaitsForThePersonsAnswer) {
    EXPECT_EQ(manager->authorizationStatus(), LocationAuthorizationStatus::notDetermined);
    // Both calls count as requests, but the second finds a prompt already showing and opens no
    // other.
    manager->requestWhenInUseAuthorization();
    manager->requestWhenInUseAuthorization();
    EXPECT_EQ(manager->authorizationRequestCount(), 2u);
    EXPECT_EQ(manager->promptCount(), 1u);
    EXPECT_TRUE(manager->isPromptShowing());
    // An answer that decides nothing is turned down and leaves the prompt open, so the real answer
    // on the next line is still accepted.
    EXPECT_FALSE(manager->answerPrompt(LocationAuthorizationStatus::notDetermined)) << "no decision";
    ASSERT_TRUE(manager->answerPrompt(LocationAuthorizationStatus::authorizedWhenInUse));
    EXPECT_TRUE(probe->statuses.empty()) << "never inline";
    drain();
    EXPECT_EQ(probe->statuses, std::vector<LocationAuthorizationStatus>{LocationAuthorizationStatus::authorizedWhenInUse});
    EXPECT_TRUE(probe->onMain);
    EXPECT_FALSE(manager->answerPrompt(LocationAuthorizationStatus::denied)) << "no prompt showing";
    manager->requestWhenInUseAuthorization();
    EXPECT_EQ(manager->promptCount(), 1u) << "a decided permission shows no prompt";
}

TEST_F(LocationManagerTest, LocationRequestsTakeTheScriptedAnswersInOrder) {
    // Sets the decision directly, without a prompt, so that the requests below are served at once
    // from the script.
    manager->setAuthorizationStatus(LocationAuthorizationStatus::authorizedWhenInUse);
    manager->scriptLocation({{41.9, 12.5}});
    manager->scriptFailure(
        fnd::Error(services::RecordingLocationManager::errorDomain, services::RecordingLocationManager::locationUnknownCode));
    // Three requests meet two scripted answers: the first gets the location, the second the
    // failure, and the third stays pending.
    manager->requestLocation();
    manager->requestLocation();
    manager->requestLocation();
    drain();
    ASSERT_EQ(probe->locations.size(), 1u);
    EXPECT_EQ(probe->locations[0].coordinate, (ui::LocationCoordinate2D{41.9, 12.5}));
    ASSERT_EQ(probe->failures.size(), 1u);
    EXPECT_EQ(probe->failures[0].code(), services::RecordingLocationManager::locationUnknownCode);
    EXPECT_EQ(manager->pendingLocationRequests(), 1u) << "the third waits for an answer";
    // An answer scripted later goes to the request that is already waiting; the test makes no new
    // call for it.
    manager->scriptLocation({{45.0, 9.0}});
    drain();
    EXPECT_EQ(probe->locations.size(), 2u);
    EXPECT_EQ(manager->pendingLocationRequests(), 0u);
    EXPECT_TRUE(probe->onMain);
}

TEST_F(LocationManagerTest, ARefusedPermissionFailsLocationRequests) {
    // Asked before there is any decision, so the request neither fails nor succeeds yet. The
    // refusal further down then fails it without a second request.
    manager->requestLocation();
    manager->requestWhenInUseAuthorization();
    drain();
    EXPECT_TRUE(probe->failures.empty()) << "waits while the permission is open";
    manager->answerPrompt(LocationAuthorizationStatus::denied);
    drain();
    ASSERT_EQ(probe->failures.size(), 1u);
    EXPECT_EQ(probe->failures[0].domain(), "kCLErrorDomain");
    EXPECT_EQ(probe->failures[0].code(), services::RecordingLocationManager::deniedCode);
    EXPECT_TRUE(probe->locations.empty());
}

TEST_F(LocationManagerTest, NewManagersComeFromTheInstalledMaker) {
    EXPECT_TRUE(std::dynamic_pointer_cast<services::RecordingLocationManager>(services::LocationManager::make()));
    // The maker captures `this` and is kept outside the fixture, so it has to be taken out again
    // before the test ends.
    services::LocationManager::setMaker([this] { return manager; });
    EXPECT_EQ(services::LocationManager::make(), manager);
    // A null maker brings back the default one, which gives a new manager and no longer the
    // fixture's.
    services::LocationManager::setMaker(nullptr);
    EXPECT_NE(services::LocationManager::make(), manager);
}

} // namespace
