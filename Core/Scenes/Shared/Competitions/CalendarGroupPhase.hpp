#pragma once
// The knockout phase of a group-format match, read from its upper-cased
// group code; a group letter has no phase (callers use `standard`).
#include <optional>
#include <string>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

enum class CalendarGroupPhase { standard, hundredTwenty, sixtyFour, thirtyTwo, sixteenths, eights, quarters, semifinal, final };

CORE_EXPORT std::string toRaw(CalendarGroupPhase phase);
// Exact match on the raw values: the caller upper-cases the code first.
CORE_EXPORT std::optional<CalendarGroupPhase> calendarGroupPhaseFromRaw(std::string_view raw);
// The phase of a match's group code, upper-cased; none for a group letter.
CORE_EXPORT std::optional<CalendarGroupPhase> calendarGroupPhaseOfGroup(std::string_view group);
// "calendar.group_phase" for `standard`, else "calendar.<raw>_phase", localised.
CORE_EXPORT std::string calendarGroupPhaseTitle(CalendarGroupPhase phase);

} // namespace drovo
