/*
 * Converts knockout phases to and from their group codes and builds the localised title, with one
 * table serving both directions.
 */
#include "Core/Scenes/Shared/Competitions/CalendarGroupPhase.hpp"

#include <array>
#include <cctype>
#include <utility>

#include "Core/Helper/Text/LocalizedString.hpp"

namespace drovo {

namespace {

// The size must match the rows: a missing row would leave an entry with a null code, which the
// comparisons below would read.
constexpr std::array<std::pair<CalendarGroupPhase, const char*>, 9> calendarGroupPhaseCodes{{
    {CalendarGroupPhase::standard, "standard"},
    {CalendarGroupPhase::hundredTwenty, "I"},
    {CalendarGroupPhase::sixtyFour, "L"},
    {CalendarGroupPhase::thirtyTwo, "M"},
    {CalendarGroupPhase::sixteenths, "N"},
    {CalendarGroupPhase::eights, "O"},
    {CalendarGroupPhase::quarters, "Q"},
    {CalendarGroupPhase::semifinal, "S"},
    {CalendarGroupPhase::final, "T"},
}};

} // namespace

std::string toRaw(CalendarGroupPhase phase) {
    for (const auto& [p, code] : calendarGroupPhaseCodes)
        if (p == phase) return code;
    return {};
}

std::optional<CalendarGroupPhase> calendarGroupPhaseFromRaw(std::string_view raw) {
    for (const auto& [p, code] : calendarGroupPhaseCodes)
        if (raw == code) return p;
    return std::nullopt;
}

// "q" becomes "Q" and gives `quarters`, while "a" gives none. `standard` cannot come out, as its
// code is lower case.
std::optional<CalendarGroupPhase> calendarGroupPhaseOfGroup(std::string_view group) {
    std::string upper(group);
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return calendarGroupPhaseFromRaw(upper);
}

// `standard` has a key of its own; the others embed their code, so `semifinal` uses
// "calendar.S_phase".
std::string calendarGroupPhaseTitle(CalendarGroupPhase phase) {
    if (phase == CalendarGroupPhase::standard) return localizedString("calendar.group_phase");
    return localizedString("calendar." + toRaw(phase) + "_phase");
}

} // namespace drovo
