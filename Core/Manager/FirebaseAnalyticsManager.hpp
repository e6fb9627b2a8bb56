#pragma once
// The one road of analytics events: names normalised for the analytics
// client (blanks become "_", at most 39 characters), screen views as the
// predefined "screen_view" event.
#include <memory>
#include <optional>
#include <string>

#include "Core/Model/AnalyticsEvent.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"

namespace drovo {

class CORE_EXPORT FirebaseAnalyticsManager {
public:
    static constexpr std::size_t maximumEventNameLength = 39;

    static FirebaseAnalyticsManager& shared();

    void logEvent(const std::string& name, const std::optional<fnd::Value::Object>& parameters = std::nullopt);
    // "event_" followed by the event's name, without parameters.
    void logEvent(AnalyticsEvent event);
    // Nothing when the name is absent.
    void logScreenView(const std::optional<std::string>& name, const std::string& screenClass);

    // Blanks replaced by "_", cut to the first 39 characters (never inside a UTF-8 sequence).
    static std::string normalizedEventName(const std::string& name);

private:
    FirebaseAnalyticsManager() = default;
};

} // namespace drovo
