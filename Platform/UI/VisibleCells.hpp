#pragma once
// What a table and a collection do alike with the cells they show, kept by
// index path: the lookups (the cells, their paths, the cell at a path and the
// path of a cell), showing the cells a pass wants, carrying cells and the
// selection through a batch of changes, the counts their data source gives
// and a batch's completion. Each list keeps what differs: where a cell goes,
// how it is measured, what its delegate is told. Included by their .cpp
// files only.
#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Changeset.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/SectionedViewDataSource.hpp"
#include "Platform/UI/View.hpp"

namespace ui::visible_cells {

template <class Cell>
using Shown = std::map<IndexPath, std::shared_ptr<Cell>>;

template <class Cell>
std::vector<std::shared_ptr<Cell>> cells(const Shown<Cell>& visible) {
    std::vector<std::shared_ptr<Cell>> out;
    out.reserve(visible.size());
    for (const auto& [path, cell] : visible) out.push_back(cell);
    return out;
}

template <class Cell>
std::vector<IndexPath> paths(const Shown<Cell>& visible) {
    std::vector<IndexPath> out;
    out.reserve(visible.size());
    for (const auto& [path, cell] : visible) out.push_back(path);
    return out;
}

template <class Cell>
std::shared_ptr<Cell> at(const Shown<Cell>& visible, IndexPath path) {
    auto it = visible.find(path);
    return it == visible.end() ? nullptr : it->second;
}

template <class Cell>
std::optional<IndexPath> pathOf(const Shown<Cell>& visible, const Cell& cell) {
    for (const auto& [path, shown] : visible)
        if (shown.get() == &cell) return path;
    return std::nullopt;
}

// The paths a pass wants, as a set of them or a map from them (to where each goes).
inline const IndexPath& wantedPath(const IndexPath& path) { return path; }
template <class Where>
const IndexPath& wantedPath(const std::pair<const IndexPath, Where>& entry) {
    return entry.first;
}

// One pass of a list over the paths it wants shown: the cells of paths no
// longer wanted go back (`recycle`), each wanted path without a cell asks
// `make` for one (a path it gives none for stays empty), and every cell is
// placed (`place`, told whether it is new, says whether its size was
// measured anew), marked as selected or not, and a new one joins the list
// and is told to its delegate (`willDisplay`). True when some cell's size
// was measured anew, so the list lays out once more.
template <class Cell, class Wanted, class Make, class Place, class Recycle, class WillDisplay>
bool show(View& list, Shown<Cell>& visible, const std::set<IndexPath>& selected, const Wanted& wanted, Make make, Place place,
          Recycle recycle, WillDisplay willDisplay) {
    for (auto it = visible.begin(); it != visible.end();) {
        if (!wanted.count(it->first)) {
            auto [path, cell] = *it;
            it = visible.erase(it);
            recycle(path, cell);
        } else {
            ++it;
        }
    }
    bool remeasured = false;
    for (const auto& entry : wanted) {
        const IndexPath& path = wantedPath(entry);
        auto& slot = visible[path];
        const bool fresh = !slot;
        if (fresh) slot = make(path);
        if (!slot) {
            visible.erase(path);
            continue;
        }
        const std::shared_ptr<Cell> cell = slot;
        if (place(path, *cell, fresh)) remeasured = true;
        cell->setSelected(selected.count(path) != 0);
        if (fresh) {
            if (!cell->superview()) list.addSubview(cell);
            willDisplay(path, *cell);
        }
    }
    return remeasured;
}

// The shown cells carried through a batch of changes: those of items that
// stay move to their new paths; those of items deleted or moved away, and of
// items updated (asked for again at their paths after the change), go back.
template <class Cell, class Recycle>
void carryThrough(Shown<Cell>& visible, const Changeset& change, const std::vector<int>& oldCounts, Recycle recycle) {
    auto old = std::move(visible);
    visible.clear();
    for (auto& [path, cell] : old) {
        IndexPath to = ChangesetMapping::map(change, oldCounts, path);
        if (to.section < 0) recycle(path, cell);
        else visible[to] = cell;
    }
    for (auto& path : change.updatedItems) {
        auto it = visible.find(path);
        if (it == visible.end()) continue;
        auto cell = it->second;
        visible.erase(it);
        recycle(path, cell);
    }
}

// The selection carried through a batch of changes: deleted items leave it.
inline std::set<IndexPath> carrySelection(const std::set<IndexPath>& selected, const Changeset& change,
                                          const std::vector<int>& oldCounts) {
    std::set<IndexPath> carried;
    for (auto& path : selected) {
        IndexPath to = ChangesetMapping::map(change, oldCounts, path);
        if (to.section >= 0) carried.insert(to);
    }
    return carried;
}

// The counts of a data source's sections' items (none below zero).
template <class ItemsIn>
std::vector<int> counts(int sections, ItemsIn itemsIn) {
    std::vector<int> out;
    for (int s = 0; s < std::max(0, sections); ++s) out.push_back(std::max(0, itemsIn(s)));
    return out;
}

// The model a data source that holds models gives for a path (none from another).
template <class Source>
std::any modelAt(const std::weak_ptr<Source>& dataSource, IndexPath path) {
    auto models = std::dynamic_pointer_cast<SectionedViewDataSource>(dataSource.lock());
    return models ? models->modelAt(path) : std::any{};
}

// A batch's completion, once its animation has run as a view animation does: on the clock.
inline void completeBatch(std::function<void(bool)> completion) {
    if (!completion) return;
    dispatch::Queue::main()->asyncAfter(View::areAnimationsEnabled() ? 0.3 : 0,
                                        [completion = std::move(completion)] { completion(true); });
}

} // namespace ui::visible_cells
