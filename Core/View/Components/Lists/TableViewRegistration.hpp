#pragma once
// Registration of a table's cells and headers from the layout files named
// after their classes, and dequeue by class.
#include <functional>
#include <memory>

#include "Core/View/Components/Lists/ReuseIdentifier.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

template <class Cell>
void registerCellNib(ui::TableView& table) {
    table.registerNib(reuseIdentifier<Cell>(), reuseIdentifier<Cell>());
}
template <class Cell>
void registerNib(ui::TableView& table) {
    registerCellNib<Cell>(table);
}
template <class HeaderFooter>
void registerHeaderFooterNib(ui::TableView& table) {
    table.registerHeaderFooterNib(reuseIdentifier<HeaderFooter>(), reuseIdentifier<HeaderFooter>());
}

// A cell of the class under its name; when none comes (never registered),
// the registration runs and the cell is dequeued again, this time required:
// a failure then is the caller's programming error (null, with a log line).
template <class Cell>
std::shared_ptr<Cell> dequeueReusableCell(
    ui::TableView& table,
    const std::function<void(ui::TableView&)>& registration = [](ui::TableView& t) { registerNib<Cell>(t); }) {
    auto identifier = reuseIdentifier<Cell>();
    if (auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCell(identifier))) return cell;
    registration(table);
    return std::dynamic_pointer_cast<Cell>(table.dequeueReusableCell(identifier));
}

// The line of a header or footer that could not be dequeued.
CORE_EXPORT void logUnavailableHeaderFooter(const std::string& className, const std::string& identifier);

// A header or footer of the class under its name; none (with a log line)
// when the table has none registered under it.
template <class HeaderFooter>
std::shared_ptr<HeaderFooter> dequeueXIBHeaderFooter(ui::TableView& table) {
    const auto identifier = reuseIdentifier<HeaderFooter>();
    if (auto view = std::dynamic_pointer_cast<HeaderFooter>(table.dequeueReusableHeaderFooterView(identifier))) return view;
    logUnavailableHeaderFooter(identifier, identifier);
    return nullptr;
}

} // namespace drovo
