#pragma once
// The rows of the wizard's list screens: one section of rows, each in the
// list's cell, reloaded from the model's stream with the empty state shown
// while there is no row. Included by .cpp files only.
#include <memory>
#include <string>
#include <utility>

#include "Platform/Rx/Disposable.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo::markets_create_lists {

// One section of rows, each dequeued as the cell registered under `cellName`.
template <class Row, class Cell>
class RowsSource : public ui::TableViewSectionedReloadDataSource<ui::SectionModel<int, Row>> {
public:
    using Section = ui::SectionModel<int, Row>;
    using Base = ui::TableViewSectionedReloadDataSource<Section>;

    explicit RowsSource(std::string cellName)
        : Base([cellName = std::move(cellName)](Base&, ui::TableView& table, ui::IndexPath path,
                                                const Row& row) -> std::shared_ptr<ui::TableViewCell> {
              auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCell(cellName, path));
              if (cell) cell->configure(row);
              return cell;
          }) {
        this->setSections({Section{0, {}}});
    }
};

// Drives a table, and its empty state when it has one, from the rows.
template <class Source, class Rows>
rx::Disposable bindRows(const Rows& rows, const std::shared_ptr<Source>& source, const std::weak_ptr<ui::TableView>& table,
                        const std::weak_ptr<ui::StackView>& placeholder = {}) {
    std::weak_ptr<Source> link = source;
    return rows.subscribe([link, table, placeholder](const auto& values) {
        auto alive = link.lock();
        auto shown = table.lock();
        if (!alive || !shown) return;
        alive->apply(*shown, {typename Source::Section{0, values}});
        if (auto view = placeholder.lock()) view->setHidden(!values.empty());
    });
}

// The list's end and its indicator kept `bottom` points above the screen's (a keyboard's height).
inline void setBottomInset(const std::weak_ptr<ui::TableView>& table, double bottom) {
    auto shown = table.lock();
    if (!shown) return;
    shown->contentInset.bottom = bottom;
    auto insets = shown->verticalScrollIndicatorInsets;
    insets.bottom = bottom;
    shown->setScrollIndicatorInsets(insets);
}

} // namespace drovo::markets_create_lists
