#pragma once
// The application bundle's information dictionary: the application's
// configuration file (a JSON object given at start-up) over the bundle's own
// entries (name, short version, build number).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace fnd {

// Keys of the application's configuration file.
namespace InfoKey {
inline constexpr const char* apiKey = "API_KEY";
inline constexpr const char* baseHost = "BASE_HOST";
inline constexpr const char* checkURL = "CHECK_URL";
inline constexpr const char* miniCheckURL = "MINI_CHECK_URL";
inline constexpr const char* sendbirdAppID = "SENDBIRD_APP_ID";
inline constexpr const char* amazonAppKey = "AMAZON_APP_KEY";
inline constexpr const char* amazonInterstitialSlotID = "AMAZON_INTERSTITIAL_SLOT_ID";
inline constexpr const char* adServerInterstitialAdUnit = "AD_SERVER_INTERSTITIAL_AD_UNIT";
inline constexpr const char* audienceMeasurementPublisherID = "AUDIENCE_MEASUREMENT_PUBLISHER_ID";
inline constexpr const char* oguryAssetKey = "OGURY_ASSET_KEY";
inline constexpr const char* bundleName = "CFBundleName";
inline constexpr const char* bundleIdentifier = "CFBundleIdentifier";
inline constexpr const char* shortVersionString = "CFBundleShortVersionString";
inline constexpr const char* bundleVersion = "CFBundleVersion";
} // namespace InfoKey

class FOUNDATION_EXPORT Bundle {
public:
    explicit Bundle(Value::Object info = {}) : info_(std::move(info)) {}

    // The bundle's own entries with the file's entries over them. Errors
    // (domain "NSCocoaErrorDomain"): the file's read errors (260 missing, 257
    // not permitted, 256 other) and 3840 for a file that is not a JSON object.
    static Result<Bundle> fromFile(const std::filesystem::path& file);
    static Result<Bundle> fromJSON(std::string_view json);
    // The bundle's own entries, without a configuration file.
    static Bundle builtIn();

    // The process-wide main bundle; its built-in entries until one is loaded.
    static std::shared_ptr<const Bundle> main();
    static void setMain(Bundle bundle);
    // Reads the file and makes it the main bundle; on error the main bundle is unchanged.
    static VoidResult loadMain(const std::filesystem::path& file);

    const Value::Object& infoDictionary() const { return info_; }
    const Value* object(const std::string& key) const;
    // The value when it is a text; none when absent or of another kind (a number is not a text).
    std::optional<std::string> infoString(const std::string& key) const;

    std::optional<std::string> bundleName() const { return infoString(InfoKey::bundleName); }
    std::optional<std::string> shortVersionString() const { return infoString(InfoKey::shortVersionString); }
    std::optional<std::string> buildNumber() const { return infoString(InfoKey::bundleVersion); }

private:
    Value::Object info_;
};

} // namespace fnd
