#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSharedLayoutProvider.hpp"

#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListHeaderSupplementaryView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailHeaderSupplementaryView.hpp"

namespace drovo {

namespace {

using SharedLayoutDimension = ui::LayoutDimension;

// Until a view is measured the list counts it at its estimate: estimates near
// what the views measure (the two-team header 118 to 156 points, the bench's
// header 62 to 90, the results 102 to 193) let one scroll to the end reach
// the results, where estimates of 100, 10 and 100 left them a few hundred
// points further down. The results, measured only once the end is reached,
// are counted at their tallest (both line-ups' dates): a shorter one shrinks
// the list back to its end, a taller one would leave its last lines under
// the live button's band.
constexpr double sharedLayoutHeaderEstimate = 130;
constexpr double sharedLayoutBenchHeaderEstimate = 76;
constexpr double sharedLayoutFooterEstimate = 196;

ui::LayoutSection sharedLayoutOneItem(ui::LayoutSize size) {
    ui::LayoutSection section;
    section.group = ui::LayoutGroup::vertical(size, {ui::LayoutItem{size}});
    return section;
}

} // namespace

ui::LayoutSection MatchDetailSharedLayoutProvider::headerSectionLayout(bool isList, bool hasBackground) {
    auto section = sharedLayoutOneItem(
        {SharedLayoutDimension::fractionalWidth(1), SharedLayoutDimension::estimated(sharedLayoutHeaderEstimate)});
    if (hasBackground) {
        if (isList) section.decorationItems.push_back({MatchDetailListHeaderSupplementaryView::elementKind, 0});
        else section.decorationItems.push_back({MatchDetailHeaderSupplementaryView::elementKind, -12});
        return section;
    }
    section.visibleItemsInvalidationHandler.body = [](std::vector<ui::CollectionViewLayoutAttributes*>& items, ui::Point,
                                                      const ui::LayoutEnvironment&) {
        if (!items.empty()) items.front()->zIndex = -2;
    };
    return section;
}

ui::LayoutSection MatchDetailSharedLayoutProvider::loadingSectionLayout() {
    auto section = sharedLayoutOneItem({SharedLayoutDimension::fractionalWidth(1), SharedLayoutDimension::fractionalHeight(1)});
    section.contentInsets = {-16, 0, 0, 0};
    return section;
}

ui::LayoutSection MatchDetailSharedLayoutProvider::benchSectionLayout(bool showsLegend) {
    auto section = sharedLayoutOneItem({SharedLayoutDimension::fractionalWidth(1), SharedLayoutDimension::estimated(60)});
    section.boundarySupplementaryItems.push_back(
        {{SharedLayoutDimension::fractionalWidth(1), SharedLayoutDimension::estimated(sharedLayoutBenchHeaderEstimate)},
         MatchDetailBenchHeaderView::typeName,
         ui::LayoutBoundarySupplementaryItem::Alignment::top});
    if (showsLegend)
        section.boundarySupplementaryItems.push_back(
            {{SharedLayoutDimension::fractionalWidth(1), SharedLayoutDimension::estimated(96)},
             legendKind,
             ui::LayoutBoundarySupplementaryItem::Alignment::bottom});
    return section;
}

ui::LayoutSection MatchDetailSharedLayoutProvider::footerSectionLayout() {
    return sharedLayoutOneItem(
        {SharedLayoutDimension::fractionalWidth(1), SharedLayoutDimension::estimated(sharedLayoutFooterEstimate)});
}

} // namespace drovo
