/*
 * Extends the flow layout of the dots with extra attributes hung on particular cells. The base
 * class places the dots within the insets chosen in prepare. The rect query then walks the visible
 * cells, adding the badge and count at a section's first item and the separator at its last. Both
 * helper methods derive their frames from the item's own frame, so they depend on the base layout
 * being prepared.
 */
#include "Core/ViewControllers/Popups/RosterCompleteCollectionLayout.hpp"

#include "Platform/UI/CollectionView.hpp"

namespace drovo {

namespace {
bool rosterLayoutIntersects(ui::Rect a, ui::Rect b) {
    // The comparisons are strict, so rectangles that merely share an edge do not intersect: one
    // ending at y 24 and one starting at 24 give false.
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}
} // namespace

RosterCompleteCollectionLayout::RosterCompleteCollectionLayout(LeagueType leagueType) : leagueType(leagueType) {
    minimumInteritemSpacing = 8;
    minimumLineSpacing = 16;
    itemSize = {8, 8};
    registerDecorationNib("ReusableSeparatorView", decoratorIdentifier);
}

void RosterCompleteCollectionLayout::prepare() {
    // Velandra leagues get 16 * 1.5 = 24 points on both sides. Otherwise room is left for the side
    // views: 18 + 2 * 16 = 50 on the left and 50 + 2 * 4 = 58 on the right.
    if (leagueType == LeagueType::velandra)
        sectionInset = {minimumLineSpacing, classicContentOffset * 1.5, minimumLineSpacing, classicContentOffset * 1.5};
    else
        sectionInset = {minimumLineSpacing, leftSupplementaryViewSize.width + 2 * classicContentOffset, minimumLineSpacing,
                        rightSupplementaryViewSize.width + 2 * padding};
    // Runs after the insets are set, since the base class computes the item positions from them.
    ui::CollectionViewFlowLayout::prepare();
}

std::vector<ui::CollectionViewLayoutAttributes> RosterCompleteCollectionLayout::layoutAttributesForElements(ui::Rect rect) const {
    auto attributes = ui::CollectionViewFlowLayout::layoutAttributesForElements(rect);
    if (attributes.empty()) return attributes;
    auto* collection = collectionView();
    std::vector<ui::CollectionViewLayoutAttributes> extended = attributes;
    for (const auto& a : attributes) {
        if (a.category != ui::CollectionElementCategory::cell || !rosterLayoutIntersects(a.frame, rect)) continue;
        if (a.indexPath.item == 0 && leagueType == LeagueType::classic) {
            auto role = layoutAttributesForSupplementaryView(leftSupplementaryIdentifier, a.indexPath);
            auto count = layoutAttributesForSupplementaryView(rightSupplementaryIdentifier, a.indexPath);
            // The two views are added as a pair or not at all.
            if (role && count) {
                extended.push_back(*role);
                extended.push_back(*count);
            }
        }
        // The last item stands for the section's end: with 25 items it is item 24.
        if (collection && collection->numberOfItems(a.indexPath.section) == a.indexPath.item + 1)
            if (auto separator = layoutAttributesForDecorationView(decoratorIdentifier, a.indexPath))
                extended.push_back(*separator);
    }
    return extended;
}

std::optional<ui::CollectionViewLayoutAttributes> RosterCompleteCollectionLayout::layoutAttributesForSupplementaryView(
    const std::string& kind, ui::IndexPath p) const {
    if (leagueType != LeagueType::classic || p.item != 0) return std::nullopt;
    auto item = layoutAttributesForItem(p);
    if (!item) return std::nullopt;
    ui::Size size;
    double centerX = 0;
    if (kind == leftSupplementaryIdentifier) {
        size = leftSupplementaryViewSize;
        // The centre is 16 + 9 = 25, so the badge spans x 16 to 34 and ends 16 points before the
        // dots at 50.
        centerX = 4 * padding + leftSupplementaryViewSize.width / 2;
    } else if (kind == rightSupplementaryIdentifier) {
        size = rightSupplementaryViewSize;
        // Flush with the right end: a content width of 318 gives centre 293 and a span from 268 to
        // 318.
        centerX = collectionViewContentSize().width - (rightSupplementaryViewSize.width / 2);
    } else {
        return std::nullopt;
    }
    ui::CollectionViewLayoutAttributes a{p, ui::CollectionElementCategory::supplementaryView, kind, {}};
    // Centred on the first row: a dot from y 16 to 24 has its middle at 20, so the 18-point badge
    // runs from 11 to 29.
    a.frame = {centerX - size.width / 2, item->frame.midY() - size.height / 2, size.width, size.height};
    return a;
}

std::optional<ui::CollectionViewLayoutAttributes> RosterCompleteCollectionLayout::layoutAttributesForDecorationView(
    const std::string& kind, ui::IndexPath p) const {
    if (kind != decoratorIdentifier) return std::nullopt;
    auto item = layoutAttributesForItem(p);
    if (!item) return std::nullopt;
    ui::CollectionViewLayoutAttributes a{p, ui::CollectionElementCategory::decorationView, kind, {}};
    // Lies one bottom inset below the last row, at the section's lower edge: a row ending at y 24
    // puts the line at 40.
    a.frame = {16, item->frame.maxY() + minimumLineSpacing, collectionViewContentSize().width - 32, 1};
    return a;
}

} // namespace drovo
