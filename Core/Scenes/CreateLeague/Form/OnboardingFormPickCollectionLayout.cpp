/*
 * Works out one size for the whole row whenever the layout prepares: prepare reads the first
 * section's item count and the view's bounds, and itemWidth turns them into a width, with
 * halfStepRound used when the chips overflow.
 */
#include "Core/Scenes/CreateLeague/Form/OnboardingFormPickCollectionLayout.hpp"

#include <cmath>

#include "Platform/UI/CollectionView.hpp"

namespace drovo {

double OnboardingFormPickCollectionLayout::halfStepRound(double value) {
    // std::round rounds halves away from zero.
    const double rounded = std::round(value * 2) / 2;
    // 3.3 rounds to 3.5 and is returned; 2.9 rounds to 3 and goes on to become 2.5.
    if (rounded != std::floor(rounded)) return rounded;
    return rounded < value ? rounded + 0.5 : rounded - 0.5;
}

double OnboardingFormPickCollectionLayout::itemWidth(double width, int count, double insets, double spacing, double minWidth) {
    if (count < 1) return 0;
    const double gap = count >= 2 ? spacing : 0;
    // Width 375, insets 32, spacing 16, minimum 60: four chips need 320, so each gets (375 - 32 -
    // 48) / 4 = 73.75.
    if (insets + (minWidth + spacing) * count - gap <= width) return (width - insets - (spacing * count - gap)) / count;
    // Six chips need 472 of 375: fitting is 359 / 76, about 4.72, rounded to 4.5, which widens 60
    // to about 63. The divisor ends in one half, so it is not zero.
    const double fitting = (width - insets + spacing) / (minWidth + spacing);
    return minWidth * fitting / halfStepRound(fitting);
}

void OnboardingFormPickCollectionLayout::prepare() {
    sectionInset = {0, 16, 0, 16};
    minimumLineSpacing = 16;
    minimumInteritemSpacing = 0;
    scrollDirection = ui::ScrollDirection::horizontal;
    auto* collection = collectionView();
    if (collection && collection->numberOfSections() > 0) {
        const int count = collection->numberOfItems(0);
        if (count >= 1) {
            const auto size = collection->bounds().size;
            itemSize = {itemWidth(size.width, count, sectionInset.left + sectionInset.right, minimumLineSpacing, minCellWidth),
                        size.height};
        }
    }
    // The base class prepares last, so that it works with the values set above.
    ui::CollectionViewFlowLayout::prepare();
}

} // namespace drovo
