#pragma once
// A table's rows of several kinds: each kind's cell registered under its
// class name and dequeued configured with its row's model. Included by .cpp
// files only.
#include <memory>

#include "Platform/UI/TableView.hpp"

namespace drovo {

template <class... Cells>
void marketsPlayRegisterRows(ui::TableView& table) {
    (table.registerClass<Cells>(Cells::typeName), ...);
}

// The cell of its class name at `path`, configured with `model` (none when the table gives none).
template <class Cell, class Model>
std::shared_ptr<ui::TableViewCell> marketsPlayConfiguredRow(ui::TableView& table, ui::IndexPath path, const Model& model) {
    auto cell = table.dequeue<Cell>(Cell::typeName, path);
    if (cell) cell->configure(model);
    return cell;
}

} // namespace drovo
