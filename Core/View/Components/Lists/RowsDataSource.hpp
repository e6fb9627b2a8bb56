#pragma once
// A table fed by one list of rows, on the reactive sectioned source: the rows
// are its one section, each drawn by one cell type (dequeued by its
// `typeName`, or its `reuseIdentifier`) and
// configured with its row (`cell.configure(row)` unless the list says how).
// The one section is there from the start, empty, as a table without rows
// has it. Include it from .cpp files.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

template <class Cell>
constexpr const char* rowsCellIdentifier() {
    if constexpr (requires { Cell::typeName; }) return Cell::typeName;
    else return Cell::reuseIdentifier;
}

template <class Cell, class Row>
class RowsDataSource : public ui::TableViewSectionedReloadDataSource<ui::SectionModel<int, Row>> {
public:
    using RowType = Row;
    using Section = ui::SectionModel<int, Row>;
    using Base = ui::TableViewSectionedReloadDataSource<Section>;
    using Configure = std::function<void(Cell&, const Row&)>;

    RowsDataSource() : RowsDataSource([](Cell& cell, const Row& row) { cell.configure(row); }) {}
    explicit RowsDataSource(Configure configure)
        : Base([configure = std::move(configure)](Base&, ui::TableView& table, ui::IndexPath path,
                                                  const Row& row) -> std::shared_ptr<ui::TableViewCell> {
              auto cell = table.dequeueReusableCell(rowsCellIdentifier<Cell>(), path);
              if (auto typed = std::dynamic_pointer_cast<Cell>(cell)) configure(*typed, row);
              return cell;
          }) {
        this->setSections({Section{0, {}}});
    }

    // Shows a new list: the table reloads.
    void show(ui::TableView& table, std::vector<Row> rows) { this->apply(table, {Section{0, std::move(rows)}}); }
    const std::vector<Row>& rows() const { return this->sections_.front().items; }
    // The row at a position; none outside the list.
    const Row* row(ui::IndexPath path) const { return this->contains(path) ? &(*this)[path] : nullptr; }
};

// The same answering taps: a tap deselects the row and hands its `Pick` field to `selected`.
template <class Cell, class Row, auto Pick>
struct PickedRowsDataSource : RowsDataSource<Cell, Row>, ui::TableViewDelegate {
    using RowsDataSource<Cell, Row>::RowsDataSource;
    rx::PublishRelay<std::decay_t<decltype(std::declval<const Row&>().*Pick)>> selected;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        table.deselectRow(path, true);
        if (const Row* picked = this->row(path)) selected.accept(picked->*Pick);
    }
};

} // namespace drovo
