#pragma once
// The header of one league day of a calendar, and a calendar section.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Calendar/Model/CalendarCellType.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Calendario_Incontri;

struct CORE_EXPORT CalendarSectionViewModel {
    std::int64_t leagueDay = 0;
    std::string leftTitle;
    std::string rightTitle;
    // The day's Serie A matchday; -1 for a day not stored yet.
    std::int64_t seriesDay = -1;
    bool isEmpty = false;

    CalendarSectionViewModel() = default;
    explicit CalendarSectionViewModel(const RLM_Calendario_Incontri& day);
    // The section of a day whose calendar is not stored yet (day number from 1).
    static CalendarSectionViewModel notAvailable(std::int64_t leagueDay);

    bool operator==(const CalendarSectionViewModel&) const = default;
};

struct CalendarSection {
    using ItemType = CalendarCellType;
    CalendarSectionViewModel model;
    std::vector<CalendarCellType> items;
    bool operator==(const CalendarSection&) const = default;
};

// The day holds `giornata_lega` within first...last, both included.
CORE_EXPORT bool isCalendarDayInRange(const RLM_Calendario_Incontri& day, std::int64_t firstLeagueDay,
                                      std::int64_t lastLeagueDay);

} // namespace drovo
