/*
 * Keeps one process-wide settings value behind a mutex, with a flag that the first read sets.
 * Until that read, configure may replace the value repeatedly and the last one wins; afterwards it
 * is refused.
 */
#include "Sellovrin/SellovrinSettings.hpp"

#include <mutex>

namespace sellovrin {
namespace {

struct SettingsSlot {
    std::mutex mutex;
    bool fixed = false;
    SellovrinSettings settings = SellovrinSettings::deploymentDefaults();
};

SettingsSlot& settingsSlot() {
    static SettingsSlot slot;
    return slot;
}

} // namespace

SellovrinSettings SellovrinSettings::deploymentDefaults() {
    SellovrinSettings s;
    s.acceptedAdServerDomain = "vast.brumavel.com";
    s.acceptedNetworkCodes = {"7002513", "7002514"};
    // The network code in the path has to stay equal to the first accepted code above. %3D is an
    // encoded equals sign, which keeps sdk_ver inside the value of cust_params.
    s.testAdTagUrl =
        "https://vast.brumavel.com/gampad/ads?iu=/7002513/brumavel_overlay_test&sz=1x1"
        "&gdfp_req=1&output=vast&env=vp&impl=s&unviewed_position_start=1"
        "&correlator=%%KLMZRANDOM%%&rdid=%%KLMZADVID%%&is_lat=%%KLMZISLAT%%&idtype=idfa"
        "&cust_params=sdk_ver%3D%%KLMZSDKVER%%";
    return s;
}

const SellovrinSettings& SellovrinSettings::current() {
    auto& slot = settingsSlot();
    std::lock_guard lock(slot.mutex);
    // Set under the lock that configure also takes; since no write can follow, the returned
    // reference stays readable without the lock.
    slot.fixed = true;
    return slot.settings;
}

bool SellovrinSettings::configure(SellovrinSettings settings) {
    auto& slot = settingsSlot();
    std::lock_guard lock(slot.mutex);
    if (slot.fixed) return false;
    slot.settings = std::move(settings);
    return true;
}

} // namespace sellovrin
