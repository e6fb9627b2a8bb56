#pragma once
// The application's keys and version from its configuration file.
#include <optional>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT ApplicationKeys {
public:
    ApplicationKeys() = delete;

    // The main back-end's application key ("API_KEY"): read once per process, "" when absent.
    // A secret: it is sent as a header and never logged.
    static const std::string& apiKey();
    // The chat service's application identifier ("SENDBIRD_APP_ID"), "" when absent.
    static std::string sendbirdAppID();
    // "CFBundleShortVersionString" and "CFBundleVersion" when they are texts.
    static std::optional<std::string> appVersion();
    static std::optional<std::string> buildNumber();
    // The short version, "" when missing: what the server's required version is compared with.
    static std::string shortVersionString();
    // The build number, "" when missing.
    static std::string buildVersionString();
    // The application's name ("CFBundleName"), "" when missing or not a text.
    static std::string bundleName();
    // The host of the store application's links ("APP_STORE_HOST"), "" when not configured.
    static constexpr const char* appStoreHostKey = "APP_STORE_HOST";
    static std::string appStoreHost();
};

} // namespace drovo
