/*
 * Flow layout of square icons that works out rows and height for an item count from the
 * collection's width at the moment of the call.
 */
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailImagesCollectionFlowLayout.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/CollectionView.hpp"

namespace drovo {

MatchDetailImagesCollectionFlowLayout::MatchDetailImagesCollectionFlowLayout() {
    itemSize = {iconSize, iconSize};
    minimumLineSpacing = spacing;
    minimumInteritemSpacing = spacing;
}

std::int64_t MatchDetailImagesCollectionFlowLayout::numberOfRows(std::int64_t itemCount) const {
    auto* view = collectionView();
    // Keeps a zero width from reaching the division below, where perRow would be 0.
    if (!view || view->bounds().size.width <= 0) return 1;
    const double perRow = view->bounds().size.width / iconSize;
    const auto rows = static_cast<std::int64_t>(std::ceil(static_cast<double>(itemCount) / perRow));
    return std::max<std::int64_t>(rows, 1);
}

double MatchDetailImagesCollectionFlowLayout::contentHeight(std::int64_t itemCount) const {
    auto* view = collectionView();
    // No width means no height here, although numberOfRows still answers 1 in that case.
    if (!view || view->bounds().size.width <= 0) return 0;
    return (iconSize + spacing) * static_cast<double>(numberOfRows(itemCount));
}

} // namespace drovo
