/*
 * Works out where old sections and items land once a Changeset applies, and whether the counts
 * before and after fit it. The section table from sectionMap is the base for mapSection, map and
 * validate, so positions and counts rest on the same section moves. The table is rebuilt from the
 * arguments on each call and nothing is kept between calls. Updated items affect neither mapping
 * nor counts, since they add and remove no position; they appear just in the description.
 */
#include "Platform/UI/Changeset.hpp"

#include <algorithm>
#include <set>

namespace ui {

namespace {
// Picks the format by element type at compile time; the last branch is left for pairs of index
// paths, written as from->to.
template <class T>
std::string join(const std::vector<T>& v) {
    std::string out;
    for (const auto& x : v) {
        if (!out.empty()) out += " ";
        if constexpr (std::is_same_v<T, int>) out += std::to_string(x);
        else if constexpr (std::is_same_v<T, IndexPath>) out += x.description();
        else if constexpr (std::is_same_v<T, std::pair<int, int>>)
            out += std::to_string(x.first) + "->" + std::to_string(x.second);
        else out += x.first.description() + "->" + x.second.description();
    }
    return out;
}

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Surviving old sections (neither deleted nor moved) keep their order and fill
// the new slots that are neither inserted nor a move's target.
std::vector<int> sectionMap(const Changeset& c, int oldCount) {
    // Indexed by old section, with -1 for one that has no place afterwards. With 4 old sections,
    // section 1 deleted and one inserted at 0, the result is 1, -1, 2, 3.
    std::vector<int> result(static_cast<std::size_t>(std::max(oldCount, 0)), -1);
    std::set<int> taken(c.insertedSections.begin(), c.insertedSections.end());
    std::set<int> movedFrom;
    for (auto [from, to] : c.movedSections) {
        taken.insert(to);
        movedFrom.insert(from);
        if (from >= 0 && from < oldCount) result[static_cast<std::size_t>(from)] = to;
    }
    // The next candidate slot only grows, which is what keeps the survivors in order; slots
    // claimed by an insertion or a move's target are stepped over.
    int next = 0;
    for (int s = 0; s < oldCount; ++s) {
        if (contains(c.deletedSections, s) || movedFrom.count(s)) continue;
        while (taken.count(next)) ++next;
        result[static_cast<std::size_t>(s)] = next++;
    }
    // Deletion wins over a move of the same section, whose target was written above.
    for (int s : c.deletedSections)
        if (s >= 0 && s < oldCount) result[static_cast<std::size_t>(s)] = -1;
    return result;
}
} // namespace

std::string Changeset::description() const {
    std::string out;
    auto line = [&](const char* name, const std::string& text) {
        if (!text.empty()) out += std::string(name) + ": " + text + "\n";
    };
    line("deleted sections", join(deletedSections));
    line("inserted sections", join(insertedSections));
    line("moved sections", join(movedSections));
    line("updated sections", join(updatedSections));
    line("deleted items", join(deletedItems));
    line("inserted items", join(insertedItems));
    line("moved items", join(movedItems));
    line("updated items", join(updatedItems));
    // An empty changeset still gives a line, so a message built from it is never blank.
    return out.empty() ? "no changes\n" : out;
}

// Gives -1 for an index outside the old list too. A reloaded section keeps its new index here,
// while map reports its items as gone.
int ChangesetMapping::mapSection(const Changeset& c, int oldSectionCount, int oldSection) {
    if (oldSection < 0 || oldSection >= oldSectionCount) return -1;
    return sectionMap(c, oldSectionCount)[static_cast<std::size_t>(oldSection)];
}

IndexPath ChangesetMapping::map(const Changeset& c, const std::vector<int>& oldCounts, IndexPath old) {
    const IndexPath gone{-1, -1};
    int sections = static_cast<int>(oldCounts.size());
    auto smap = sectionMap(c, sections);
    if (old.section < 0 || old.section >= sections) return gone;
    int newSection = smap[static_cast<std::size_t>(old.section)];
    if (newSection < 0 || contains(c.updatedSections, old.section)) return gone;
    if (std::find(c.deletedItems.begin(), c.deletedItems.end(), old) != c.deletedItems.end()) return gone;
    // A moved item lands exactly on its target, which is already a position after the change, so
    // none of the shifting below applies to it.
    for (auto& [from, to] : c.movedItems)
        if (from == old) return to;
    // Items leaving this section before this one shift it up.
    int index = old.item;
    // Compares against the original item number, not the running index, because deletions and move
    // sources are all given in old positions.
    for (auto& d : c.deletedItems)
        if (d.section == old.section && d.item < old.item) --index;
    for (auto& [from, to] : c.movedItems)
        if (from.section == old.section && from.item < old.item) --index;
    // Items arriving in the new section at or before it shift it down.
    std::vector<int> arrivals;
    for (auto& i : c.insertedItems)
        if (i.section == newSection) arrivals.push_back(i.item);
    for (auto& [from, to] : c.movedItems)
        if (to.section == newSection) arrivals.push_back(to.item);
    // Ascending order matters because each arrival is a final position and is compared with an
    // index already shifted by those before it. With index 2 and arrivals 3 and 0, sorted order
    // gives 0 <= 2, so 3, then 3 <= 3, so 4; taking 3 first would stop at 3.
    std::sort(arrivals.begin(), arrivals.end());
    for (int a : arrivals)
        if (a <= index) ++index;
    return {newSection, index};
}

// Section indexes are checked before sectionMap runs, then item counts are predicted per new
// section and compared. The first mismatch found is the one returned.
std::string ChangesetMapping::validate(const Changeset& c, const std::vector<int>& oldCounts, const std::vector<int>& newCounts) {
    int oldSections = static_cast<int>(oldCounts.size());
    int newSections = static_cast<int>(newCounts.size());
    for (int s : c.deletedSections)
        if (s < 0 || s >= oldSections) return "deleted section " + std::to_string(s) + " does not exist";
    for (int s : c.insertedSections)
        if (s < 0 || s >= newSections) return "inserted section " + std::to_string(s) + " is out of range";
    // Moves leave the number of sections alone, so they are absent here: 3 sections with 1 deleted
    // and 2 inserted must become 4.
    int expectedSections = oldSections - static_cast<int>(c.deletedSections.size()) + static_cast<int>(c.insertedSections.size());
    if (expectedSections != newSections)
        return "the number of sections after the update (" + std::to_string(newSections) + ") must equal " +
               std::to_string(oldSections) + " minus deleted plus inserted (" + std::to_string(expectedSections) + ")";
    auto smap = sectionMap(c, oldSections);
    // Expected item counts by new section. A value of -1 means the count can't be predicted, as
    // for inserted or reloaded sections, whose items are fetched afresh; adjust and the final
    // comparison pass over it.
    std::vector<int> expected(static_cast<std::size_t>(newSections), -1);
    for (int s = 0; s < oldSections; ++s) {
        int to = smap[static_cast<std::size_t>(s)];
        if (to < 0 || to >= newSections) continue;
        expected[static_cast<std::size_t>(to)] = contains(c.updatedSections, s) ? -1 : oldCounts[static_cast<std::size_t>(s)];
    }
    auto adjust = [&](int newSection, int delta) {
        if (newSection >= 0 && newSection < newSections && expected[static_cast<std::size_t>(newSection)] >= 0)
            expected[static_cast<std::size_t>(newSection)] += delta;
    };
    for (auto& d : c.deletedItems) {
        if (d.section < 0 || d.section >= oldSections || d.item < 0 || d.item >= oldCounts[static_cast<std::size_t>(d.section)])
            return "deleted item " + d.description() + " does not exist";
        // When the whole section is deleted the table holds -1, which adjust ignores.
        adjust(smap[static_cast<std::size_t>(d.section)], -1);
    }
    for (auto& [from, to] : c.movedItems) {
        if (from.section < 0 || from.section >= oldSections || from.item < 0 ||
            from.item >= oldCounts[static_cast<std::size_t>(from.section)])
            return "moved item " + from.description() + " does not exist";
        // A move within one section cancels out; between sections it takes one from the source and
        // gives one to the target.
        adjust(smap[static_cast<std::size_t>(from.section)], -1);
        adjust(to.section, +1);
    }
    for (auto& i : c.insertedItems) adjust(i.section, +1);
    for (int s = 0; s < newSections; ++s) {
        if (contains(c.insertedSections, s)) continue;
        // For example, 5 items with 2 deleted and 1 inserted must leave 4.
        int e = expected[static_cast<std::size_t>(s)];
        if (e >= 0 && e != newCounts[static_cast<std::size_t>(s)])
            return "the number of items in section " + std::to_string(s) + " after the update (" +
                   std::to_string(newCounts[static_cast<std::size_t>(s)]) +
                   ") must equal the count before plus inserted and moved in, minus deleted and moved out (" + std::to_string(e) +
                   ")";
    }
    return {};
}

} // namespace ui
