#pragma once
// The library's deployment settings: the base addresses of the quiz web page,
// the quiz-service API and the content host for both environments (absolute,
// no trailing slash), the application key issued for the production schedule,
// the built-in part of the token-signing secret and the bundle identifier
// under which the library's layouts are registered.
//
// Read once, at first use; a host (or a test) installs its own with
// setShared() before it initialises the facade. The key part and the app key
// are secrets: nothing writes them to a log.
#include <memory>
#include <string>

#include "KaveltaSDKExport.hpp"

namespace kavelta {

struct KAVELTASDK_EXPORT KaveltaSettings {
    std::string webUrlDev;
    std::string webUrlProd;
    std::string apiUrlDev;
    std::string apiUrlProd;
    std::string cdnUrlDev;
    std::string cdnUrlProd;
    // The key the host passes in production; selects the production schedule.
    std::string productionAppKey;
    // The built-in part of the signing secret (35 letters and digits); the
    // content host serves the other part.
    std::string leftPart;
    std::string bundleIdentifier;

    // The values the library ships with.
    static KaveltaSettings defaults();

    static std::shared_ptr<const KaveltaSettings> shared();
    // Null puts the defaults back.
    static void setShared(std::shared_ptr<const KaveltaSettings> settings);
};

} // namespace kavelta
