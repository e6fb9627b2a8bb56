/*
 * Shows an interstitial once the stored count of screens reaches the configured frequency: the
 * overlay ad if its player has reported ready, else one loaded from the ad server.
 * screenWillAppear raises the counter and requests the overlay early; showInterstitialIfNeeded
 * picks the ad and has the counter reset. An ad server load lets two bidders write into one shared
 * request, waits for both through a dispatch group, then asks for the ad. Callbacks hold the
 * manager weakly, so a shared_ptr must own it. The consent methods turn stored consent strings
 * into values for the measurement and the mediated network.
 */
#include "Core/Manager/Adv/AdvertisingManager.hpp"

#include <cctype>
#include <charconv>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Manager/Adv/AdvertisingSettings.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Manager/ShellScreens.hpp"
#include "Core/Manager/UserTargeting.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/AudienceMeasurement.hpp"
#include "Platform/Services/ConsentManagement.hpp"
#include "Platform/Services/EnrichingBidder.hpp"
#include "Platform/Services/LaunchAdNetwork.hpp"
#include "Platform/Services/MediatedNetworkMetadata.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {

// 62 characters. userIdSuffix uppercases its picks, so a letter comes up with chance 2 in 62 and a
// digit with 1 in 62.
constexpr std::string_view advertisingUserIdAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr const char* advertisingInvalidBidDomain = "Slot Bidder Invalid Bid Response";
constexpr const char* advertisingBidErrorDomain = "Slot Bidder Error Code: ";

fnd::SharedInstance<AdvertisingManager>& advertisingManagerInstance() {
    static fnd::SharedInstance<AdvertisingManager> slot([] { return std::make_shared<AdvertisingManager>(); });
    return slot;
}

std::size_t advertisingSystemRandomIndex(std::size_t bound) {
    // One generator per thread, seeded once, so calls need no lock. The upper end is inclusive,
    // hence bound - 1; a bound of 0 would wrap round to the largest size_t.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(generator);
}

// The controllers an interstitial never covers.
bool advertisingIsExcludedController(const ui::ViewController& controller) {
    const auto& keepsAway = ShellScreens::installed().keepsInterstitialsAway;
    return keepsAway && keepsAway(controller);
}

// A whole decimal number of digits only, within int's range.
std::optional<int> advertisingProviderNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // from_chars would accept a leading minus sign, so "-5" has to be refused here. The cast is
    // needed because isdigit is undefined for negative char values.
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits that overflow int, such as "99999999999", give no number.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::shared_ptr<AdvertisingManager> AdvertisingManager::shared() { return advertisingManagerInstance().get(); }
void AdvertisingManager::setShared(std::shared_ptr<AdvertisingManager> instance) {
    advertisingManagerInstance().set(std::move(instance));
}

AdvertisingManager::AdvertisingManager()
    : firstBrumavelTag_(AdvertisingSettings::firstBrumavelTag()),
      secondBrumavelTag_(AdvertisingSettings::secondBrumavelTag()),
      storeId_(ConfigurationValues::shared().value(ConfigurationKey::drovoAppIdentifier)) {}

AdvertisingManager::~AdvertisingManager() = default;

// -- Start-up --

void AdvertisingManager::start() {
    auto demand = services::EnrichingBidder::shared();
    demand->setVerboseLogging(true);
    demand->registerPublisher(AdvertisingSettings::secondBidderPublisherId(), storeId_.value_or(""),
                              {services::DemandAdUnit{services::DemandAdUnit::Kind::interstitial,
                                                      AdvertisingSettings::interstitialAdUnit(), std::nullopt},
                               services::DemandAdUnit{services::DemandAdUnit::Kind::banner,
                                                      AdvertisingSettings::bannerAdUnitPath(), services::AdSize{320, 50}}});

    auto slots = services::SlotBidder::shared();
    slots->setApplicationKey(AdvertisingSettings::firstBidderAppKey());
    slots->setMraidPolicy(services::MraidPolicy::custom);

    services::LaunchAdNetwork::shared()->start(AdvertisingSettings::furtherNetworkAssetKey());
    services::AdServer::shared()->start(nullptr);
    startMeasurement();
}

