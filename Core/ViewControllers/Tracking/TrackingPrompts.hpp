#pragma once
// When the owners start the flow: the prompt while the person has not
// decided (never for the phone application running on a Mac), the reminder
// for a person who refused, once at least 8 whole days of the device's
// calendar have passed since either screen was last shown.
#include "CoreExport.hpp"
#include "Platform/Foundation/Calendar.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

inline constexpr int trackingReminderIntervalDays = 8;

CORE_EXPORT bool shouldPromptForTracking();
// "last_time_tracking_settings" (1970 when absent) against `now`.
CORE_EXPORT bool shouldRemindTrackingSettings(const fnd::Date& now, const fnd::Calendar& calendar);
CORE_EXPORT bool shouldRemindTrackingSettings();

} // namespace drovo
