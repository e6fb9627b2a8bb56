/*
 * Sizes chips from the collection's width: fitTexts sets the least chip width, chipsPerLine counts
 * how many fit, and prepare stretches them to fill the line before the flow layout places them.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterChipsLayout.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/CollectionView.hpp"

namespace drovo {

int LeaguesShowcaseFilterChipsLayout::chipsPerLine(double width, double minWidth) {
    const double free = width - 2 * sideInset;
    // n chips have n - 1 gaps, hence the added spacing: width 375 with chips of 95 gives 359 /
    // 111, so 3. The tiny term keeps an exact fit from rounding down.
    return std::max(1, static_cast<int>(std::floor((free + chipSpacing + 1e-9) / (minWidth + chipSpacing))));
}

void LeaguesShowcaseFilterChipsLayout::fitTexts(double widestText) {
    const double least = std::max(60.0, std::ceil(widestText) + 2 * textInset);
    if (least == minCellWidth) return;
    minCellWidth = least;
    invalidateLayout();
}

void LeaguesShowcaseFilterChipsLayout::prepare() {
    sectionInset = {0, sideInset, 0, sideInset};
    scrollDirection = ui::ScrollDirection::vertical;
    minimumInteritemSpacing = chipSpacing;
    minimumLineSpacing = lineSpacing;
    auto* collection = collectionView();
    if (collection && collection->numberOfSections() > 0) {
        const int count = collection->numberOfItems(0);
        if (count >= 1) {
            const int perLine = std::min(count, chipsPerLine(collection->bounds().width(), minCellWidth));
            // With 5 such chips, 3 share a line and 311 / 3 is cut to 103.666.
            const double free = collection->bounds().width() - 2 * sideInset - chipSpacing * (perLine - 1);
            // A hair narrower than the share, so rounding never pushes the last one onto a new line.
            itemSize = {std::max(0.0, std::floor(free / perLine * 1000) / 1000), chipHeight};
        }
    }
    ui::CollectionViewFlowLayout::prepare();
}

} // namespace drovo