void AdvertisingManager::startMeasurement() {
    auto configuration =
        std::make_shared<services::MeasurementPublisherConfiguration>(AdvertisingSettings::measurementPublisherId());
    // The label is set before the client is added and the measurement started, so the stored
    // consent is in place from the beginning.
    configuration->setPersistentLabel(consentLabel, hasVendorConsent(measurementVendorId) ? "1" : "0");
    auto measurement = services::AudienceMeasurement::shared();
    measurement->addClient(std::move(configuration));
    measurement->start();
}

// -- Interstitial cadence --

std::int64_t AdvertisingManager::interstitialCounter() {
    return fnd::UserDefaults::standard().integer(interstitialCounterKey).value_or(0);
}

// Works ahead of the show. With a frequency of 10, the overlay is requested by the appearance that
// finds the counter at 8 (8 > 7), and the counter becomes 9; the show itself needs 10. While no
// interstitial is presented the counter goes on to 11 and stops there, as 10 >= 11 is false.
void AdvertisingManager::screenWillAppear() {
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    const std::int64_t frequency = ConfigurationValues::shared().interstitialFrequency();
    std::int64_t counter = interstitialCounter();
    // C > F - 3, with F - 3 below the lowest integer counting as below every C.
    const bool nearThreshold = frequency < lowest + 3 || counter > frequency - 3;
    if (!attendingToPrepareInterstitial_ && nearThreshold) {
        Logger::log("Starting to Preparing Interstitial");
        // Set before the request, so that further appearances near the threshold do not ask again.
        // markInterstitialPresented or a failed ad server load clears it.
        attendingToPrepareInterstitial_ = true;
        prepareOverlayAd();
    }
    counter = interstitialCounter();
    // The second test keeps counter + 1 from overflowing when the frequency is itself the largest
    // integer.
    if (frequency >= counter && counter < std::numeric_limits<std::int64_t>::max())
        fnd::UserDefaults::standard().set(interstitialCounterKey, fnd::Value(static_cast<long long>(counter + 1)));
    Logger::log("Current Interstitial Count: " + std::to_string(interstitialCounter()));
}

// Nothing is shown while the counter is below the frequency or on a controller that keeps
// interstitials away; after that a ready overlay goes before an ad server load. An excluded
// controller leaves the counter as it is, so the interstitial stays due for the next screen that
// allows it.
void AdvertisingManager::showInterstitialIfNeeded(const std::shared_ptr<ui::ViewController>& controller) {
    if (!controller) return;
    if (interstitialCounter() < ConfigurationValues::shared().interstitialFrequency()) return;
    if (advertisingIsExcludedController(*controller)) return;
    if (brumavelReady_) {
        markInterstitialPresented(overlayNetworkLabel, *controller);
        brumavelReady_ = false;
        OverlayAdPlayer::getInstance()->playAd();
        return;
    }
    if (interstitialLoading_) {
        Logger::log("Interstitial already loading: none started for " + controller->className());
        return;
    }
    interstitialLoading_ = true;
    std::weak_ptr<AdvertisingManager> weak = weak_from_this();
    // The controller is held strongly until the load ends, so there is still a screen to present
    // on; the manager is held weakly and may go first.
    loadInterstitial([weak, controller](const fnd::VoidResult& result) {
        auto self = weak.lock();
        if (!self) return;
        self->interstitialLoading_ = false;
        if (result.isFailure()) {
            // The counter stays where it is after a failure, so the next screens can prepare the
            // overlay and try a load again.
            self->attendingToPrepareInterstitial_ = false;
            return;
        }
        self->markInterstitialPresented(adServerNetworkLabel, *controller);
        dispatch::Queue::main()->async([weak, controller] {
            auto manager = weak.lock();
            if (manager && manager->adServerInterstitial_) manager->adServerInterstitial_->present(controller);
        });
    });
}

// Starts a new cadence: the counter returns to 0 and the cleared flag lets the overlay be
// requested again near the next threshold. It is called just before the ad is played or presented,
// not after it was seen.
void AdvertisingManager::markInterstitialPresented(const std::string& network, const ui::ViewController& controller) {
    Logger::log("Attending to Present " + network + " Interstitial on " + controller.className());
    fnd::UserDefaults::standard().set(interstitialCounterKey, fnd::Value(0));
    attendingToPrepareInterstitial_ = false;
}

