#include "Core/Manager/Adv/AdvertisingSettings.hpp"

#include "Core/Helper/InfoPlist.hpp"

namespace drovo {

namespace {
std::string advertisingSetting(const char* key) { return infoPlistString(key).value_or(""); }
} // namespace

std::string AdvertisingSettings::firstBidderAppKey() { return advertisingSetting(firstBidderAppKeyName); }
std::string AdvertisingSettings::furtherNetworkAssetKey() { return advertisingSetting(furtherNetworkAssetKeyName); }
std::string AdvertisingSettings::firstBidderInterstitialSlotId() {
    return advertisingSetting(firstBidderInterstitialSlotName);
}
std::string AdvertisingSettings::bannerSlotId() { return advertisingSetting(bannerSlotIdName); }
std::string AdvertisingSettings::interstitialAdUnit() { return advertisingSetting(interstitialAdUnitName); }
std::string AdvertisingSettings::bannerAdUnitPath() { return advertisingSetting(bannerAdUnitPathName); }
std::string AdvertisingSettings::secondBidderPublisherId() { return advertisingSetting(secondBidderPublisherIdName); }
std::string AdvertisingSettings::measurementPublisherId() { return advertisingSetting(measurementPublisherIdName); }
std::string AdvertisingSettings::firstBrumavelTag() { return advertisingSetting(firstBrumavelTagName); }
std::string AdvertisingSettings::secondBrumavelTag() { return advertisingSetting(secondBrumavelTagName); }

} // namespace drovo
