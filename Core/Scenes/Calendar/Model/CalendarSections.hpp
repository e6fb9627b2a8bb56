#pragma once
// The sections of a competition's calendar: one per league day of the
// competition, the days not stored yet marked as not available.
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_CompetizioniDettaglio;
class RLM_Calendario_Incontri_Incontri;

// The day's matches as the calendar lists them: in a battle royale one per
// team; sorted by the format's rule (stable).
CORE_EXPORT std::vector<std::shared_ptr<RLM_Calendario_Incontri_Incontri>> calendarDayMatches(
    const std::vector<std::shared_ptr<RLM_Calendario_Incontri_Incontri>>& stored, CompetitionType type);

// The format's order of a day's matches (stable): one-table formats by home
// points, highest first; group formats by group; others the current team's
// matches first.
CORE_EXPORT void sortCalendarDayMatches(std::vector<std::shared_ptr<RLM_Calendario_Incontri_Incontri>>& matches,
                                        CompetitionType type);

// Every day section of the competition; none for a detail no longer in the
// database or without days.
CORE_EXPORT std::vector<CalendarSection> makeCalendarSections(const RLM_CompetizioniDettaglio& competition);

} // namespace drovo
