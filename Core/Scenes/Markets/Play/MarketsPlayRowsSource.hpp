#pragma once
// A table's source over a list of row models, each drawn by one cell type
// (`Cell::typeName`, configured with its row), and the same answering taps
// with a field of the tapped row; for the markets' lists and carts, included
// by their .cpp files only.
#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

template <class Cell, class Rows>
struct MarketsPlayRowsSource : ui::TableViewDataSource {
    Rows rows;
    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
        auto cell = table.dequeueReusableCell(Cell::typeName, path);
        if (auto row = std::dynamic_pointer_cast<Cell>(cell); row && path.item < static_cast<int>(rows.size()))
            row->configure(rows[static_cast<std::size_t>(path.item)]);
        return cell;
    }
};

// A tap deselects the row and hands its `Pick` field to `selected`.
template <class Cell, class Rows, auto Pick>
struct MarketsPlayPickedRowsSource : MarketsPlayRowsSource<Cell, Rows>, ui::TableViewDelegate {
    rx::PublishRelay<std::decay_t<decltype(std::declval<const typename Rows::value_type&>().*Pick)>> selected;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        table.deselectRow(path, true);
        if (path.item < static_cast<int>(this->rows.size())) selected.accept(this->rows[static_cast<std::size_t>(path.item)].*Pick);
    }
};

} // namespace drovo
