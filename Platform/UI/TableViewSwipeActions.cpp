/*
 * Answers which actions a row offers, passing the row's range, the data source and the delegate in
 * turn, and runs a chosen action's handler.
 */
#include "Platform/UI/TableViewSwipeActions.hpp"

#include "Platform/UI/TableView.hpp"

namespace ui {

std::optional<SwipeActionsConfiguration> swipeTrailing(TableView& table, IndexPath row) {
    if (row.section < 0 || row.section >= table.numberOfSections() || row.item < 0 || row.item >= table.numberOfRows(row.section))
        return std::nullopt;
    auto source = table.dataSource();
    // A table without a data source skips this refusal.
    if (source && !source->canEditRow(table, row)) return std::nullopt;
    auto offering = std::dynamic_pointer_cast<TableViewSwipeActionsDelegate>(table.delegate());
    if (!offering) return std::nullopt;
    auto configuration = offering->trailingSwipeActionsConfiguration(table, row);
    // An empty list counts as no offer, so a returned configuration has at least one entry.
    if (configuration && configuration->actions.empty()) return std::nullopt;
    return configuration;
}

bool tapSwipeAction(TableView& table, IndexPath row, ContextualAction& action) {
    if (!action.handler) return false;
    auto cell = table.cellForRow(row);
    View& source = cell ? static_cast<View&>(*cell) : static_cast<View&>(table);
    // A handler may report later; the answer is what it reported before returning.
    auto performed = std::make_shared<std::optional<bool>>();
    // The closure shares ownership of the result, so a completion called after this function
    // returns still has somewhere to write.
    action.handler(action, source, [performed](bool done) { *performed = done; });
    return performed->value_or(false);
}

} // namespace ui
