/*
 * Chooses the live-quiz application key for an environment and passes the deployment's addresses
 * to the quiz library. Both read the application's configuration but treat gaps differently: a
 * missing key falls back to a built-in one, while a missing or empty deployment value stops the
 * hand-over.
 */
#include "Core/Manager/VostrelinEnvironment.hpp"

#include <memory>

#include "Core/Helper/InfoPlist.hpp"
#include "KaveltaSDK/KaveltaSettings.hpp"

namespace drovo {

std::string VostrelinKeys::key(VostrelinEnvironment environment) {
    if (environment == VostrelinEnvironment::prod) return infoPlistString(productionKeySetting).value_or(defaultProductionKey);
    return infoPlistString(developmentKeySetting).value_or(defaultDevelopmentKey);
}

std::optional<std::string> VostrelinKeys::appKey(const std::optional<VostrelinEnvironment>& delegateEnvironment) {
    if (!delegateEnvironment) return std::nullopt;
    return key(*delegateEnvironment);
}

} // namespace drovo

namespace drovo {

bool VostrelinKeys::configureQuizLibrary() {
    const auto web = infoPlistString(webUrlSetting);
    const auto api = infoPlistString(apiUrlSetting);
    const auto content = infoPlistString(contentUrlSetting);
    const auto keyPart = infoPlistString(signingKeyPartSetting);
    if (!web || web->empty() || !api || api->empty() || !content || content->empty() || !keyPart || keyPart->empty())
        return false;
    // Starting from the library's defaults keeps the settings that are not assigned below. Dev and
    // prod get the same values, so the deployment applies in either environment.
    auto settings = kavelta::KaveltaSettings::defaults();
    settings.webUrlDev = settings.webUrlProd = *web;
    settings.apiUrlDev = settings.apiUrlProd = *api;
    settings.cdnUrlDev = settings.cdnUrlProd = *content;
    settings.leftPart = *keyPart;
    kavelta::KaveltaSettings::setShared(std::make_shared<const kavelta::KaveltaSettings>(std::move(settings)));
    return true;
}

} // namespace drovo
