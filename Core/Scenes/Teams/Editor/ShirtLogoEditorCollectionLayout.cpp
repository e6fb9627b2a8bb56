/*
 * Turns the kind of element shown into item sizes and gaps for a vertical grid. setSection only
 * records the section and asks for a new pass; prepare then reads the collection's current width
 * and recomputes the metrics before the flow layout places the items.
 */
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorCollectionLayout.hpp"

#include <cmath>

#include "Platform/UI/CollectionView.hpp"

namespace drovo {

void ShirtLogoEditorCollectionLayout::setSection(ShirtLogoElementType type) {
    Section next = type == ShirtLogoElementType::shirtSponsor ? Section::sponsor
                   : type == ShirtLogoElementType::color      ? Section::colors
                                                              : Section::defaultSection;
    if (next == section_) return;
    section_ = next;
    invalidateLayout();
    // The collection lays itself out again on its next pass.
    if (auto* view = collectionView()) view->setNeedsLayout();
}

void ShirtLogoEditorCollectionLayout::applyMetrics(double width) {
    scrollDirection = ui::ScrollDirection::vertical;
    sectionInset = {16, 16, 16, 16};
    const double w = width - sectionInset.left - sectionInset.right;
    switch (section_) {
    case Section::defaultSection: {
        itemSize = {72, 72};
        // At a width of 390, w is 358, n rounds 4.25 to 4 and the gap is 358 / 4 - 72 = 17.5.
        const double s = 16;
        const double n = std::round((w + s) / (72 + s));
        // A collection too narrow for one thumbnail keeps the thumbnails touching.
        const double spacing = n >= 1 ? w / n - 72 : 0;
        minimumInteritemSpacing = minimumLineSpacing = spacing;
        break;
    }
    case Section::colors: {
        minimumInteritemSpacing = minimumLineSpacing = 8;
        // A seventh of the row holds a swatch and its gap: a width of 390 gives c of about 51.1,
        // so 40-point swatches 11.1 apart; 320 gives about 41.1, so swatches shrink to 33.1 with
        // gaps of 8.
        const double c = w / 7;
        if (8 + 40 < c) {
            itemSize = {40, 40};
            minimumInteritemSpacing = minimumLineSpacing = c - 40;
        } else {
            itemSize = {c - 8, c - 8};
        }
        break;
    }
    case Section::sponsor:
        minimumInteritemSpacing = minimumLineSpacing = 16;
        // With w at 358 each tile is 171 wide, and 171 + 16 + 171 fills the row exactly.
        itemSize = {(w - 16) * 0.5, 72};
        break;
    }
}

void ShirtLogoEditorCollectionLayout::prepare() {
    if (auto* view = collectionView()) applyMetrics(view->bounds().width());
    ui::CollectionViewFlowLayout::prepare();
}

} // namespace drovo
