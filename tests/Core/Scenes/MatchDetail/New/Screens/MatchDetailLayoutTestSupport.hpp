/*
 * Lets a test run a match-detail layout without the real screens. A stub answers both as the
 * layout's delegate and as the collection's data source, so the section kinds and the item counts
 * come from one object. matchDetailLaidOut builds the collection and forces a layout pass, after
 * which the readers query the layout for the attributes it placed.
 */
#pragma once
// A collection of 390 × 844 laid out by a match-detail layout provider over
// fixed section kinds and item counts, with readers of what it placed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldLayoutProvider.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListLayoutProvider.hpp"
#include "Platform/UI/CollectionView.hpp"

namespace drovo::test {

// `types` and `counts` run in parallel, one entry per section. The number of sections comes from
// `types`, so `counts` needs at least as many entries; at() throws std::out_of_range for a section
// beyond either one.
struct MatchDetailLayoutSections : MatchDetailFieldLayoutProviderDelegate,
                                   MatchDetailListLayoutProviderDelegate,
                                   ui::CollectionViewDataSource {
    std::vector<MatchDetailSharedSectionType> types;
    std::vector<int> counts;
    // One switch for the three optional parts: header background, bench legend and starters'
    // sponsor are all on or all off together.
    bool flags = true;

    MatchDetailSharedSectionType sectionType(int section) const override { return types.at(static_cast<std::size_t>(section)); }
    bool showsHeaderBackground() const override { return flags; }
    bool showsBenchLegend() const override { return flags; }
    bool showsStartersSponsor() const override { return flags; }
    int numberOfSections(ui::CollectionView&) override { return static_cast<int>(types.size()); }
    int numberOfItems(ui::CollectionView&, int section) override { return counts.at(static_cast<std::size_t>(section)); }
    // The identifier must be the one matchDetailLaidOut registers, "cell".
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& collection, ui::IndexPath path) override {
        return collection.dequeueReusableCell("cell", path);
    }
};

// The collection laid out with the layout over the sections.
inline std::shared_ptr<ui::CollectionView> matchDetailLaidOut(const std::shared_ptr<ui::CollectionViewLayout>& layout,
                                                              const std::shared_ptr<MatchDetailLayoutSections>& sections) {
    // The cell class and the data source are set before the layout pass, which needs both. The
    // sections are attached here only as data source; making them the layout's delegate is left to
    // the caller.
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 390, 844}, layout);
    collection->registerClass<ui::CollectionViewCell>("cell");
    collection->setDataSource(sections);
    collection->layoutIfNeeded();
    return collection;
}

// Everything placed, whatever is on screen.
inline std::vector<ui::CollectionViewLayoutAttributes> matchDetailPlaced(ui::CollectionView& collection) {
    // The rectangle runs from -1,000,000 to 1,000,000 on both axes, far beyond the 390 × 844
    // viewport.
    return collection.collectionViewLayout()->layoutAttributesForElements({-1e6, -1e6, 2e6, 2e6});
}

// Returns a copy of the first match in the order the layout reports, or nullopt when there is
// none. The item index is not compared, so for a section with several matching elements only the
// first is seen.
inline std::optional<ui::CollectionViewLayoutAttributes> matchDetailPlacedOf(ui::CollectionView& collection,
                                                                             ui::CollectionElementCategory category,
                                                                             const std::string& kind, int section = 0) {
    for (const auto& a : matchDetailPlaced(collection))
        if (a.category == category && a.representedElementKind == kind && a.indexPath.section == section) return a;
    return std::nullopt;
}

} // namespace drovo::test
