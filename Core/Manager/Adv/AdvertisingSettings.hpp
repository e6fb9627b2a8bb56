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
};

} // namespace drovo
