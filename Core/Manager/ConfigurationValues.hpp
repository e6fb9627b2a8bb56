#pragma once
// The server-driven configuration of the process, filled from the start-up
// check record at launch, after every check download and when the check is
// unchanged. Readers on any thread; a lock guards every field.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "Core/Manager/ConfigurationKey.hpp"
#include "Core/Model/Media/DashboardTvShowModel.hpp"
#include "Core/Model/Media/DashboardTwitchModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Check;
class RLM_Check_Data;

class CORE_EXPORT ConfigurationValues {
public:
    using Container = std::map<ConfigurationKey, std::string>;

    // Posted on the main queue when maintenance turns on.
    static constexpr const char* maintenanceEnabledNotification = "maintenance_enabled";
    static constexpr std::int64_t defaultInterstitialFrequency = 10;

    static ConfigurationValues& shared();
    // A separate instance (tests); the application uses shared().
    ConfigurationValues() = default;
    ConfigurationValues(const ConfigurationValues&) = delete;
    ConfigurationValues& operator=(const ConfigurationValues&) = delete;

    bool isMaintenanceEnabled() const;
    bool shouldDoForceUpdate() const;
    std::optional<DashboardTwitchModel> twitchCardModel() const;
    std::optional<DashboardTvShowModel> tvShowCardModel() const;
    Container container() const;
    std::string lastCheckedVersion() const;

    // The entry, or none when the last applied check had none.
    std::optional<std::string> value(ConfigurationKey key) const;
    // The entry, "" when absent.
    std::string string(ConfigurationKey key) const;
    // Switches are on only for exactly "true".
    bool isOn(ConfigurationKey key) const;

    // The main back-end's base address: "host" when present and not empty,
    // else the configuration file's BASE_HOST, else "".
    std::string hostBaseURL() const;
    // "interstitial_frequency" as a decimal integer; 10 when missing or not one.
    std::int64_t interstitialFrequency() const;
    bool isProbableLivePromoEnabled() const;

    // Applies a check record (stored or just received). Never fails.
    void update(const RLM_Check& check);
    // Refills the TV-show card from the current container.
    void decodeTvShowCard();

    // The entries of platform "ALL" or "IOS" whose code is a key, in list order, a later one winning.
    static Container entries(const RLM_Check& check, bool resources);
    // Compares the first three dot-separated numbers (parts that are not
    // integers dropped, missing ones 0); true only when `version` is greater.
    static bool isNewerVersion(const std::string& version, const std::string& than);

private:
    void setMaintenanceEnabledLocked(bool enabled);
    void decodeTvShowCardLocked();

    mutable std::mutex mutex_;
    bool isMaintenanceEnabled_ = false;
    bool shouldDoForceUpdate_ = false;
    std::optional<DashboardTwitchModel> twitchCardModel_;
    std::optional<DashboardTvShowModel> tvShowCardModel_;
    Container container_;
    std::string lastCheckedVersion_;
};

} // namespace drovo
