/*
 * Describes the geometry of the screen's two lists: layoutSection answers for the main list by
 * section index, matchesLayoutSection for the horizontal strip. Row counts of the line-ups come
 * from the delegate at the time of the call, so a change in them shows up once the section is
 * requested again. The index order is a contract with whoever builds the sections, because sizes
 * and header kinds are chosen by position alone.
 */
#include "Core/Scenes/ProbableLineups/ProbableLineupsLayoutProvider.hpp"

#include "Core/Manager/Logger.hpp"

#include <cstdlib>

namespace drovo {

namespace {

using ui::LayoutDimension;

ui::LayoutSize fullWidth(LayoutDimension height) { return {LayoutDimension::fractionalWidth(1), height}; }

// Builds a full-width section with one item per group and a header on top. Both heights are
// estimates, while the caller decides whether the header's height is absolute or estimated.
ui::LayoutSection oneItemSection(double itemHeight, double groupHeight, const char* headerKind, LayoutDimension headerHeight) {
    ui::LayoutSection section;
    section.group = ui::LayoutGroup::vertical(fullWidth(LayoutDimension::estimated(groupHeight)),
                                              {ui::LayoutItem{fullWidth(LayoutDimension::estimated(itemHeight))}});
    section.boundarySupplementaryItems.push_back(
        {fullWidth(headerHeight), headerKind, ui::LayoutBoundarySupplementaryItem::Alignment::top});
    return section;
}

} // namespace

ui::LayoutSection ProbableLineupsLayoutProvider::layoutSection(int index) const {
    switch (index) {
    case 0: {
        auto owner = delegate.lock();
        // The delegate is held weakly and may be gone; the defaults then give 11 starter rows of
        // 48, 528 in height, and one bench row of 48.
        const int starters = owner ? owner->numberOfStarterRows() : defaultStarterRows;
        const int bench = owner ? owner->numberOfBenchRows() : 1;
        const ui::LayoutItem row{fullWidth(LayoutDimension::absolute(rowHeight))};
        auto startersGroup = ui::LayoutGroup::vertical(fullWidth(LayoutDimension::absolute(rowHeight * starters)), row, starters);
        auto benchGroup = ui::LayoutGroup::vertical(fullWidth(LayoutDimension::absolute(rowHeight * bench)), row, bench);
        // The bench label sits just above the first bench row.
        benchGroup.supplementaryItems.push_back({fullWidth(LayoutDimension::absolute(32)),
                                                 "ProbableLineupsPlayersBenchView",
                                                 ui::LayoutSupplementaryItem::Edge::top,
                                                 ui::LayoutSupplementaryItem::OffsetKind::fractional,
                                                 {0, -1}});
        auto outer = ui::LayoutGroup::verticalGroups(
            fullWidth(LayoutDimension::estimated(rowHeight * bench + rowHeight * starters)), {startersGroup, benchGroup});
        // The gap equals the height of the bench label, which is shifted up by its own height. The
        // label therefore fills the gap and does not cover the last starter row; change both
        // values together.
        outer.interItemSpacing = 32;
        ui::LayoutSection section;
        section.group = std::move(outer);
        section.boundarySupplementaryItems = {{fullWidth(LayoutDimension::estimated(60)), "ProbableLineupsPlayersHeader",
                                               ui::LayoutBoundarySupplementaryItem::Alignment::top},
                                              {fullWidth(LayoutDimension::estimated(108)), "ProbableLineupsPlayersFooter",
                                               ui::LayoutBoundarySupplementaryItem::Alignment::bottom}};
        return section;
    }
    case 1: {
        auto section = oneItemSection(150, 150, "ProbableLineupsHeader", LayoutDimension::estimated(48));
        section.interGroupSpacing = 16;
        return section;
    }
    case 2:
    // The first doubts section, index 2, gets the taller header of 140 and the second gets 64.
    case 3: return oneItemSection(200, 400, "ProbableLineupsDoubtsTeamHeader", LayoutDimension::absolute(index == 2 ? 140 : 64));
    case 4:
    case 5:
    case 6:
    case 7: return oneItemSection(60, 120, "ProbableLineupsPlayersDetailsSubHeader", LayoutDimension::absolute(38));
    default: break;
    }
    // Negative indexes end here too.
    Logger::log("Drovo/ProbableLineupsLayoutProvider: Fatal error");
    std::abort();
}

ui::LayoutSection ProbableLineupsLayoutProvider::matchesLayoutSection() const {
    const ui::LayoutSize size{LayoutDimension::absolute(80), LayoutDimension::absolute(40)};
    ui::LayoutSection section;
    // A group holds exactly one match, so the spacing between groups is the spacing between
    // matches. Five matches take 5 * 80 plus 4 * 8 plus 2 * 16 for the insets, 464 in width.
    section.group = ui::LayoutGroup::horizontal(size, {ui::LayoutItem{size}});
    section.group.supplementaryItems.push_back({{LayoutDimension::absolute(40), LayoutDimension::absolute(4)},
                                                "SelectorReusableView",
                                                ui::LayoutSupplementaryItem::Edge::bottom,
                                                ui::LayoutSupplementaryItem::OffsetKind::absolute,
                                                {0, 22}});
    section.contentInsets = {10, 16, 10, 16};
    section.orthogonalScrollingBehavior = ui::LayoutSection::OrthogonalScrolling::continuous;
    section.interGroupSpacing = 8;
    return section;
}

} // namespace drovo
