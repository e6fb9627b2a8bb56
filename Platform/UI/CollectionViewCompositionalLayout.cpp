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

namespace {

bool isFixed(const LayoutDimension& d) { return d.kind == LayoutDimension::Kind::absolute; }

} // namespace

double CollectionViewCompositionalLayout::placeGroup(const LayoutGroup& group, int s, int& item, int items, double x,
                                                     double y, Size container) {
    const double groupWidth = group.size.width.resolve(container);
    const double groupHeight = group.size.height.resolve(container);
    const Size inner{groupWidth, groupHeight};
    const int first = item;
    const bool vertical = group.axis == LayoutGroup::Axis::vertical;
    double cx = x, cy = y, tallest = 0;
    if (!group.subgroups.empty()) {
        for (std::size_t k = 0; k < group.subgroups.size(); ++k) {
            const auto& sub = group.subgroups[k];
            if (k > 0) (vertical ? cy : cx) += group.interItemSpacing;
            double h = placeGroup(sub, s, item, items, cx, cy, inner);
            // A subgroup of fixed height keeps it, even without cells.
            if (isFixed(sub.size.height)) h = sub.size.height.resolve(inner);
            if (vertical) cy += h;
            else {
                cx += sub.size.width.resolve(inner);
                tallest = std::max(tallest, h);
            }
        }
    } else {
        const int perGroup = group.count ? *group.count : static_cast<int>(std::max<std::size_t>(1, group.subitems.size()));
        for (int k = 0; k < perGroup && item < items; ++k, ++item) {
            const LayoutItem layoutItem = group.subitems.empty() ? LayoutItem{group.size}
                                          : group.count ? group.subitems.front()
                                                        : group.subitems[static_cast<std::size_t>(k)];
            if (k > 0) (vertical ? cy : cx) += group.interItemSpacing;
            const double w = layoutItem.size.width.resolve(inner);
            const double h = layoutItem.size.height.resolve(inner);
            CollectionViewLayoutAttributes a{{s, item}, CollectionElementCategory::cell, {}, {}};
            a.frame = {cx, cy, w, h};
            all_.push_back(a);
            if (vertical) cy += h;
            else {
                cx += w;
                tallest = std::max(tallest, h);
            }
        }
    }
    const double extent = vertical ? cy - y : tallest;
    const double frameHeight = isFixed(group.size.height) ? groupHeight : extent;
    for (const auto& supplementary : group.supplementaryItems) {
        const double w = supplementary.size.width.resolve(inner);
        const double h = supplementary.size.height.resolve(inner);
        double sy = supplementary.edge == LayoutSupplementaryItem::Edge::top ? y : y + frameHeight - h;
        double sx = x;
        if (supplementary.offsetKind == LayoutSupplementaryItem::OffsetKind::fractional) {
            sx += supplementary.offset.x * w;
            sy += supplementary.offset.y * h;
        } else {
            sx += supplementary.offset.x;
            sy += supplementary.offset.y;
        }
        CollectionViewLayoutAttributes a{{s, first}, CollectionElementCategory::supplementaryView, supplementary.elementKind, {}};
        a.frame = {sx, sy, w, h};
        all_.push_back(a);
    }
    return extent;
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
        const int items = cv->numberOfItems(s);
        const bool row = section->orthogonalScrollingBehavior != LayoutSection::OrthogonalScrolling::none;
        double x = insets.leading, tallest = 0;
        for (int i = 0; i < items;) {
            const int before = i;
            const double h = placeGroup(section->group, s, i, items, x, y, groupContainer);
            if (i == before) break; // a group that takes no cell
            if (row) {
                x += section->group.size.width.resolve(groupContainer);
                tallest = std::max(tallest, h);
                if (i < items) x += section->interGroupSpacing;
            } else {
                y += h;
                if (i < items) y += section->interGroupSpacing;
            }
        }
        if (row) y += tallest;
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
