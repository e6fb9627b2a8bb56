/*
 * Puts a recorder behind every shared advertising service, so a test can script the answers, bring
 * a screen up and then read what was asked. SetUp fills the bundle and installs the recorders
 * before it drops the shared advertising manager, so the next manager meets the finished
 * surroundings. Tests then act through showRoot, the counter helpers and the scripted services,
 * and read the results from the recorders or the crash log. The services, bundle, defaults and
 * server configuration are shared by the whole process, so TearDown has to put each of them back.
 */
#pragma once
// Fixture of the advertising tests: the shell's fixture (virtual clock, data
// folder, recording crash reporting and analytics), every ad and consent
// stand-in recording, an overlay player the test drives, the advertising
// keys in the configuration file, an interstitial frequency, and a fresh
// advertising manager. The defaults keys the manager reads are cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Manager/Adv/AdvertisingManager.hpp"
#include "Core/Manager/Adv/AdvertisingSettings.hpp"
#include "Core/Manager/Adv/OverlayAdPlayer.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/RecordingAdServer.hpp"
#include "Platform/Services/RecordingAudienceMeasurement.hpp"
#include "Platform/Services/RecordingConsentManagement.hpp"
#include "Platform/Services/RecordingEnrichingBidder.hpp"
#include "Platform/Services/RecordingLaunchAdNetwork.hpp"
#include "Platform/Services/RecordingMediatedNetworkMetadata.hpp"
#include "Platform/Services/RecordingSlotBidder.hpp"
#include "Platform/Services/RecordingTrackingAuthorization.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/ServerConfiguration.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {

// The overlay player as the test plays it: requests are recorded; the test
// makes an ad ready or fails the request, as the library's delegate would hear.
class FakeOverlayAdPlayer : public OverlayAdPlayer {
public:
    void setDelegate(std::weak_ptr<OverlayAdPlayerDelegate> d) override { delegate = std::move(d); }
    // Keeps one list of tags per call, including an empty list, and answers nothing by itself; the
    // answer comes when the test calls becomeReady or failRequest.
    void requestAdWithTags(const std::vector<std::string>& tags) override { requests.push_back(tags); }
    // Each ready ad can be played once: a successful call clears the flag. After one becomeReady,
    // two calls give true then false, leaving playAttempts at 2 and plays at 1.
    bool playAd() override {
        ++playAttempts;
        if (!ready) return false;
        ready = false;
        ++plays;
        return true;
    }

    void becomeReady() {
        // Set before the delegate is told, so a delegate that calls playAd from inside the
        // callback already finds the ad ready.
        ready = true;
        if (auto d = delegate.lock()) d->brumavelReadyToPlay();
    }
    // Leaves the ready flag alone, so an ad made ready earlier can still be played after a failed
    // request.
    void failRequest(const fnd::Error& error) {
        if (auto d = delegate.lock()) d->brumavelDidFailToReceiveAdWithError(error);
    }

    // Weak, so the player does not keep its delegate alive. Once the delegate is gone, becomeReady
    // still sets the flag but tells nobody.
    std::weak_ptr<OverlayAdPlayerDelegate> delegate;
    std::vector<std::vector<std::string>> requests;
    bool ready = false;
    int playAttempts = 0;
    int plays = 0;
};

// These names are used twice: SetUp writes them into the bundle, and tests script the recorders
// under them. Both sides must use the same constant, or a scripted answer is filed under a name
// nobody asks for.
inline constexpr const char* adsTestInterstitialUnit = "/1234/drovo_interstitial";
inline constexpr const char* adsTestBannerUnit = "/1234/drovo_banner";
inline constexpr const char* adsTestInterstitialSlot = "slot-interstitial";
inline constexpr const char* adsTestBannerSlot = "slot-banner";
inline constexpr const char* adsTestMeasurementId = "pub-77";

class AdvertisingTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Done here as well as in TearDown, so a counter or consent value left behind by another
        // suite cannot change the first result.
        clearAdvertisingDefaults();
        // Copied by value before setMain replaces the main bundle; TearDown restores it from this
        // copy.
        previousBundle = *fnd::Bundle::main();
        fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{
            {AdvertisingSettings::firstBidderAppKeyName, "first-bidder-key"},
            {AdvertisingSettings::furtherNetworkAssetKeyName, "further-asset-key"},
            {AdvertisingSettings::firstBidderInterstitialSlotName, adsTestInterstitialSlot},
            {AdvertisingSettings::bannerSlotIdName, adsTestBannerSlot},
            {AdvertisingSettings::interstitialAdUnitName, adsTestInterstitialUnit},
            {AdvertisingSettings::bannerAdUnitPathName, adsTestBannerUnit},
            {AdvertisingSettings::secondBidderPublisherIdName, "demand-publisher"},
            {AdvertisingSettings::measurementPublisherIdName, adsTestMeasurementId},
            {AdvertisingSettings::firstBrumavelTagName, "https://ads.example/vast1"},
            {AdvertisingSettings::secondBrumavelTagName, "https://ads.example/vast2"},
        }));
        // The services share ownership with the fixture's members, so a test can go on scripting
        // and reading the same objects the code under test talks to.
        services::AdServer::setShared(adServer);
        services::SlotBidder::setShared(slotBidder);
        services::EnrichingBidder::setShared(demandBidder);
        services::LaunchAdNetwork::setShared(furtherNetwork);
        services::MediatedNetworkMetadata::setShared(metadata);
        services::AudienceMeasurement::setShared(measurement);
        services::ConsentManagement::setShared(consent);
        services::TrackingAuthorization::setShared(tracking);
        OverlayAdPlayer::setShared(overlay);
        // The value the tests count against unless they call setFrequency themselves.
        setFrequency("10");
        // Comes after the bundle, the services and the frequency are in place, so a manager
        // created from here on cannot have picked up the earlier ones.
        AdvertisingManager::setShared(nullptr);
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The window goes first, giving up its hold on the screens, and the queue is then drained
        // while the recorders are still installed. Work left in the queue past the lines below
        // would run after its services were taken away.
        window.reset();
        ui::Application::shared().reset();
        dispatch::TestMode::runUntilIdle();
        AdvertisingManager::setShared(nullptr);
        OverlayAdPlayer::setShared(nullptr);
        services::AdServer::setShared(nullptr);
        services::SlotBidder::setShared(nullptr);
        services::EnrichingBidder::setShared(nullptr);
        services::LaunchAdNetwork::setShared(nullptr);
        services::MediatedNetworkMetadata::setShared(nullptr);
        services::AudienceMeasurement::setShared(nullptr);
        services::ConsentManagement::setShared(nullptr);
        services::TrackingAuthorization::setShared(nullptr);
        // The configuration object is shared by the process, and an update replaces all its
        // entries, so an empty check removes the frequency this fixture set.
        ConfigurationValues::shared().update(RLM_Check());
        fnd::Bundle::setMain(previousBundle);
        clearAdvertisingDefaults();
        // The base is taken down last, the reverse of SetUp, so the steps above still have its
        // surroundings.
        ShellTest::TearDown();
    }

    // Removes the keys instead of writing zeros or empty strings, so a test starts as if nothing
    // had ever been stored.
    static void clearAdvertisingDefaults() {
        auto& defaults = fnd::UserDefaults::standard();
        for (const char* key : {AdvertisingManager::interstitialCounterKey, services::ConsentKeys::vendorConsents,
                                services::ConsentKeys::additionalConsent, services::ConsentKeys::tcString,
                                services::ConsentKeys::gdprApplies, "last_time_tracking_settings"})
            defaults.removeObject(key);
    }

    // The server configuration with these entries (frequency "" leaves it out).
    static void setServerEntries(const ServerConfigurationEntries& entries) { applyServerConfiguration(entries); }
    static void setFrequency(const std::string& frequency) { setServerEntries({{"interstitial_frequency", frequency}}); }

    static std::int64_t counter() { return AdvertisingManager::interstitialCounter(); }
    // Writes the stored value directly, so a test can start at any count without showing that many
    // screens; counter() reads it back through the manager.
    static void setCounter(std::int64_t value) {
        // std::int64_t is long on some platforms and long long on others; the cast gives Value the
        // same type on all of them.
        fnd::UserDefaults::standard().set(AdvertisingManager::interstitialCounterKey, fnd::Value(static_cast<long long>(value)));
    }

    std::vector<std::string> logLines() const { return crash->lines(); }
    // Matches a whole line exactly; loggedContaining is the one to use when a part of the line
    // varies.
    bool logged(const std::string& line) const {
        // Kept in a local because begin() and end() must come from the same list.
        auto lines = crash->lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool loggedContaining(const std::string& part) const {
        for (const auto& line : crash->lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // A controller on screen as the window's root.
    template <class Controller = ui::ViewController>
    std::shared_ptr<Controller> showRoot(std::shared_ptr<Controller> controller = std::make_shared<Controller>()) {
        // Making the controller the root of the visible window starts its appearance; draining the
        // queue then runs the work this set off. Tests that wait for timed steps advance the clock
        // themselves afterwards.
        window->setRootViewController(controller);
        dispatch::TestMode::runUntilIdle();
        return controller;
    }

    // googletest builds a new fixture object for each test, so these recorders start without calls
    // or scripts from the test before.
    std::shared_ptr<services::RecordingAdServer> adServer = std::make_shared<services::RecordingAdServer>();
    std::shared_ptr<services::RecordingSlotBidder> slotBidder = std::make_shared<services::RecordingSlotBidder>();
    std::shared_ptr<services::RecordingEnrichingBidder> demandBidder = std::make_shared<services::RecordingEnrichingBidder>();
    std::shared_ptr<services::RecordingLaunchAdNetwork> furtherNetwork = std::make_shared<services::RecordingLaunchAdNetwork>();
    std::shared_ptr<services::RecordingMediatedNetworkMetadata> metadata =
        std::make_shared<services::RecordingMediatedNetworkMetadata>();
    std::shared_ptr<services::RecordingAudienceMeasurement> measurement =
        std::make_shared<services::RecordingAudienceMeasurement>();
    std::shared_ptr<services::RecordingConsentManagement> consent = std::make_shared<services::RecordingConsentManagement>();
    std::shared_ptr<services::RecordingTrackingAuthorization> tracking =
        std::make_shared<services::RecordingTrackingAuthorization>();
    std::shared_ptr<FakeOverlayAdPlayer> overlay = std::make_shared<FakeOverlayAdPlayer>();
    std::shared_ptr<ui::Window> window;
    fnd::Bundle previousBundle;
};

} // namespace drovo::test
