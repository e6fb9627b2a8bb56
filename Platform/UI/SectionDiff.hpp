/*
 * Compares two section lists and returns the deletes, inserts, moves and updates between them, or
 * an error at the first duplicate found. differencesBetween() maps identities to positions in both
 * lists, pairs up the sections, then walks the new items for inserts, updates and moves and the
 * old items for deletes. longestIncreasing() picks the elements that can stay, once for the
 * sections and once inside each pair of sections. Deletes and the sources of moves are old
 * positions; inserts, updates and the targets of moves are new ones.
 */
#pragma once
// The difference between two lists of animatable sections, as one Changeset:
// sections and items are matched by identity; the longest run that keeps its
// order stays, the rest moves (between sections too); items with the same
// identity but unequal content are updated. Duplicate identities of sections
// or items make the difference undefined: that is an error, not a guess.
#include <algorithm>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/Changeset.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace ui {

struct SectionDiffError {
    static constexpr const char* domain = "UI.SectionDiff";
    static constexpr long duplicateSection = 1;
    static constexpr long duplicateItem = 2;
};

namespace detail {

template <class Id>
std::string describeIdentity(const Id& id) {
    // Decided at compile time, so an identity type without a stream operator still compiles and
    // gets the fixed text in its error message.
    if constexpr (requires(std::ostream & os) { os << id; }) {
        std::ostringstream os;
        os << id;
        return os.str();
    } else {
        return "(identity without a text form)";
    }
}

inline fnd::Error diffError(long code, const std::string& what, const std::string& identity, const char* list) {
    return fnd::Error(SectionDiffError::domain, code,
                      {{fnd::Error::localizedDescriptionKey,
                        fnd::Value("duplicate " + what + " identity \"" + identity + "\" in the " + list + " sections")}});
}

// Marks the members of one longest increasing subsequence of `values`.
inline std::vector<bool> longestIncreasing(const std::vector<int>& values) {
    // tails[k] is the smallest value that ends an increasing run of length k + 1 so far,
    // tailIndex[k] is where it stands, and previous links each element to the one before it in its
    // run. For 1, 3, 2 tails goes {1}, {1, 3}, {1, 2}, so the first and third elements are marked.
    std::vector<int> tails, tailIndex, previous(values.size(), -1);
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        // tails stays sorted, which the binary search needs. An equal value replaces a tail
        // instead of extending the run, so runs are strictly increasing.
        auto it = std::lower_bound(tails.begin(), tails.end(), values[static_cast<std::size_t>(i)]);
        auto pos = static_cast<std::size_t>(it - tails.begin());
        if (it == tails.end()) {
            tails.push_back(values[static_cast<std::size_t>(i)]);
            tailIndex.push_back(i);
        } else {
            *it = values[static_cast<std::size_t>(i)];
            tailIndex[pos] = i;
        }
        // The link is stored now because a later, smaller value may overwrite tailIndex[pos - 1];
        // the finished run has to be followed through these links, not through tailIndex.
        previous[static_cast<std::size_t>(i)] = pos > 0 ? tailIndex[pos - 1] : -1;
    }
    std::vector<bool> keep(values.size(), false);
    // Starts at the end of the longest run and follows the links back to -1. Empty input starts at
    // -1 and marks nothing.
    for (int i = tailIndex.empty() ? -1 : tailIndex.back(); i >= 0; i = previous[static_cast<std::size_t>(i)])
        keep[static_cast<std::size_t>(i)] = true;
    return keep;
}

} // namespace detail

