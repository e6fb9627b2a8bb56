#include "Platform/UI/CollectionViewCompositionalLayout.hpp"

#include <algorithm>

#include "Platform/UI/CollectionView.hpp"

namespace ui {

double LayoutDimension::resolve(Size container) const {
    switch (kind) {
    case Kind::fractionalWidth: return container.width * value;
    case Kind::fractionalHeight: return container.height * value;
    case Kind::absolute:
    case Kind::estimated: return value;
    }
    return value;
}

void CollectionViewCompositionalLayout::prepare() {
    all_.clear();
    contentSize_ = {};
    CollectionView* cv = collectionView();
    if (!cv || !provider_) return;
    const double width = cv->bounds().width();
    const LayoutEnvironment environment{cv->bounds().size};
    double y = 0;
    bool placedOne = false;
    const int sections = cv->numberOfSections();
    for (int s = 0; s < sections; ++s) {
        auto section = provider_(s, environment);
        if (!section) continue;
        if (placedOne) y += configuration_.interSectionSpacing;
        placedOne = true;
        const auto& insets = section->contentInsets;
        auto supplementary = [&](LayoutBoundarySupplementaryItem::Alignment alignment) {
            for (const auto& item : section->boundarySupplementaryItems) {
                if (item.alignment != alignment) continue;
                const Size container{width, cv->bounds().height()};
                const double h = item.size.height.resolve(container);
                CollectionViewLayoutAttributes a{{s, 0}, CollectionElementCategory::supplementaryView, item.elementKind, {}};
                a.frame = {0, y, item.size.width.resolve(container), h};
                all_.push_back(a);
                y += h;
            }
        };
        supplementary(LayoutBoundarySupplementaryItem::Alignment::top);
        y += insets.top;
        const double innerWidth = width - insets.leading - insets.trailing;
        const Size groupContainer{innerWidth, cv->bounds().height()};
        const double groupWidth = section->group.size.width.resolve(groupContainer);
        const int items = cv->numberOfItems(s);
        const std::size_t perGroup = std::max<std::size_t>(1, section->group.subitems.size());
        for (int i = 0; i < items;) {
            const double groupHeight = section->group.size.height.resolve(groupContainer);
            const Size itemContainer{groupWidth, groupHeight};
            double x = insets.leading, itemY = y, tallest = 0;
            for (std::size_t k = 0; k < perGroup && i < items; ++k, ++i) {
                const LayoutItem item = section->group.subitems.empty() ? LayoutItem{section->group.size}
                                                                        : section->group.subitems[k];
                const double w = item.size.width.resolve(itemContainer);
                const double h = item.size.height.resolve(itemContainer);
                CollectionViewLayoutAttributes a{{s, i}, CollectionElementCategory::cell, {}, {}};
                a.frame = {x, itemY, w, h};
                all_.push_back(a);
                if (section->group.axis == LayoutGroup::Axis::vertical) itemY += h;
                else {
                    x += w;
                    tallest = std::max(tallest, h);
                }
            }
            y = section->group.axis == LayoutGroup::Axis::vertical ? itemY : y + tallest;
            if (i < items) y += section->interGroupSpacing;
        }
        y += insets.bottom;
        supplementary(LayoutBoundarySupplementaryItem::Alignment::bottom);
    }
    contentSize_ = {width, std::max(0.0, y)};
}

std::vector<CollectionViewLayoutAttributes> CollectionViewCompositionalLayout::layoutAttributesForElements(Rect rect) const {
    std::vector<CollectionViewLayoutAttributes> out;
    for (const auto& a : all_)
        if (a.frame.minX() < rect.maxX() && rect.minX() < a.frame.maxX() && a.frame.minY() < rect.maxY() &&
            rect.minY() < a.frame.maxY())
            out.push_back(a);
    return out;
}

} // namespace ui
