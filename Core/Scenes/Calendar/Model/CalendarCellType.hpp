#pragma once
// One row of a calendar section, with its view model where it has one.
#include <optional>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Scenes/Calendar/Model/CalendarTeamCellViewModel.hpp"
#include "Core/Scenes/Calendar/Model/CalendarTeamHeaderCellViewModel.hpp"
#include "CoreExport.hpp"

namespace odb {
class Database;
}

namespace drovo {

class RLM_Calendario_Incontri_Incontri;

struct CORE_EXPORT CalendarCellType : TaggedCases<CalendarCellType> {
    enum class Kind { doubleTeam, header, singleTeam, footer, notAvailable, eliminated };
    Kind kind = Kind::footer;
    // The team row's view model; none for other rows.
    std::optional<CalendarTeamCellViewModel> teamViewModel;
    std::optional<CalendarTeamHeaderCellViewModel> headerViewModel;

    static CalendarCellType doubleTeam(CalendarTeamCellViewModel viewModel);
    static CalendarCellType header(CalendarTeamHeaderCellViewModel viewModel);
    static CalendarCellType singleTeam(CalendarTeamCellViewModel viewModel);
    static CalendarCellType footer() { return of(Kind::footer); }
    static CalendarCellType notAvailable() { return of(Kind::notAvailable); }
    static CalendarCellType eliminated() { return of(Kind::eliminated); }

    // The match's team row for the format: one team per row for the one-table
    // formats, two otherwise.
    static CalendarCellType make(const RLM_Calendario_Incontri_Incontri& match, CompetitionType competitionType, bool isLast,
                                 const std::optional<odb::Database>& realm);

    bool isTeamRow() const { return kind == Kind::doubleTeam || kind == Kind::singleTeam; }

    // The same team row without its bottom border. Only for team rows: on
    // another row it is a programming error (asserts in debug builds; the
    // row comes back unchanged otherwise).
    CalendarCellType withBottomBorderHidden() const;

    bool operator==(const CalendarCellType& other) const {
        return kind == other.kind && teamViewModel == other.teamViewModel && headerViewModel == other.headerViewModel;
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::doubleTeam, &CalendarCellType::teamViewModel>,
                                 TaggedCase<Kind::singleTeam, &CalendarCellType::teamViewModel>,
                                 TaggedCase<Kind::header, &CalendarCellType::headerViewModel>>;
};

} // namespace drovo
