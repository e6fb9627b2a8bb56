/*
 * Sets up the icon grid, estimates its rows and height for an item count, and mirrors the base
 * flow layout's frames when the grid is flipped. Both attribute queries let the base class place
 * the icons left to right, then reflect the frames across the width from flipWidth.
 */
#include "Core/Scenes/Shared/MatchDetail/MatchDetailImagesCollectionFlowLayout.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/LayoutDirection.hpp"

namespace drovo {

MatchDetailImagesCollectionFlowLayout::MatchDetailImagesCollectionFlowLayout() {
    itemSize = {iconSize, iconSize};
    minimumLineSpacing = spacing;
    minimumInteritemSpacing = spacing;
}

std::int64_t MatchDetailImagesCollectionFlowLayout::numberOfRows(std::int64_t itemCount) const {
    auto* view = collectionView();
    if (!view || view->bounds().size.width <= 0) return 1;
    const double perRow = view->bounds().size.width / iconSize;
    const auto rows = static_cast<std::int64_t>(std::ceil(static_cast<double>(itemCount) / perRow));
    // With no items the quotient is 0, and this raises it to one row.
    return std::max<std::int64_t>(rows, 1);
}

double MatchDetailImagesCollectionFlowLayout::contentHeight(std::int64_t itemCount) const {
    auto* view = collectionView();
    // Checked here too, since numberOfRows answers 1 without a width and the height would then be
    // 20 instead of 0.
    if (!view || view->bounds().size.width <= 0) return 0;
    return (iconSize + spacing) * static_cast<double>(numberOfRows(itemCount));
}

// Needs a collection view, a layout that opts in and a right-to-left direction; the base layout
// never opts in.
bool MatchDetailImagesCollectionFlowLayout::isFlipped() const {
    auto* view = collectionView();
    return view && flipsHorizontallyInOppositeLayoutDirection() &&
           ui::effectiveUserInterfaceLayoutDirection(*view) == ui::UserInterfaceLayoutDirection::rightToLeft;
}

double MatchDetailImagesCollectionFlowLayout::flipWidth() const {
    auto* view = collectionView();
    // The wider of view and content, so a view of 100 with content of 80 mirrors across 100.
    return std::max(view ? view->bounds().size.width : 0.0, collectionViewContentSize().width);
}

std::vector<ui::CollectionViewLayoutAttributes> MatchDetailImagesCollectionFlowLayout::layoutAttributesForElements(
    ui::Rect rect) const {
    if (!isFlipped()) return ui::CollectionViewFlowLayout::layoutAttributesForElements(rect);
    const double width = flipWidth();
    // The base class knows only unflipped positions, so the rect is mirrored before the query and
    // the frames after it. Across 100, an 18-wide icon at 0 lands at 82.
    auto all = ui::CollectionViewFlowLayout::layoutAttributesForElements(ui::horizontallyMirrored(rect, width));
    for (auto& attributes : all) attributes.frame = ui::horizontallyMirrored(attributes.frame, width);
    return all;
}

std::optional<ui::CollectionViewLayoutAttributes> MatchDetailImagesCollectionFlowLayout::layoutAttributesForItem(
    ui::IndexPath p) const {
    auto attributes = ui::CollectionViewFlowLayout::layoutAttributesForItem(p);
    if (attributes && isFlipped()) attributes->frame = ui::horizontallyMirrored(attributes->frame, flipWidth());
    return attributes;
}

} // namespace drovo
