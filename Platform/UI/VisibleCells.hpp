#pragma once
// The lookups a table and a collection answer from the cells they show, kept
// by index path: the cells, their paths, the cell at a path and the path of a
// cell. Included by their .cpp files only.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/IndexPath.hpp"

namespace ui::visible_cells {

template <class Cell>
std::vector<std::shared_ptr<Cell>> cells(const std::map<IndexPath, std::shared_ptr<Cell>>& visible) {
    std::vector<std::shared_ptr<Cell>> out;
    out.reserve(visible.size());
    for (const auto& [path, cell] : visible) out.push_back(cell);
    return out;
}

template <class Cell>
std::vector<IndexPath> paths(const std::map<IndexPath, std::shared_ptr<Cell>>& visible) {
    std::vector<IndexPath> out;
    out.reserve(visible.size());
    for (const auto& [path, cell] : visible) out.push_back(path);
    return out;
}

template <class Cell>
std::shared_ptr<Cell> at(const std::map<IndexPath, std::shared_ptr<Cell>>& visible, IndexPath path) {
    auto it = visible.find(path);
    return it == visible.end() ? nullptr : it->second;
}

template <class Cell>
std::optional<IndexPath> pathOf(const std::map<IndexPath, std::shared_ptr<Cell>>& visible, const Cell& cell) {
    for (const auto& [path, shown] : visible)
        if (shown.get() == &cell) return path;
    return std::nullopt;
}

} // namespace ui::visible_cells
