#include "Core/Scenes/Calendar/Cells/CalendarTableFilling.hpp"

#include "Core/Scenes/Calendar/Cells/CalendarCells.hpp"
#include "Core/Scenes/Calendar/Cells/CalendarHeaderView.hpp"
#include "Core/Scenes/Calendar/Model/CalendarCellType.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"
#include "Core/View/Components/TableViewRegistration.hpp"

namespace drovo {

void registerCalendarTable(ui::TableView& table) {
    registerNib<CalendarFooterCell>(table);
    registerNib<CalendarHeaderCell>(table);
    registerHeaderFooterNib<CalendarHeaderView>(table);
}

std::shared_ptr<ui::TableViewCell> calendarCell(ui::TableView& table, const CalendarCellType& row) {
    using Kind = CalendarCellType::Kind;
    switch (row.kind()) {
    case Kind::header: {
        auto cell = dequeueReusableCell<CalendarHeaderCell>(table);
        if (cell && row.headerViewModel()) cell->configure(*row.headerViewModel());
        return cell;
    }
    case Kind::singleTeam: {
        auto cell = dequeueReusableCell<CalendarSingleTeamCell>(table);
        if (cell && row.teamViewModel()) cell->configure(*row.teamViewModel(), false);
        return cell;
    }
    case Kind::doubleTeam: {
        auto cell = dequeueReusableCell<CalendarDoubleTeamCell>(table);
        if (cell && row.teamViewModel()) cell->configure(*row.teamViewModel(), false);
        return cell;
    }
    case Kind::footer: return dequeueReusableCell<CalendarFooterCell>(table);
    case Kind::notAvailable: return dequeueReusableCell<CalendarNotAvailableCell>(table);
    case Kind::eliminated: return dequeueReusableCell<CalendarEliminatedCell>(table);
    }
    return nullptr;
}

std::shared_ptr<ui::View> calendarSectionHeader(ui::TableView& table, const CalendarSectionViewModel& section) {
    auto header = dequeueXIBHeaderFooter<CalendarHeaderView>(table);
    if (header) header->configure(section);
    return header;
}

} // namespace drovo
