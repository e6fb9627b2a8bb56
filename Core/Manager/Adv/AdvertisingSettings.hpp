#pragma once
// The advertising keys of the application's configuration file, read when
// asked (a missing entry, or one that is not a text, reads as ""). The first
// bidder's application key and the further network's asset key keep their
// established names; the others are ours.
#include <string>

#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT AdvertisingSettings {
    static constexpr const char* firstBidderAppKeyName = "AMAZON_APP_KEY";
    static constexpr const char* furtherNetworkAssetKeyName = "OGURY_ASSET_KEY";
    static constexpr const char* firstBidderInterstitialSlotName = "ADS_BIDDER_INTERSTITIAL_SLOT_ID";
    static constexpr const char* bannerSlotIdName = "ADS_BIDDER_BANNER_SLOT_ID";
    static constexpr const char* interstitialAdUnitName = "ADS_INTERSTITIAL_AD_UNIT";
    static constexpr const char* bannerAdUnitPathName = "ADS_BANNER_AD_UNIT_PATH";
    static constexpr const char* secondBidderPublisherIdName = "ADS_DEMAND_PUBLISHER_ID";
    static constexpr const char* measurementPublisherIdName = "ADS_MEASUREMENT_PUBLISHER_ID";
    static constexpr const char* firstBrumavelTagName = "ADS_OVERLAY_FIRST_TAG";
    static constexpr const char* secondBrumavelTagName = "ADS_OVERLAY_SECOND_TAG";
    // The overlay ads' ad server (a host name) and its two accepted network
    // codes, "first,second".
    static constexpr const char* overlayAdServerName = "ADS_OVERLAY_AD_SERVER";
    static constexpr const char* overlayNetworksName = "ADS_OVERLAY_NETWORKS";

    static std::string firstBidderAppKey();
    static std::string furtherNetworkAssetKey();
    static std::string firstBidderInterstitialSlotId();
    // The first bidder's banner slot.
    static std::string bannerSlotId();
    // The ad server's interstitial ad unit, also the second bidder's.
    static std::string interstitialAdUnit();
    // The ad server's banner ad unit, also the second bidder's.
    static std::string bannerAdUnitPath();
    static std::string secondBidderPublisherId();
    static std::string measurementPublisherId();
    static std::string firstBrumavelTag();
    static std::string secondBrumavelTag();

    // Hands the configured ad server and networks to the overlay library,
    // which accepts ads from them only; its test ad tag stays. Before the
    // library is first used. False, changing nothing, when the configuration
    // names neither, when one is missing or malformed (two codes of digits),
    // or when the library already fixed its settings.
    static bool configureOverlayLibrary();
};

} // namespace drovo
