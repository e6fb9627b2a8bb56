#pragma once
// A table's or collection's rows of several kinds: each kind's cell registered
// under its class name and dequeued configured with its row's model. Included
// by .cpp files only.
#include <memory>

#include "Platform/UI/TableView.hpp"

namespace drovo {

template <class... Cells>
void marketsPlayRegisterRows(ui::TableView& table) {
    (table.registerClass<Cells>(Cells::typeName), ...);
}

// A row's model that may be missing (an optional or a pointer to what the cell takes).
template <class Cell, class Model>
concept MarketsPlayMaybeRowModel = requires(Cell& cell, const Model& model) {
    static_cast<bool>(model);
    cell.configure(*model);
};

// The cell of its class name at `path` in a table or a collection, configured with `model` (none when
// the view gives none, nor when a model that may be missing is missing).
template <class Cell, class View, class Model>
auto marketsPlayConfiguredRow(View& view, ui::IndexPath path, const Model& model)
    -> decltype(view.dequeueReusableCell(Cell::typeName, path)) {
    auto cell = view.template dequeue<Cell>(Cell::typeName, path);
    if constexpr (MarketsPlayMaybeRowModel<Cell, Model>) {
        if (cell && model) cell->configure(*model);
    } else if (cell) {
        cell->configure(model);
    }
    return cell;
}

} // namespace drovo
