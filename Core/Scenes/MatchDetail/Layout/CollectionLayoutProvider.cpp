/*
 * Stacks sections top to bottom in prepare and stores the frames of headers and items in one flat
 * list. The three lookups only scan that list, so they answer from the last prepare and must run
 * after it. The section provider gives the measures, while the collection's data source gives the
 * number of sections and items.
 */
#include "Core/Scenes/MatchDetail/Layout/CollectionLayoutProvider.hpp"

#include "Platform/UI/CollectionView.hpp"

namespace drovo {

void CollectionListLayout::prepare() {
    all_.clear();
    auto* collection = collectionView();
    if (!collection) return;
    const double width = collection->bounds().size.width;
    auto source = collection->dataSource();
    // Without a data source there are no sections, so the loop below never reaches the item count
    // with a null source.
    const int sections = source ? source->numberOfSections(*collection) : 0;
    double y = 0;
    for (int s = 0; s < sections; ++s) {
        auto section = provider_ ? provider_(s) : std::nullopt;
        // A section left out takes no height, not even its insets, and the later ones keep their
        // own index.
        if (!section) continue;
        y += section->contentInsets.top;
        if (section->headerKind) {
            ui::CollectionViewLayoutAttributes header;
            // A header shares the index path {s, 0} with its section's first item; only the
            // category tells them apart.
            header.indexPath = {s, 0};
            header.category = ui::CollectionElementCategory::supplementaryView;
            header.representedElementKind = *section->headerKind;
            header.frame = {0, y, width, section->headerHeight};
            header.zIndex = 1;
            all_.push_back(header);
            y += section->headerHeight;
        }
        const double inner = width - section->contentInsets.left - section->contentInsets.right;
        // The share applies to the width left between the insets: 390 with 15 on each side and a
        // fraction of 0.5 gives 180. A fraction of 0 gives 1 point, which the placeholder section
        // relies on.
        const double itemWidth = section->itemWidthFraction > 0 ? inner * section->itemWidthFraction : 1;
        const int items = source->numberOfItems(*collection, s);
        for (int i = 0; i < items; ++i) {
            ui::CollectionViewLayoutAttributes item;
            item.indexPath = {s, i};
            item.frame = {section->contentInsets.left, y, itemWidth, section->itemHeight};
            all_.push_back(item);
            // With a top inset of 10, a header of 30, two items of 50 and a bottom inset of 10,
            // the items sit at y 40 and 90 and the next section starts at 150.
            y += section->itemHeight;
        }
        y += section->contentInsets.bottom;
    }
    contentSize_ = {width, y};
}

// The comparisons are strict, so a frame that merely touches the rectangle is left out: one ending
// at y 40 is not returned for a rectangle starting at 40.
std::vector<ui::CollectionViewLayoutAttributes> CollectionListLayout::layoutAttributesForElements(ui::Rect rect) const {
    std::vector<ui::CollectionViewLayoutAttributes> out;
    for (const auto& a : all_)
        if (a.frame.minX() < rect.maxX() && rect.minX() < a.frame.maxX() && a.frame.minY() < rect.maxY() &&
            rect.minY() < a.frame.maxY())
            out.push_back(a);
    return out;
}

std::optional<ui::CollectionViewLayoutAttributes> CollectionListLayout::layoutAttributesForItem(ui::IndexPath p) const {
    for (const auto& a : all_)
        if (a.category == ui::CollectionElementCategory::cell && a.indexPath == p) return a;
    return std::nullopt;
}

// Matches on kind and section alone; the item part of the index path is ignored, as a section has
// at most one header.
std::optional<ui::CollectionViewLayoutAttributes> CollectionListLayout::layoutAttributesForSupplementaryView(
    const std::string& kind, ui::IndexPath p) const {
    for (const auto& a : all_)
        if (a.category == ui::CollectionElementCategory::supplementaryView && a.representedElementKind == kind &&
            a.indexPath.section == p.section)
            return a;
    return std::nullopt;
}

} // namespace drovo
