#pragma once
// The rule every calendar table fills its rows and section headers by: the
// tab, the battle-royale day and the team calendar share it.
#include <memory>
#include <optional>
#include <vector>

#include "CoreExport.hpp"

namespace ui {
class TableView;
class TableViewCell;
class View;
} // namespace ui

namespace drovo {

struct CalendarCellType;
struct CalendarSection;
struct CalendarSectionViewModel;

// Registers the footer and header cells and the day header with the table;
// the other cells register on first use.
CORE_EXPORT void registerCalendarTable(ui::TableView& table);
// The row's cell; team rows configured without rounded corners.
CORE_EXPORT std::shared_ptr<ui::TableViewCell> calendarCell(ui::TableView& table, const CalendarCellType& row);
// The height of the row at `path`, the one its cell's layout makes (none
// for a row that is not there). The tables give it as the row's height, so
// that scrolling to a day lands on it before any row was shown.
CORE_EXPORT std::optional<double> calendarRowHeight(const std::vector<CalendarSection>& sections, int section, int item);
// A `CalendarHeaderView` with the day's titles.
CORE_EXPORT std::shared_ptr<ui::View> calendarSectionHeader(ui::TableView& table, const CalendarSectionViewModel& section);

} // namespace drovo
