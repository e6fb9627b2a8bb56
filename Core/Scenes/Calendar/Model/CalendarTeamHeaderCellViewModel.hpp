#pragma once
// The header row that opens a block of a calendar day.
#include <string>

#include "Core/Model/Competition/CompetitionType.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class RLM_Calendario_Incontri_Incontri;

struct CORE_EXPORT CalendarTeamHeaderCellViewModel {
    ui::Color titleBackgroundColor = ui::Color::white();
    std::string title;
    bool titleHidden = true;

    CalendarTeamHeaderCellViewModel() = default;
    // Titled on the grey strip for a group stage of a group format; an
    // untitled white strip otherwise (knockout phases and other formats).
    CalendarTeamHeaderCellViewModel(CompetitionType competitionType, const RLM_Calendario_Incontri_Incontri& match);

    bool operator==(const CalendarTeamHeaderCellViewModel&) const = default;
};

} // namespace drovo
