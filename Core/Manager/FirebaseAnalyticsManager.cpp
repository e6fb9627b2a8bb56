/*
 * Sends events to the analytics client through one shared instance. Named events have their name
 * normalised and their parameters passed through CredentialMask first, while screen views go out
 * under the client's own predefined names. An AnalyticsEvent is turned into its logged name and
 * then takes the same route as a text name.
 */
#include "Core/Manager/FirebaseAnalyticsManager.hpp"

#include "Core/Helper/Text/CredentialMask.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/Analytics.hpp"

namespace drovo {

FirebaseAnalyticsManager& FirebaseAnalyticsManager::shared() {
    // Never destroyed: queued work and late callbacks may still reach it at exit.
    static auto* slot = new fnd::SharedInstance<FirebaseAnalyticsManager>(
        [] { return std::shared_ptr<FirebaseAnalyticsManager>(new FirebaseAnalyticsManager()); });
    return *slot->get();
}

std::string FirebaseAnalyticsManager::normalizedEventName(const std::string& name) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        bool continuation = (c & 0xC0) == 0x80;
        if (!continuation) {
            // The limit is tested at the first byte of a character, so the continuation bytes of
            // the 39th are still copied. A name of 45 letters keeps 39; one of 39 two-byte letters
            // keeps all 78 bytes.
            if (characters == maximumEventNameLength) break;
            ++characters;
        }
        out += c == ' ' ? '_' : static_cast<char>(c);
    }
    return out;
}

void FirebaseAnalyticsManager::logEvent(const std::string& name, const std::optional<fnd::Value::Object>& parameters) {
    std::optional<fnd::Value::Object> sent;
    // Absent parameters stay absent instead of becoming an empty object.
    if (parameters) sent = CredentialMask::userInfo(*parameters);
    services::Analytics::shared()->logEvent(normalizedEventName(name), sent);
}

void FirebaseAnalyticsManager::logScreenView(const std::optional<std::string>& name, const std::string& screenClass) {
    if (!name) return;
    services::Analytics::shared()->logEvent(services::Analytics::screenViewEvent,
                                            fnd::Value::Object{{services::Analytics::screenNameParameter, *name},
                                                               {services::Analytics::screenClassParameter, screenClass}});
}

void FirebaseAnalyticsManager::logEvent(AnalyticsEvent event) { logEvent(analyticsEventLoggedName(event)); }

} // namespace drovo