// Both kinds of identity key hash maps, so they must be hashable and comparable. Items also need
// operator==, because an equal identity does not tell whether the content changed.
template <class Section>
fnd::Result<Changeset> differencesBetween(const std::vector<Section>& from, const std::vector<Section>& to) {
    using SectionId = std::decay_t<decltype(identityOf(std::declval<const Section&>()))>;
    using Item = typename Section::ItemType;
    using ItemId = std::decay_t<decltype(identityOf(std::declval<const Item&>()))>;

    // Duplicates are looked for in sections before items, and in the old list before the new one,
    // so this order decides which is reported when there are several. No change is recorded until
    // all four checks pass.
    std::unordered_map<SectionId, int> oldSections, newSections;
    for (int s = 0; s < static_cast<int>(from.size()); ++s)
        if (!oldSections.emplace(identityOf(from[static_cast<std::size_t>(s)]), s).second)
            return detail::diffError(SectionDiffError::duplicateSection, "section",
                                     detail::describeIdentity(identityOf(from[static_cast<std::size_t>(s)])), "old");
    for (int s = 0; s < static_cast<int>(to.size()); ++s)
        if (!newSections.emplace(identityOf(to[static_cast<std::size_t>(s)]), s).second)
            return detail::diffError(SectionDiffError::duplicateSection, "section",
                                     detail::describeIdentity(identityOf(to[static_cast<std::size_t>(s)])), "new");

    std::unordered_map<ItemId, IndexPath> oldItems, newItems;
    // Fills one map for the whole list, not one per section. That lets an item be followed from
    // one section to another, and it makes the same identity in two sections a duplicate as well.
    auto indexItems = [](const std::vector<Section>& list, std::unordered_map<ItemId, IndexPath>& out,
                         const char* name) -> std::optional<fnd::Error> {
        std::size_t total = 0;
        for (auto& s : list) total += s.items.size();
        out.reserve(total);
        for (int s = 0; s < static_cast<int>(list.size()); ++s) {
            auto& items = list[static_cast<std::size_t>(s)].items;
            for (int i = 0; i < static_cast<int>(items.size()); ++i)
                if (!out.emplace(identityOf(items[static_cast<std::size_t>(i)]), IndexPath{s, i}).second)
                    return detail::diffError(SectionDiffError::duplicateItem, "item",
                                             detail::describeIdentity(identityOf(items[static_cast<std::size_t>(i)])), name);
        }
        return std::nullopt;
    };
    if (auto e = indexItems(from, oldItems, "old")) return *e;
    if (auto e = indexItems(to, newItems, "new")) return *e;

    Changeset c;
    // Positions of each section's counterpart in the other list; -1 marks a deleted section in
    // newOfOld and an inserted one in oldOfNew. The item passes below rely on both being complete.
    std::vector<int> newOfOld(from.size(), -1), oldOfNew(to.size(), -1);
    for (int s = 0; s < static_cast<int>(from.size()); ++s) {
        auto it = newSections.find(identityOf(from[static_cast<std::size_t>(s)]));
        if (it == newSections.end()) c.deletedSections.push_back(s);
        else newOfOld[static_cast<std::size_t>(s)] = it->second;
    }
    // The surviving sections in their new order, as old positions in order and new ones in
    // orderNew. Where order rises, the sections kept their relative order. Old A B C and new C A B
    // give order 2, 0, 1: A and B stay, and C is one move from 0-based position 2 to 0.
    std::vector<int> order, orderNew;
    for (int s = 0; s < static_cast<int>(to.size()); ++s) {
        auto it = oldSections.find(identityOf(to[static_cast<std::size_t>(s)]));
        if (it == oldSections.end()) {
            c.insertedSections.push_back(s);
        } else {
            oldOfNew[static_cast<std::size_t>(s)] = it->second;
            order.push_back(it->second);
            orderNew.push_back(s);
        }
    }
    auto keepSections = detail::longestIncreasing(order);
    for (std::size_t k = 0; k < order.size(); ++k)
        if (!keepSections[k]) c.movedSections.emplace_back(order[k], orderNew[k]);

    for (int ns = 0; ns < static_cast<int>(to.size()); ++ns) {
        int os = oldOfNew[static_cast<std::size_t>(ns)];
        if (os < 0) continue; // an inserted section brings its items with it
        auto& items = to[static_cast<std::size_t>(ns)].items;
        std::vector<int> sameSection, sameSectionNew;
        for (int ni = 0; ni < static_cast<int>(items.size()); ++ni) {
            auto& item = items[static_cast<std::size_t>(ni)];
            auto it = oldItems.find(identityOf(item));
            IndexPath here{ns, ni};
            // An item whose old section was deleted counts as inserted even though its identity is
            // known: the deleted section takes the old one along, so there is no source to move
            // from.
            if (it == oldItems.end() || newOfOld[static_cast<std::size_t>(it->second.section)] < 0) {
                c.insertedItems.push_back(here);
                continue;
            }
            // Content is compared whether or not the item moves, so one item can be listed both as
            // updated and as moved.
            IndexPath was = it->second;
            if (!(from[static_cast<std::size_t>(was.section)].items[static_cast<std::size_t>(was.item)] == item))
                c.updatedItems.push_back(here);
            // Only items from the paired old section can stay in place, so only they enter the
            // order check; an item from another section is a move in any case.
            if (was.section == os) {
                sameSection.push_back(was.item);
                sameSectionNew.push_back(ni);
            } else {
                c.movedItems.emplace_back(was, here);
            }
        }
        // Old items a b c d and new b c d a give sameSection 1, 2, 3, 0. The first three are kept,
        // and a single move takes a from item 0 to item 3.
        auto keep = detail::longestIncreasing(sameSection);
        for (std::size_t k = 0; k < sameSection.size(); ++k)
            if (!keep[k]) c.movedItems.emplace_back(IndexPath{os, sameSection[k]}, IndexPath{ns, sameSectionNew[k]});
    }
    for (int os = 0; os < static_cast<int>(from.size()); ++os) {
        if (newOfOld[static_cast<std::size_t>(os)] < 0) continue; // a deleted section takes its items
        auto& items = from[static_cast<std::size_t>(os)].items;
        for (int oi = 0; oi < static_cast<int>(items.size()); ++oi) {
            auto it = newItems.find(identityOf(items[static_cast<std::size_t>(oi)]));
            // The mirror of the insert rule: an item that ends up in an inserted section is
            // deleted here, because that section brings it along. Without this it would be there
            // twice.
            if (it == newItems.end() || oldOfNew[static_cast<std::size_t>(it->second.section)] < 0)
                c.deletedItems.push_back({os, oi});
        }
    }
    // Moves were gathered by new position, with those from other sections ahead of those within a
    // section; sorting makes the result independent of that.
    std::sort(c.movedItems.begin(), c.movedItems.end());
    std::sort(c.movedSections.begin(), c.movedSections.end());
    return c;
}

} // namespace ui
