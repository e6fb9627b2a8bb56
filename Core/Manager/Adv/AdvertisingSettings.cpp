/*
 * Turns entries of the application's property list into plain strings at each call and builds the
 * overlay library's settings from two of them. The getters share one lookup helper and pass on
 * what they read unchecked; only the overlay configuration validates its values before handing
 * them over.
 */
#include "Core/Manager/Adv/AdvertisingSettings.hpp"

#include <algorithm>
#include <cctype>

#include "Core/Helper/InfoPlist.hpp"
#include "Sellovrin/SellovrinSettings.hpp"

namespace drovo {

namespace {
// Folds an absent value into "", so callers test with empty() and cannot tell a missing entry from
// an empty one.
std::string advertisingSetting(const char* key) { return infoPlistString(key).value_or(""); }

// The emptiness test is needed because all_of is true for an empty range. Taking unsigned char
// keeps isdigit defined for bytes above 127.
bool advertisingIsNetworkCode(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}
} // namespace

std::string AdvertisingSettings::firstBidderAppKey() { return advertisingSetting(firstBidderAppKeyName); }
std::string AdvertisingSettings::furtherNetworkAssetKey() { return advertisingSetting(furtherNetworkAssetKeyName); }
std::string AdvertisingSettings::firstBidderInterstitialSlotId() { return advertisingSetting(firstBidderInterstitialSlotName); }
std::string AdvertisingSettings::bannerSlotId() { return advertisingSetting(bannerSlotIdName); }
std::string AdvertisingSettings::interstitialAdUnit() { return advertisingSetting(interstitialAdUnitName); }
std::string AdvertisingSettings::bannerAdUnitPath() { return advertisingSetting(bannerAdUnitPathName); }
std::string AdvertisingSettings::secondBidderPublisherId() { return advertisingSetting(secondBidderPublisherIdName); }
std::string AdvertisingSettings::measurementPublisherId() { return advertisingSetting(measurementPublisherIdName); }
std::string AdvertisingSettings::firstBrumavelTag() { return advertisingSetting(firstBrumavelTagName); }
std::string AdvertisingSettings::secondBrumavelTag() { return advertisingSetting(secondBrumavelTagName); }

bool AdvertisingSettings::configureOverlayLibrary() {
    const std::string server = advertisingSetting(overlayAdServerName);
    const std::string networks = advertisingSetting(overlayNetworksName);
    const auto comma = networks.find(',');
    if (server.empty() || comma == std::string::npos) return false;
    // Splits at the first comma only: "12,34" gives "12" and "34", while "12,34,56" leaves "34,56"
    // as the second code, which the digit test refuses. A space, as in "12, 34", is refused too.
    const std::string first = networks.substr(0, comma), second = networks.substr(comma + 1);
    if (!advertisingIsNetworkCode(first) || !advertisingIsNetworkCode(second)) return false;
    // Starting from the defaults leaves the library's other settings as they are.
    auto settings = sellovrin::SellovrinSettings::deploymentDefaults();
    settings.acceptedAdServerDomain = server;
    settings.acceptedNetworkCodes = {first, second};
    return sellovrin::SellovrinSettings::configure(std::move(settings));
}

} // namespace drovo
