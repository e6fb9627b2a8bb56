#pragma once
// Fills the placeholders of an ad URL just before it is requested: device,
// application and privacy values, then the consent placeholders from the
// values a consent tool stored in the user defaults. Values are escaped for
// a URL query. Keeps nothing between calls; safe from any thread.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "SellovrinExport.hpp"

namespace sellovrin {

class SELLOVRIN_EXPORT SellovrinMacroReplacer {
public:
    using ValueOperation = std::string (*)();
    struct Entry {
        std::string placeholder;
        ValueOperation value;
    };

    static std::optional<std::string> replaceMacros(const std::optional<std::string>& url);
    static std::vector<Entry> enrichmentReplacementList();
    static std::string replaceTCFMacros(const std::string& url);
    static std::string escape(const std::string& value);

    static std::string googlePlayServices();
    static std::string cacheBuster();
    static std::string advertisingIdentifier();
    static std::string advertisingTrackingEnabled();
    static std::string appIdentifier();
    static std::string sdkVersion();
    static std::string deviceSystemVersion();
    static std::string deviceSystemName();
    static std::string deviceModel();
    static std::string deviceManufacturer();

    // Numeric, component-wise: "10.3" is not lower than "6.0".
    static bool isVersionLower(const std::string& version, const std::string& than);
};

} // namespace sellovrin