// -- Overlay ad --

void AdvertisingManager::prepareOverlayAd() {
    Logger::log("Starting to prepare Sellovrin");
    auto player = OverlayAdPlayer::getInstance();
    if (!player) return;
    // The delegate is set before the request, so an answer that comes at once is not missed.
    player->setDelegate(weak_from_this());
    // An unset tag is no ad tag: the player then answers "no ad" without asking anyone.
    std::vector<std::string> tags;
    for (const auto& tag : {firstBrumavelTag_, secondBrumavelTag_})
        if (!tag.empty()) tags.push_back(tag);
    player->requestAdWithTags(tags);
}

void AdvertisingManager::brumavelReadyToPlay() {
    Logger::log("Brumavel Ready");
    brumavelReady_ = true;
}

// The preparation flag stays set, so no new overlay is requested for now. With none ready, the
// next due screen turns to the ad server instead.
void AdvertisingManager::brumavelDidFailToReceiveAdWithError(const fnd::Error& error) {
    Logger::logError(error);
    Logger::log("Brumavel Error: " + errorDescription(error));
}

// -- Ad requests and header bidding --

void AdvertisingManager::setRandomIndex(RandomIndex random) { random_ = std::move(random); }

std::string AdvertisingManager::userIdSuffix() const {
    std::string suffix;
    suffix.reserve(userIdSuffixLength);
    for (std::size_t i = 0; i < userIdSuffixLength; ++i) {
        std::size_t index =
            random_ ? random_(advertisingUserIdAlphabet.size()) : advertisingSystemRandomIndex(advertisingUserIdAlphabet.size());
        // The modulo keeps an index from an injected source inside the alphabet: 62 becomes 0.
        char c = advertisingUserIdAlphabet[index % advertisingUserIdAlphabet.size()];
        suffix += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return suffix;
}

services::AdRequest AdvertisingManager::makeAdRequest(const std::optional<Targeting>& extraTargeting) const {
    services::AdRequest request;
    Targeting targeting;
    // The suffix is drawn anew for each request: identifier 42 gives "42" followed by ten
    // uppercase letters or digits.
    targeting["user_id"] = std::to_string(UserSessionManager::shared().identifier()) + userIdSuffix();
    // The favourite club as sponsor links carry it (one lookup for both).
    if (auto club = favouriteClubName()) targeting["favourite_team"] = *club;
    // Merged last, so that an extra entry replaces a key set above, "user_id" included.
    if (extraTargeting)
        for (const auto& [key, value] : *extraTargeting) targeting[key] = value;
    request.customTargeting = std::move(targeting);
    return request;
}

std::string AdvertisingManager::describeTargeting(const Targeting& targeting) {
    std::string out = "[";
    bool first = true;
    for (const auto& [key, value] : targeting) {
        if (!first) out += ", ";
        first = false;
        out += "\"" + key + "\": \"" + value + "\"";
    }
    if (targeting.empty()) out += ":";
    return out + "]";
}

// Once both bidders have left the group, with or without a bid, the shared request goes to the ad
// server; a bidder that fails does not fail the load. If the manager is gone by then, the
// completion is not called.
void AdvertisingManager::loadInterstitial(LoadCompletion completion) {
    auto request = std::make_shared<services::AdRequest>(makeAdRequest());
    auto group = std::make_shared<dispatch::Group>();
    Logger::log("Starting to Prepare Ad Server Interstitial");
    std::weak_ptr<AdvertisingManager> weak = weak_from_this();
    // Runs on the main queue, so the two bidders' changes never overlap.
    auto leave = [request, group](const char* label) {
        Logger::log(std::string(label) + " Done");
        Logger::log(describeTargeting(request->customTargeting));
        group->leave();
    };

    // Both entries come before either bidder starts: otherwise a quick first answer could empty
    // the group before the second had entered. Each path below has to leave exactly once per
    // bidder.
    group->enter();
    group->enter();

    auto slots = services::SlotBidder::shared();
    if (auto slot = slots->makeInterstitialSlot(AdvertisingSettings::firstBidderInterstitialSlotId())) {
        // Waits in the field until firstBidderAnswered takes it. The field holds one callback, so
        // loads must not overlap: a second would replace it and the first group would not be left.
        // interstitialLoading_ keeps showInterstitialIfNeeded to one load.
        bidResponseCallback_ = [request, leave](const fnd::Result<services::SlotBidResponse>& result) {
            if (const auto* response = result.valueIf()) {
                for (const auto& [key, value] : response->customTargeting) request->customTargeting[key] = value;
            } else {
                Logger::log(errorDescription(result.error()));
            }
            leave(firstBidderLabel);
        };
        slots->loadBids({*slot}, [weak](const services::SlotBidResult& result) {
            dispatch::Queue::main()->async([weak, result] {
                if (auto self = weak.lock()) self->firstBidderAnswered(result);
            });
        });
    } else {
        leave(firstBidderLabel);
    }

    services::DemandAdUnit unit{services::DemandAdUnit::Kind::interstitial, AdvertisingSettings::interstitialAdUnit(),
                                std::nullopt};
    services::EnrichingBidder::shared()->fetchDemand(unit, [request, leave](const std::optional<services::DemandBid>& bid) {
        // enrich changes the same request as the first bidder's callback, so it goes through the
        // main queue too.
        dispatch::Queue::main()->async([request, leave, bid] {
            if (bid) services::EnrichingBidder::shared()->enrich(*request, *bid);
            leave(secondBidderLabel);
        });
    });

    group->notify(dispatch::Queue::main(), [weak, request, completion = std::move(completion)] {
        if (auto self = weak.lock()) self->loadAdServerInterstitial(*request, completion);
    });
}

// Makes one result of the bidder's answer: a failure code wins over a response, and having neither
// is an error as well. Failure code 7 gives the domain "Slot Bidder Error Code: 7" with error code
// 0.
void AdvertisingManager::firstBidderAnswered(const services::SlotBidResult& result) {
    std::optional<fnd::Result<services::SlotBidResponse>> outcome;
    if (result.failureCode) {
        outcome.emplace(fnd::Error(advertisingBidErrorDomain + std::to_string(*result.failureCode), 0));
    } else if (result.response) {
        Logger::log("Slot Bidder Targeting Request Succeeded");
        outcome.emplace(*result.response);
    } else {
        outcome.emplace(fnd::Error(advertisingInvalidBidDomain, 0));
    }
    // Taken out first: the callback's owner is this field.
    auto callback = std::move(bidResponseCallback_);
    // A moved-from std::function is left in an unspecified state, so the field is emptied
    // explicitly before the callback runs.
    bidResponseCallback_ = nullptr;
    if (callback) callback(*outcome);
}

void AdvertisingManager::loadAdServerInterstitial(const services::AdRequest& request, LoadCompletion completion) {
    Logger::log("Loading Ad Server Interstitial");
    std::weak_ptr<AdvertisingManager> weak = weak_from_this();
    services::AdServer::shared()->loadInterstitial(
        AdvertisingSettings::interstitialAdUnit(), request,
        [weak, completion = std::move(completion)](const std::shared_ptr<services::InterstitialAd>& ad,
                                                   const std::optional<fnd::Error>& error) {
            // An answer with neither ad nor error counts as a failure, so a success means that an
            // ad came.
            if (error || !ad) {
                fnd::Error failure = error ? *error : fnd::Error("Ad Server Interstitial Missing", 0);
                Logger::log("Failed to load interstitial ad with error: " + failure.localizedDescription());
                Logger::logError(failure);
                if (completion) completion(fnd::VoidResult(failure));
                return;
            }
            if (auto self = weak.lock()) {
                // Stored before the completion runs, since showInterstitialIfNeeded presents the
                // ad from this field.
                self->adServerInterstitial_ = ad;
                ad->setFullScreenContentDelegate(self);
            }
            if (completion) completion(fnd::VoidResult(fnd::Unit{}));
        });
}

void AdvertisingManager::adWillPresentFullScreenContent(services::InterstitialAd&) {
    Logger::log("Ad will present full screen content.");
}

void AdvertisingManager::adDidDismissFullScreenContent(services::InterstitialAd&) {
    Logger::log("Ad did dismiss full screen content.");
}

void AdvertisingManager::adDidFailToPresentFullScreenContent(services::InterstitialAd&, const fnd::Error& error) {
    Logger::log("Ad failed to present full screen content with error " + error.localizedDescription() + ".");
}

// -- Consent --

void AdvertisingManager::requestConsent(const std::shared_ptr<ui::ViewController>& from) {
    // Manager and screen are both held weakly, as the answers may come after either has gone. An
    // error at either step ends the sequence without applying the stored consent.
    std::weak_ptr<AdvertisingManager> weak = weak_from_this();
    std::weak_ptr<ui::ViewController> presenter = from;
    services::ConsentManagement::shared()->requestConsentInfoUpdate(
        services::ConsentRequestParameters{}, [weak, presenter](const std::optional<fnd::Error>& error) {
            if (error) {
                Logger::log("Google Consent Request Error: " + error->localizedDescription());
                return;
            }
            auto controller = presenter.lock();
            services::ConsentManagement::shared()->loadAndPresentIfRequired(
                controller, [weak](const std::optional<fnd::Error>& formError) {
                    if (formError) {
                        Logger::log("**** Google Consent Present Error: " + formError->localizedDescription());
                        return;
                    }
                    if (auto self = weak.lock()) self->applyStoredConsent();
                });
        });
}

void AdvertisingManager::consentEditDidFinish(const std::optional<fnd::Error>& error) {
    // An error does not end the method: the stored strings are read and passed on either way.
    if (error) Logger::log("**** Google Consent Edit Error: " + error->localizedDescription());
    applyStoredConsent();
}

void AdvertisingManager::applyStoredConsent() {
    auto metadata = services::MediatedNetworkMetadata::shared();
    metadata->set(consentMetadataKey, fnd::Value(hasAdditionalConsent(mediatedNetworkProviderId)));
    metadata->commit();
    updateMeasurementConsent();
}

void AdvertisingManager::updateMeasurementConsent() {
    auto measurement = services::AudienceMeasurement::shared();
    auto configuration = measurement->publisherConfiguration(AdvertisingSettings::measurementPublisherId());
    if (!configuration) {
        // Not started yet: the start-up sets the label from the stored consent.
        Logger::log("Audience measurement not started: consent label not updated");
        return;
    }
    configuration->setPersistentLabel(consentLabel, hasVendorConsent(measurementVendorId) ? "1" : "0");
    measurement->notifyHiddenEvent();
}

bool AdvertisingManager::hasVendorConsent(int vendor) {
    // Positions count from 1. A vendor of 0 would pass the length test below and then index at 0 -
    // 1, which wraps round to the largest size_t.
    if (vendor < 1) return false;
    const std::string consents = fnd::UserDefaults::standard().string(services::ConsentKeys::vendorConsents).value_or("");
    const auto position = static_cast<std::size_t>(vendor);
    // A string that ends before the vendor's position grants nothing. For vendor 3, "001" has its
    // '1' at index 2 and gives true, while "00" is too short.
    if (consents.size() < position) return false;
    return consents[position - 1] == '1';
}

bool AdvertisingManager::hasAdditionalConsent(int provider) {
    const std::string text = fnd::UserDefaults::standard().string(services::ConsentKeys::additionalConsent).value_or("");
    if (text.empty()) {
        Logger::logError(fnd::Error(emptyAdditionalConsentDomain, 0));
        return false;
    }
    const auto start = text.find('~');
    if (start == std::string::npos) return false;
    const auto end = text.find('~', start + 1);
    std::string_view consented(text);
    // For "2~89.3234~dv.70" start is 1 and end is 9, so the 7 characters from index 2 are taken:
    // "89.3234". Without a second "~" the list runs to the end. The view points into text, which
    // must outlive the loop.
    consented = consented.substr(start + 1, end == std::string::npos ? std::string_view::npos : end - start - 1);
    while (!consented.empty()) {
        const auto dot = consented.find('.');
        auto part = consented.substr(0, dot);
        // Compared as whole numbers, so 3234 is not found inside 32345. An empty or non-numeric
        // part is passed over.
        if (auto number = advertisingProviderNumber(part); number && *number == provider) return true;
        if (dot == std::string_view::npos) break;
        consented.remove_prefix(dot + 1);
    }
    return false;
}

} // namespace drovo
