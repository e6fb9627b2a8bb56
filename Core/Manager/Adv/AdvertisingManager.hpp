#pragma once
// The process-wide coordinator of advertising: starts the ad networks once
// at launch, counts screen appearances against the server's interstitial
// frequency, prepares and plays the overlay video ad, loads the ad server's
// interstitial after header bidding, builds the custom targeting of every ad
// request and passes the user's consent on to the networks that read it.
// Main thread, except where a member says otherwise.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Core/Manager/Adv/OverlayAdPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Services/AdServer.hpp"
#include "Platform/Services/SlotBidder.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class CORE_EXPORT AdvertisingManager : public OverlayAdPlayerDelegate,
                                       public services::FullScreenContentDelegate,
                                       public std::enable_shared_from_this<AdvertisingManager> {
public:
    using Targeting = std::map<std::string, std::string>;
    using BidResponseCallback = std::function<void(const fnd::Result<services::SlotBidResponse>& result)>;
    using LoadCompletion = std::function<void(const fnd::VoidResult& result)>;
    // A uniform index below the bound (the bound is above 0).
    using RandomIndex = std::function<std::size_t(std::size_t bound)>;

    static constexpr const char* interstitialCounterKey = "iFSInterstitialCounter";
    static constexpr const char* overlayNetworkLabel = "Sellovrin";
    static constexpr const char* adServerNetworkLabel = "Ad Server";
    static constexpr const char* firstBidderLabel = "Slot Bidder";
    static constexpr const char* secondBidderLabel = "Demand Bidder";
    static constexpr const char* consentLabel = "cs_ucfr";
    static constexpr const char* consentMetadataKey = "gdpr.consent";
    static constexpr const char* emptyAdditionalConsentDomain = "Stringa consenso addizionale vuota";
    static constexpr int measurementVendorId = 77;
    static constexpr int mediatedNetworkProviderId = 3234;
    static constexpr std::size_t userIdSuffixLength = 10;

    // Made on first use; null puts a fresh one back (tests).
    static std::shared_ptr<AdvertisingManager> shared();
    static void setShared(std::shared_ptr<AdvertisingManager> instance);

    // Both overlay tags from the settings, the store identifier from the
    // server configuration (none when it has none).
    AdvertisingManager();
    ~AdvertisingManager() override;

    // -- Entry points of the application --
    // Launch: the second bidder, the first bidder, the further network, the
    // ad server and the audience measurement, in this order.
    void start();
    // Every time a screen is about to appear.
    void screenWillAppear();
    // Once a screen that allows it has appeared.
    void showInterstitialIfNeeded(const std::shared_ptr<ui::ViewController>& controller);
    // The consent information, then the consent form when required.
    void requestConsent(const std::shared_ptr<ui::ViewController>& from);
    // The completion of the privacy-options form.
    void consentEditDidFinish(const std::optional<fnd::Error>& error);
    void applyStoredConsent();
    void updateMeasurementConsent();
    // A new request with "user_id", "favourite_team" (with a stored profile)
    // and the extra entries (replacing equal keys).
    services::AdRequest makeAdRequest(const std::optional<Targeting>& extraTargeting = std::nullopt) const;

    // -- Steps, public for the banner and the tests --
    void startMeasurement();
    void prepareOverlayAd();
    void loadInterstitial(LoadCompletion completion);
    void loadAdServerInterstitial(const services::AdRequest& request, LoadCompletion completion);
    void markInterstitialPresented(const std::string& network, const ui::ViewController& controller);

    // Consent strings the consent service keeps in the standard user defaults.
    // "IABTCF_VendorConsents" has "1" at the vendor's 1-based position.
    static bool hasVendorConsent(int vendor);
    // The provider is among the dot-separated numbers between the first "~"
    // of "IABTCF_AddtlConsent" and the next; missing or empty: an error is
    // recorded and the answer is false.
    static bool hasAdditionalConsent(int provider);

    // The stored counter, 0 when absent.
    static std::int64_t interstitialCounter();
    // How a targeting dictionary is written in log lines: ["key": "value", ...].
    static std::string describeTargeting(const Targeting& targeting);

    // -- The overlay player's messages --
    void brumavelReadyToPlay() override;
    void brumavelDidFailToReceiveAdWithError(const fnd::Error& error) override;
    // -- The interstitial's full-screen messages --
    void adWillPresentFullScreenContent(services::InterstitialAd& ad) override;
    void adDidDismissFullScreenContent(services::InterstitialAd& ad) override;
    void adDidFailToPresentFullScreenContent(services::InterstitialAd& ad, const fnd::Error& error) override;

    // -- State --
    bool attendingToPrepareInterstitial() const { return attendingToPrepareInterstitial_; }
    bool brumavelReady() const { return brumavelReady_; }
    const std::string& firstBrumavelTag() const { return firstBrumavelTag_; }
    const std::string& secondBrumavelTag() const { return secondBrumavelTag_; }
    std::shared_ptr<services::InterstitialAd> adServerInterstitial() const { return adServerInterstitial_; }
    bool hasPendingBidResponse() const { return static_cast<bool>(bidResponseCallback_); }
    const std::optional<std::string>& storeId() const { return storeId_; }
    bool isLoadingInterstitial() const { return interstitialLoading_; }

    // The random source of the "user_id" suffix (tests); null restores the system's.
    void setRandomIndex(RandomIndex random);

private:
    void firstBidderAnswered(const services::SlotBidResult& result);
    std::string userIdSuffix() const;

    bool attendingToPrepareInterstitial_ = false;
    bool brumavelReady_ = false;
    std::string firstBrumavelTag_;
    std::string secondBrumavelTag_;
    std::shared_ptr<services::InterstitialAd> adServerInterstitial_;
    BidResponseCallback bidResponseCallback_;
    std::optional<std::string> storeId_;
    // One interstitial load at a time: a second would show two ads back to back.
    bool interstitialLoading_ = false;
    RandomIndex random_;
};

} // namespace drovo
