#pragma once
// The ad server the library accepts, the ad networks it accepts on it and
// the ad tag of testing mode. The compiled deployment values hold unless the
// host (or a test) configures others before the facade is first made; from
// then on they are fixed for the process.
#include <array>
#include <string>

#include "SellovrinExport.hpp"

namespace sellovrin {

struct SELLOVRIN_EXPORT SellovrinSettings {
    std::string acceptedAdServerDomain;
    // The first is the network of the test ad tag.
    std::array<std::string, 2> acceptedNetworkCodes;
    std::string testAdTagUrl;

    static SellovrinSettings deploymentDefaults();
    // Fixes the settings at the first call.
    static const SellovrinSettings& current();
    // False, changing nothing, once the settings are fixed.
    static bool configure(SellovrinSettings settings);
};

} // namespace sellovrin
