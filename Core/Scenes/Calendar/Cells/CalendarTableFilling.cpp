/*
 * Fills calendar tables from row and section models: a row's kind picks both the cell class that
 * shows it and the fixed height reported for it. Cell choice and height are two separate switches
 * over the same kinds, so a new kind has to be added to both. Cells and headers come from the
 * table's reuse queue and are filled right after being dequeued.
 */
#include "Core/Scenes/Calendar/Cells/CalendarTableFilling.hpp"

#include "Core/Scenes/Calendar/Cells/CalendarCells.hpp"
#include "Core/Scenes/Calendar/Cells/CalendarHeaderView.hpp"
#include "Core/Scenes/Calendar/Model/CalendarCellType.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

void registerCalendarTable(ui::TableView& table) {
    registerNib<CalendarFooterCell>(table);
    registerNib<CalendarHeaderCell>(table);
    registerHeaderFooterNib<CalendarHeaderView>(table);
    // Each row is as tall as its cell's layout makes it (a day's strip, a match, the card's foot).
    table.rowHeight = ui::TableView::automaticDimension;
    // The same value as calendarTeamRowHeight.
    table.estimatedRowHeight = 72;
}

std::shared_ptr<ui::TableViewCell> calendarCell(ui::TableView& table, const CalendarCellType& row) {
    using Kind = CalendarCellType::Kind;
    switch (row.kind) {
    case Kind::header: {
        auto cell = dequeueReusableCell<CalendarHeaderCell>(table);
        // A row without its view model still returns its cell, only unfilled; the team rows below
        // do the same.
        if (cell && row.headerViewModel) cell->configure(*row.headerViewModel);
        return cell;
    }
    case Kind::singleTeam: {
        auto cell = dequeueReusableCell<CalendarSingleTeamCell>(table);
        if (cell && row.teamViewModel) cell->configure(*row.teamViewModel, false);
        return cell;
    }
    case Kind::doubleTeam: {
        auto cell = dequeueReusableCell<CalendarDoubleTeamCell>(table);
        if (cell && row.teamViewModel) cell->configure(*row.teamViewModel, false);
        return cell;
    }
    case Kind::footer: return dequeueReusableCell<CalendarFooterCell>(table);
    case Kind::notAvailable: return dequeueReusableCell<CalendarNotAvailableCell>(table);
    case Kind::eliminated: return dequeueReusableCell<CalendarEliminatedCell>(table);
    }
    // Reached only if kind holds a value that no case above names.
    return nullptr;
}

// Both indexes are checked while still signed, because a negative one cast to size_t would become
// huge. For a section of header, two doubleTeam rows and footer, items 0 to 3 give 36, 72, 72 and
// 16, while item 4 gives nullopt.
std::optional<double> calendarRowHeight(const std::vector<CalendarSection>& sections, int section, int item) {
    if (section < 0 || section >= static_cast<int>(sections.size())) return std::nullopt;
    const auto& items = sections[static_cast<std::size_t>(section)].items;
    if (item < 0 || item >= static_cast<int>(items.size())) return std::nullopt;
    using Kind = CalendarCellType::Kind;
    switch (items[static_cast<std::size_t>(item)].kind) {
    case Kind::header: return calendarHeaderRowHeight;
    case Kind::singleTeam:
    case Kind::doubleTeam: return calendarTeamRowHeight;
    case Kind::footer: return calendarFooterRowHeight;
    case Kind::notAvailable:
    case Kind::eliminated: return calendarMessageRowHeight;
    }
    return std::nullopt;
}

std::shared_ptr<ui::View> calendarSectionHeader(ui::TableView& table, const CalendarSectionViewModel& section) {
    auto header = dequeueXIBHeaderFooter<CalendarHeaderView>(table);
    if (header) header->configure(section);
    return header;
}

} // namespace drovo
