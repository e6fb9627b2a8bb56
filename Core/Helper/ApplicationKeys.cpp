/*
 * The accessors go through infoPlistString, and those returning plain text turn a missing entry
 * into "". Only the API key is kept after its first read; the others look their entry up at each
 * call. A caller that must tell a missing version from an empty one needs the optional forms.
 */
#include "Core/Helper/ApplicationKeys.hpp"

#include "Core/Helper/InfoPlist.hpp"
#include "Platform/Foundation/Bundle.hpp"

namespace drovo {

const std::string& ApplicationKeys::apiKey() {
    // The static also keeps the returned reference valid; an entry missing at the first call stays
    // "" for the process.
    static const std::string key = infoPlistString(fnd::InfoKey::apiKey).value_or("");
    return key;
}

std::string ApplicationKeys::sendbirdAppID() { return infoPlistString(fnd::InfoKey::sendbirdAppID).value_or(""); }

std::optional<std::string> ApplicationKeys::appVersion() { return infoPlistString(fnd::InfoKey::shortVersionString); }

std::optional<std::string> ApplicationKeys::buildNumber() { return infoPlistString(fnd::InfoKey::bundleVersion); }

std::string ApplicationKeys::shortVersionString() { return appVersion().value_or(""); }

std::string ApplicationKeys::buildVersionString() { return buildNumber().value_or(""); }

std::string ApplicationKeys::bundleName() { return infoPlistString(fnd::InfoKey::bundleName).value_or(""); }

std::string ApplicationKeys::appStoreHost() { return infoPlistString(appStoreHostKey).value_or(""); }

} // namespace drovo
