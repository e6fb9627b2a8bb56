#pragma once
// The rule every calendar table fills its rows and section headers by: the
// tab, the battle-royale day and the team calendar share it.
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class TableView;
class TableViewCell;
class View;
} // namespace ui

namespace drovo {

class CalendarCellType;
struct CalendarSectionViewModel;

// Registers the footer and header cells and the day header with the table;
// the other cells register on first use.
CORE_EXPORT void registerCalendarTable(ui::TableView& table);
// The row's cell; team rows configured without rounded corners.
CORE_EXPORT std::shared_ptr<ui::TableViewCell> calendarCell(ui::TableView& table, const CalendarCellType& row);
// A `CalendarHeaderView` with the day's titles.
CORE_EXPORT std::shared_ptr<ui::View> calendarSectionHeader(ui::TableView& table, const CalendarSectionViewModel& section);

} // namespace drovo
