#pragma once
// One row of a calendar section, with its view model where it has one.
#include <optional>

#include "Core/Model/CompetitionType.hpp"
#include "Core/Scenes/Calendar/Model/CalendarTeamCellViewModel.hpp"
#include "Core/Scenes/Calendar/Model/CalendarTeamHeaderCellViewModel.hpp"
#include "CoreExport.hpp"

namespace odb {
class Database;
}

namespace drovo {

class RLM_Calendario_Incontri_Incontri;

class CORE_EXPORT CalendarCellType {
public:
    enum class Kind { doubleTeam, header, singleTeam, footer, notAvailable, eliminated };

    static CalendarCellType doubleTeam(CalendarTeamCellViewModel viewModel);
    static CalendarCellType header(CalendarTeamHeaderCellViewModel viewModel);
    static CalendarCellType singleTeam(CalendarTeamCellViewModel viewModel);
    static CalendarCellType footer() { return CalendarCellType(Kind::footer); }
    static CalendarCellType notAvailable() { return CalendarCellType(Kind::notAvailable); }
    static CalendarCellType eliminated() { return CalendarCellType(Kind::eliminated); }

    // The match's team row for the format: one team per row for the one-table
    // formats, two otherwise.
    static CalendarCellType make(const RLM_Calendario_Incontri_Incontri& match, CompetitionType competitionType, bool isLast,
                                 const std::optional<odb::Database>& realm);

    Kind kind() const { return kind_; }
    bool isTeamRow() const { return kind_ == Kind::doubleTeam || kind_ == Kind::singleTeam; }
    // The team row's view model; null for other rows.
    const CalendarTeamCellViewModel* teamViewModel() const { return team_ ? &*team_ : nullptr; }
    const CalendarTeamHeaderCellViewModel* headerViewModel() const { return header_ ? &*header_ : nullptr; }

    // The same team row without its bottom border. Only for team rows: on
    // another row it is a programming error (asserts in debug builds; the
    // row comes back unchanged otherwise).
    CalendarCellType withBottomBorderHidden() const;

    bool operator==(const CalendarCellType&) const = default;

private:
    explicit CalendarCellType(Kind kind) : kind_(kind) {}
    Kind kind_;
    std::optional<CalendarTeamCellViewModel> team_;
    std::optional<CalendarTeamHeaderCellViewModel> header_;
};

} // namespace drovo
