/*
 * Turns a start-up check record into a map from key to text plus a few derived values, and serves
 * them to readers. update() first gathers what it needs from the record and the running version,
 * then replaces the map and recomputes the derived state under one lock, so a single getter call
 * never sees a half-applied check. The typed getters go through value() and interpret the text on
 * each call, with their own fallback for a missing entry.
 */
#include "Core/Manager/ConfigurationValues.hpp"

#include <charconv>
#include <vector>

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Helper/InfoPlist.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/SharedInstance.hpp"

namespace drovo {

namespace {

// An optional "+" or "-" followed by decimal digits only, within 64 bits.
std::optional<std::int64_t> readInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Checked again because a lone "+" or "-" is empty once its sign is removed.
    if (text.empty()) return std::nullopt;
    // Needed before from_chars, which accepts a leading minus itself: without this loop "+-5"
    // would be read as -5.
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // Read with the sign attached so the most negative value fits.
    std::string signedText = (negative ? "-" : "") + std::string(text);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
    // A number outside 64 bits gives none, not a clamped value: 9223372036854775808 is refused,
    // while the same digits with a minus are read.
    if (error != std::errc() || end != signedText.data() + signedText.size()) return std::nullopt;
    return value;
}

// Dropping a part moves the later ones forward: "2.x.5" becomes 2, 5, and the 5 is then compared
// as the second number.
std::vector<std::int64_t> versionNumbers(const std::string& version) {
    std::vector<std::int64_t> numbers;
    std::size_t start = 0;
    while (true) {
        auto dot = version.find('.', start);
        auto part = std::string_view(version).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (auto n = readInteger(part)) numbers.push_back(*n);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return numbers;
}

} // namespace

ConfigurationValues& ConfigurationValues::shared() {
    // Never destroyed: queued work and late callbacks may still reach it at exit.
    static auto* slot = new fnd::SharedInstance<ConfigurationValues>(
        [] { return std::shared_ptr<ConfigurationValues>(new ConfigurationValues()); });
    return *slot->get();
}

bool ConfigurationValues::isMaintenanceEnabled() const {
    std::lock_guard lock(mutex_);
    return isMaintenanceEnabled_;
}

bool ConfigurationValues::shouldDoForceUpdate() const {
    std::lock_guard lock(mutex_);
    return shouldDoForceUpdate_;
}

std::optional<DashboardTwitchModel> ConfigurationValues::twitchCardModel() const {
    std::lock_guard lock(mutex_);
    return twitchCardModel_;
}

std::optional<DashboardTvShowModel> ConfigurationValues::tvShowCardModel() const {
    std::lock_guard lock(mutex_);
    return tvShowCardModel_;
}

ConfigurationValues::Container ConfigurationValues::container() const {
    std::lock_guard lock(mutex_);
    return container_;
}

std::string ConfigurationValues::lastCheckedVersion() const {
    std::lock_guard lock(mutex_);
    return lastCheckedVersion_;
}

// Returns a copy made under the lock, so the result stays usable after a later update replaces the
// map.
std::optional<std::string> ConfigurationValues::value(ConfigurationKey key) const {
    std::lock_guard lock(mutex_);
    auto it = container_.find(key);
    if (it == container_.end()) return std::nullopt;
    return it->second;
}

std::string ConfigurationValues::string(ConfigurationKey key) const { return value(key).value_or(""); }

// An absent entry compares unequal to the text, so it reads as off.
bool ConfigurationValues::isOn(ConfigurationKey key) const { return value(key) == "true"; }

std::string ConfigurationValues::hostBaseURL() const {
    auto host = value(ConfigurationKey::hostBaseURL);
    if (host && !host->empty()) return *host;
    return infoPlistString(fnd::InfoKey::baseHost).value_or("");
}

std::int64_t ConfigurationValues::interstitialFrequency() const {
    auto text = value(ConfigurationKey::intersistialFrequency);
    if (!text) return defaultInterstitialFrequency;
    return readInteger(*text).value_or(defaultInterstitialFrequency);
}

bool ConfigurationValues::isProbableLivePromoEnabled() const {
    auto promo = value(ConfigurationKey::probableLivePromo);
    return promo && !promo->empty();
}

ConfigurationValues::Container ConfigurationValues::entries(const RLM_Check& check, bool resources) {
    Container out;
    for (const auto& entry : resources ? check.resources.get() : check.configuration.get()) {
        if (!entry) continue;
        auto platform = entry->platform.get();
        if (platform != "ALL" && platform != "IOS") continue;
        auto key = configurationKeyFromRaw(entry->cod.get());
        if (!key) continue;
        out[*key] = entry->value.get();
    }
    return out;
}

bool ConfigurationValues::isNewerVersion(const std::string& version, const std::string& than) {
    auto a = versionNumbers(version);
    auto b = versionNumbers(than);
    // Numbers are compared, not text, and the first difference decides: "1.10" against "1.9.5"
    // stops at 10 > 9 and gives true. "2.0" and "2.0.0" are equal, so neither is newer.
    for (std::size_t i = 0; i < 3; ++i) {
        std::int64_t x = i < a.size() ? a[i] : 0;
        std::int64_t y = i < b.size() ? b[i] : 0;
        if (x != y) return x > y;
    }
    return false;
}

void ConfigurationValues::update(const RLM_Check& check) {
    // Read the record first: it may be a managed object bound to this thread.
    Container merged = entries(check, false);
    // emplace leaves an existing key alone, so a resource entry only fills a key the configuration
    // list lacks; plain assignment would reverse the priority.
    for (auto& [key, value] : entries(check, true)) merged.emplace(key, value); // configuration wins
    std::optional<std::string> iosVersion;
    for (const auto& entry : check.update_version.get()) {
        if (entry && entry->platform.get() == "IOS") {
            iosVersion = entry->value.get();
            // The first "IOS" entry decides, whereas in entries() the last one wins; "ALL" does
            // not count here.
            break;
        }
    }
    const std::string runningVersion = ApplicationKeys::shortVersionString();

    std::lock_guard lock(mutex_);
    container_ = std::move(merged);
    if (!iosVersion) {
        shouldDoForceUpdate_ = false;
    } else {
        // Compared only when the announced version differs from the last one seen. With 5.1.0
        // running, a first 5.2.0 sets the flag, and 5.2.0 again in the next check leaves it set.
        if (*iosVersion != lastCheckedVersion_) shouldDoForceUpdate_ = isNewerVersion(*iosVersion, runningVersion);
        lastCheckedVersion_ = *iosVersion;
    }
    // This and the card decoding read container_, so both must come after the new map is in place.
    auto maintenance = container_.find(ConfigurationKey::maintenanceMode);
    setMaintenanceEnabledLocked(maintenance != container_.end() && maintenance->second == "true");

    decodeTvShowCardLocked();
}

void ConfigurationValues::decodeTvShowCard() {
    std::lock_guard lock(mutex_);
    // mutex_ is not recursive: update() already holds it and so calls the Locked variant, as
    // calling this method there would deadlock.
    decodeTvShowCardLocked();
}

void ConfigurationValues::decodeTvShowCardLocked() {
    // A missing or malformed card leaves the card empty, unreported.
    tvShowCardModel_.reset();
    auto card = container_.find(ConfigurationKey::tvShowCard);
    if (card == container_.end()) return;
    auto decoded = fnd::json::decode<DashboardTvShowModel>(card->second);
    if (decoded) tvShowCardModel_ = decoded.value();
}

// The caller must hold mutex_. Only the change from off to on is announced, so repeated checks
// during maintenance post nothing more. The post is queued because an observer run right here
// would block on the held lock as soon as it called a getter; when queued, its read waits for the
// lock and finds the flag already set.
void ConfigurationValues::setMaintenanceEnabledLocked(bool enabled) {
    if (enabled && !isMaintenanceEnabled_) {
        dispatch::Queue::main()->async([] { fnd::NotificationCenter::defaultCenter().post(maintenanceEnabledNotification); });
    }
    isMaintenanceEnabled_ = enabled;
}

} // namespace drovo
