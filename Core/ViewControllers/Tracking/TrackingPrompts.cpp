/*
 * Decides from the platform's authorisation status, and for the reminder also from a stored
 * timestamp, whether a tracking screen is due. Nothing is written here: the reminder screen stores
 * the time when it loads.
 */
#include "Core/ViewControllers/Tracking/TrackingPrompts.hpp"

#include "Core/ViewControllers/Tracking/TrackingController.hpp"
#include "Platform/Foundation/Device.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/TrackingAuthorization.hpp"

namespace drovo {

bool shouldPromptForTracking() {
    if (fnd::Device::current().isiOSAppOnMac()) return false;
    return services::TrackingAuthorization::shared()->status() == services::TrackingAuthorizationStatus::notDetermined;
}

// Takes the clock and calendar as arguments, so a fixed date can be checked; the overload without
// arguments passes the current ones.
bool shouldRemindTrackingSettings(const fnd::Date& now, const fnd::Calendar& calendar) {
    if (services::TrackingAuthorization::shared()->status() != services::TrackingAuthorizationStatus::denied) return false;
    const double last = fnd::UserDefaults::standard().doubleValue(TrackingController::lastShownKey).value_or(0);
    auto days = calendar.days(fnd::Date::fromTimeIntervalSince1970(last), now);
    // An empty day count means no reminder. Seven days give false, eight give true.
    return days && *days >= trackingReminderIntervalDays;
}

bool shouldRemindTrackingSettings() { return shouldRemindTrackingSettings(fnd::Date::now(), fnd::Calendar::current()); }

} // namespace drovo
