/*
 * Rewrites an ad URL by running it through a table of placeholders, each paired with a function
 * that supplies its value, and then through a second step for the consent placeholders. Each value
 * is escaped before it is inserted, while the rest of the URL is left as it came. The value
 * functions read the device, the application bundle, the advertising service and the facade; the
 * consent step reads the user defaults.
 */
#include "Sellovrin/SellovrinMacroReplacer.hpp"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <regex>

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/PercentEncoding.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/AdvertisingIdentifier.hpp"
#include "Sellovrin/Host/DeviceInfo.hpp"
#include "Sellovrin/Sellovrin.hpp"

namespace sellovrin {
namespace {

constexpr const char* macroZeroIdentifier = "00000000-0000-0000-0000-000000000000";

// The search goes on behind the inserted text, so a value that itself contains the placeholder is
// not expanded again and cannot loop. An empty search text would match everywhere without end,
// hence the early return.
std::string macroReplaceAll(std::string text, const std::string& what, const std::string& with) {
    if (what.empty()) return text;
    std::size_t pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos) {
        text.replace(pos, what.size(), with);
        pos += with.size();
    }
    return text;
}

// "10.3.1" gives 10, 3, 1. A part without leading digits counts as 0, so an empty string gives a
// single 0 and "6." gives 6, 0.
std::vector<long> macroVersionParts(const std::string& version) {
    std::vector<long> parts;
    std::size_t start = 0;
    while (start <= version.size()) {
        auto end = version.find('.', start);
        parts.push_back(std::atol(version.substr(start, end == std::string::npos ? std::string::npos : end - start).c_str()));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

} // namespace

// Missing parts count as 0, so "6" and "6.0" are equal and neither is lower. "5.1.1" against "6.0"
// is settled by the first part, 5 < 6.
bool SellovrinMacroReplacer::isVersionLower(const std::string& version, const std::string& than) {
    auto a = macroVersionParts(version), b = macroVersionParts(than);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        long x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y;
    }
    return false;
}

// A value that cannot be encoded becomes empty, so its placeholder disappears from the URL instead
// of staying in it.
std::string SellovrinMacroReplacer::escape(const std::string& value) {
    return fnd::PercentEncoding::encode(value, fnd::PercentEncoding::Allowed::query).value_or("");
}

std::vector<SellovrinMacroReplacer::Entry> SellovrinMacroReplacer::enrichmentReplacementList() {
    return {
        {"%%KLMZPLSERV%%", &googlePlayServices},
        {"%%KLMZRANDOM%%", &cacheBuster},
        {"%%CACHEBUSTER%%", &cacheBuster},
        {"[timestamp]", &cacheBuster},
        {"[random]", &cacheBuster},
        {"%%KLMZADVID%%", &advertisingIdentifier},
        {"%%KLMZISLAT%%", &advertisingTrackingEnabled},
        {"%%KLMZAPPID%%", &appIdentifier},
        {"%%KLMZSDKVER%%", &sdkVersion},
        {"%%KLMZDEVSYSVER%%", &deviceSystemVersion},
        {"%%KLMZDEVSYSNAME%%", &deviceSystemName},
        {"%%KLMZDEVMOD%%", &deviceModel},
        {"%%KLMZDEVMAN%%", &deviceManufacturer},
        {"%%KLMZPLSERV%%", &googlePlayServices},
    };
}

std::optional<std::string> SellovrinMacroReplacer::replaceMacros(const std::optional<std::string>& url) {
    if (!url) return std::nullopt;
    std::string text = *url;
    for (const auto& entry : enrichmentReplacementList()) {
        // Called once per table entry, whether or not the placeholder occurs. Repeats of one
        // placeholder therefore share a value, while "[timestamp]" and "[random]" each get their
        // own draw.
        auto value = escape(entry.value());
        text = macroReplaceAll(std::move(text), entry.placeholder, value);
    }
    return replaceTCFMacros(text);
}

std::string SellovrinMacroReplacer::replaceTCFMacros(const std::string& url) {
    auto& defaults = fnd::UserDefaults::standard();
    // Stays empty when nothing is stored, which removes the placeholder. A stored true, 1, 1.0 or
    // "1" gives "1"; a text without leading digits gives "0".
    std::string gdpr;
    if (auto stored = defaults.object("IABTCF_gdprApplies")) {
        long value = 0;
        if (auto i = stored->asInteger()) value = static_cast<long>(*i);
        else if (auto d = stored->asDouble()) value = static_cast<long>(*d);
        else if (auto b = stored->asBool()) value = *b ? 1 : 0;
        else if (auto* s = stored->asString()) value = std::atol(s->c_str());
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%ld", value);
        gdpr = buffer;
    }
    // The closing brace is part of the search text, so "${GDPR_CONSENT_12}" is not touched here.
    auto result = macroReplaceAll(url, "${GDPR}", escape(gdpr));
    auto consent = escape(defaults.string("IABTCF_TCString").value_or(""));
    static const std::regex consentPlaceholder(R"(\$\{GDPR_CONSENT_\d+\})", std::regex::icase);
    // The matches point into url, which must stay unchanged during the loop; the replacing is done
    // on the separate result. Each match is replaced in the spelling found, since the pattern
    // ignores case but macroReplaceAll does not.
    for (std::sregex_iterator it(url.begin(), url.end(), consentPlaceholder), end; it != end; ++it)
        result = macroReplaceAll(std::move(result), it->str(), consent);
    return result;
}

std::string SellovrinMacroReplacer::googlePlayServices() { return "0"; }

// Gives 1 to 4294967296, never 0. The draw is widened to 64 bits before 1 is added, otherwise the
// largest one would wrap to 0. One engine per thread makes a lock needless.
std::string SellovrinMacroReplacer::cacheBuster() {
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::uint32_t> distribution;
    return std::to_string(static_cast<std::uint64_t>(distribution(engine)) + 1);
}

// Falls back to the fixed zero identifier on systems below 6.0 or when the service is absent, so
// the placeholder is still filled with text in identifier form.
std::string SellovrinMacroReplacer::advertisingIdentifier() {
    if (isVersionLower(host::DeviceInfo::systemVersion(), "6.0")) return macroZeroIdentifier;
    auto service = services::AdvertisingIdentifier::shared();
    if (!service) return macroZeroIdentifier;
    return service->advertisingIdentifier().uuidString();
}

// The result is the reverse of what the name suggests: "0" when the service reports tracking as
// enabled, "1" when it does not or when there is no service.
std::string SellovrinMacroReplacer::advertisingTrackingEnabled() {
    auto service = services::AdvertisingIdentifier::shared();
    return service && service->isAdvertisingTrackingEnabled() ? "0" : "1";
}

std::string SellovrinMacroReplacer::appIdentifier() {
    return fnd::Bundle::main()->infoString(fnd::InfoKey::bundleIdentifier).value_or("");
}

std::string SellovrinMacroReplacer::sdkVersion() { return Sellovrin::getInstance()->sdkVersion(); }
std::string SellovrinMacroReplacer::deviceSystemVersion() { return host::DeviceInfo::systemVersion(); }
std::string SellovrinMacroReplacer::deviceSystemName() { return "iOS"; }
std::string SellovrinMacroReplacer::deviceModel() { return host::DeviceInfo::model(); }
std::string SellovrinMacroReplacer::deviceManufacturer() { return "Apple"; }

} // namespace sellovrin
