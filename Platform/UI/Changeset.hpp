#pragma once
// One batch of changes to a sectioned list, in the platform's batch-update
// coordinates: deletions, reloads and the source of moves are positions in
// the list before the change; insertions and the target of moves are
// positions after it. Updated items (same identity, different content) are
// given at their position after the change.
#include <string>
#include <utility>
#include <vector>

#include "Platform/UI/IndexPath.hpp"
#include "UIExport.hpp"

namespace ui {

struct Changeset {
    std::vector<int> deletedSections;
    std::vector<int> insertedSections;
    std::vector<std::pair<int, int>> movedSections;
    std::vector<int> updatedSections;

    std::vector<IndexPath> deletedItems;
    std::vector<IndexPath> insertedItems;
    std::vector<std::pair<IndexPath, IndexPath>> movedItems;
    std::vector<IndexPath> updatedItems;

    bool empty() const {
        return deletedSections.empty() && insertedSections.empty() && movedSections.empty() && updatedSections.empty() &&
               deletedItems.empty() && insertedItems.empty() && movedItems.empty() && updatedItems.empty();
    }
    // A line per kind that is not empty, for messages and test failures.
    UI_EXPORT std::string description() const;
    bool operator==(const Changeset&) const = default;
};

// Where each item of the old list goes once the changeset applies (null when
// it is deleted or reloaded), given the old per-section counts; and whether
// the new counts agree with it. Used by table and collection views to keep
// their cells and to refuse an inconsistent batch.
struct UI_EXPORT ChangesetMapping {
    // Empty when the changeset is consistent with the counts; else why not.
    static std::string validate(const Changeset& c, const std::vector<int>& oldCounts, const std::vector<int>& newCounts);
    // The position after the change of an item that survives it, or {-1, -1}.
    static IndexPath map(const Changeset& c, const std::vector<int>& oldCounts, IndexPath old);
    // The new index of an old section, or -1 when it is deleted.
    static int mapSection(const Changeset& c, int oldSectionCount, int oldSection);
};

} // namespace ui
