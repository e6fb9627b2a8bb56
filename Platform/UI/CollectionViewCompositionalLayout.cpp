/*
 * Turns section descriptions into a flat list of frames and answers rectangle queries from it.
 * prepare() walks the sections with a running y, asks the provider for each one, and lets
 * placeGroup() append cells and group supplementary views to all_, recursing into nested groups.
 * Both move one shared cell index forward by reference, so cells are handed out in order across
 * groups. The same pass records which elements size themselves, and layoutAttributesForElements()
 * then filters copies out of all_. Queries reflect the last prepare(), so a new measurement or new
 * bounds show up after it runs again.
 */
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"

#include <algorithm>
#include <cmath>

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

// An extent known before the group's members are placed.
bool isDefinite(const LayoutDimension& d) {
    // A height given as a fraction of the width does not count as definite, although resolve() can
    // compute it, so such a group's frame follows its content.
    return d.kind == LayoutDimension::Kind::absolute || d.kind == LayoutDimension::Kind::fractionalHeight;
}

bool isDefiniteAlong(const LayoutSize& size, bool vertical) {
    return vertical ? isDefinite(size.height) : size.width.kind != LayoutDimension::Kind::estimated;
}

double along(const LayoutSize& size, const LayoutEdgeSpacing& e, bool vertical, Size container) {
    return vertical ? e.top + size.height.resolve(container) + e.bottom : e.leading + size.width.resolve(container) + e.trailing;
}

} // namespace

// The result is the height the members took plus the vertical insets, even when the group declares
// another height. Callers that need the declared one resolve it themselves, as the subgroup loop
// below does.
double CollectionViewCompositionalLayout::placeGroup(const LayoutGroup& group, int s, int& item, int items, double x, double y,
                                                     Size container) {
    const double groupWidth = group.size.width.resolve(container);
    const double groupHeight = group.size.height.resolve(container);
    const auto& in = group.contentInsets;
    // Clamped so that insets wider than the group give an empty inner size, not negative
    // fractions: width 100 with insets of 60 and 60 gives 0.
    const Size inner{std::max(0.0, groupWidth - in.leading - in.trailing), std::max(0.0, groupHeight - in.top - in.bottom)};
    // Kept because `item` moves on while members are placed; the supplementary views are indexed
    // by the group's first cell.
    const int first = item;
    const bool vertical = group.axis == LayoutGroup::Axis::vertical;
    const double startX = x + in.leading, startY = y + in.top;
    // A group without subitems still takes one cell per round, sized by the group itself. itemAt()
    // tests for emptiness before `count`, so front() is never reached on an empty list.
    const int perGroup = group.count ? *group.count : static_cast<int>(std::max<std::size_t>(1, group.subitems.size()));
    auto itemAt = [&](int k) {
        return group.subitems.empty() ? LayoutItem{group.size}
               : group.count          ? group.subitems.front()
                                      : group.subitems[static_cast<std::size_t>(k)];
    };

    // Flexible spacing shares the room a definite group leaves along its axis.
    double gap = group.interItemSpacing;
    // Example: an inner height of 100, three items of 20 and a spacing of 5 leave 100 - 60 - 10 =
    // 30, so the gap becomes 5 + 30 / 2 = 20 and the items fill the group. The count is of
    // declared members, not remaining cells, so a partly filled last group keeps the same spacing.
    if (group.flexibleSpacing && isDefiniteAlong(group.size, vertical)) {
        const int members = group.subgroups.empty() ? perGroup : static_cast<int>(group.subgroups.size());
        double used = 0;
        bool definite = true;
        for (int k = 0; k < members && definite; ++k) {
            const LayoutSize size = group.subgroups.empty() ? itemAt(k).size : group.subgroups[static_cast<std::size_t>(k)].size;
            const LayoutEdgeSpacing edges =
                group.subgroups.empty() ? itemAt(k).edgeSpacing : group.subgroups[static_cast<std::size_t>(k)].edgeSpacing;
            definite = isDefiniteAlong(size, vertical);
            used += along(size, edges, vertical, inner);
        }
        const double room = (vertical ? inner.height : inner.width) - used - (members - 1) * gap;
        // An estimated member, a single member or a lack of room leaves the minimum spacing in
        // place; the member test also keeps the division away from zero.
        if (definite && members > 1 && room > 0) gap += room / (members - 1);
    }

    double cx = startX, cy = startY, tallest = 0;
    if (!group.subgroups.empty()) {
        // This loop does not stop when the cells run out: later subgroups still add their gap and
        // definite height, so a group short of cells keeps its shape.
        for (std::size_t k = 0; k < group.subgroups.size(); ++k) {
            const auto& sub = group.subgroups[k];
            const auto& e = sub.edgeSpacing;
            if (k > 0) (vertical ? cy : cx) += gap;
            const double sx = cx + e.leading, sy = cy + e.top;
            double h = placeGroup(sub, s, item, items, sx, sy, inner);
            // A subgroup of definite height keeps it, even without cells.
            if (isDefinite(sub.size.height)) h = sub.size.height.resolve(inner);
            if (vertical) cy = sy + h + e.bottom;
            else {
                // The next subgroup starts after the declared width, whatever width the cells
                // inside really took.
                cx = sx + sub.size.width.resolve(inner) + e.trailing;
                tallest = std::max(tallest, e.top + h + e.bottom);
            }
        }
    } else {
        for (int k = 0; k < perGroup && item < items; ++k, ++item) {
            const LayoutItem layoutItem = itemAt(k);
            const auto& e = layoutItem.edgeSpacing;
            if (k > 0) (vertical ? cy : cx) += gap;
            double w = layoutItem.size.width.resolve(inner);
            double h = layoutItem.size.height.resolve(inner);
            const bool estimatedWidth = layoutItem.size.width.kind == LayoutDimension::Kind::estimated;
            const bool estimatedHeight = layoutItem.size.height.kind == LayoutDimension::Kind::estimated;
            if (estimatedWidth || estimatedHeight) {
                // Recorded on every pass, measured or not, because prepare() empties the map. The
                // estimated side gets the weak priority and the other stays required, so an item
                // 300 wide with an estimated height of 44, measured at 298 by 60, is placed at 300
                // by 60.
                selfSizing_[{s, item}] = {estimatedWidth ? LayoutPriority::fittingSizeLevel : LayoutPriority::required,
                                          estimatedHeight ? LayoutPriority::fittingSizeLevel : LayoutPriority::required};
                if (auto measured = measuredSize({s, item})) {
                    if (estimatedWidth) w = measured->width;
                    if (estimatedHeight) h = measured->height;
                }
            }
            const double sx = cx + e.leading, sy = cy + e.top;
            CollectionViewLayoutAttributes a{{s, item}, CollectionElementCategory::cell, {}, {}};
            a.frame = {sx, sy, w, h};
            all_.push_back(a);
            if (vertical) cy = sy + h + e.bottom;
            else {
                cx = sx + w + e.trailing;
                tallest = std::max(tallest, e.top + h + e.bottom);
            }
        }
    }
    // A gap is added before a member and never after the last, so two items of 40 with a gap of 8
    // and insets of 10 above and below give 88 + 20 = 108.
    const double extent = (vertical ? cy - startY : tallest) + in.top + in.bottom;
    // Bottom-edge views hang from the declared height when it is definite, otherwise from the
    // content's height, which is why they are placed after the members.
    const double frameHeight = isDefinite(group.size.height) ? groupHeight : extent;
    for (const auto& supplementary : group.supplementaryItems) {
        const double w = supplementary.size.width.resolve(inner);
        const double h = supplementary.size.height.resolve(inner);
        // Sizes resolve against the inner size, but the position starts from the group's outer
        // corner, so content insets do not shift these views. With y 100, a frame height of 200
        // and h 20, a bottom view starts at 280; a fractional offset of 0.5 moves it to 290.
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

std::optional<std::pair<float, float>> CollectionViewCompositionalLayout::selfSizingPriorities(IndexPath p) const {
    auto it = selfSizing_.find(p);
    if (it == selfSizing_.end()) return std::nullopt;
    return it->second;
}

// Filled from top and bottom boundary items of estimated height, under item 0 of their section.
// Group supplementary views and items aligned to all edges are not entered and keep their
// estimate.
bool CollectionViewCompositionalLayout::isSelfSizingSupplementary(const std::string& kind, IndexPath p) const {
    return selfSizingSupplementary_.count({kind, p}) != 0;
}

void CollectionViewCompositionalLayout::prepare() {
    // Cleared before the early return, so a layout without a view or provider reports no elements
    // and a zero content size.
    all_.clear();
    handlers_.clear();
    selfSizing_.clear();
    selfSizingSupplementary_.clear();
    contentSize_ = {};
    CollectionView* cv = collectionView();
    if (!cv || !provider_) return;
    const double width = cv->bounds().width();
    const LayoutEnvironment environment{cv->bounds().size};
    containerSize_ = environment.containerSize;
    double y = 0;
    bool placedOne = false;
    const int sections = cv->numberOfSections();
    for (int s = 0; s < sections; ++s) {
        auto section = provider_(s, environment);
        if (!section) continue;
        if (placedOne) y += configuration_.interSectionSpacing;
        placedOne = true;
        const auto& insets = section->contentInsets;
        const Size container{width, cv->bounds().height()};
        const double sectionTop = y;
        // A header or footer of an estimated height takes the height measured for it.
        auto boundaryHeight = [&](const LayoutBoundarySupplementaryItem& item) {
            if (item.size.height.kind != LayoutDimension::Kind::estimated) return item.size.height.resolve(container);
            selfSizingSupplementary_.insert({item.elementKind, {s, 0}});
            if (auto measured = measuredSupplementarySize(item.elementKind, {s, 0})) return measured->height;
            return item.size.height.resolve(container);
        };
        auto boundary = [&](const LayoutBoundarySupplementaryItem& item, double at) {
            CollectionViewLayoutAttributes a{{s, 0}, CollectionElementCategory::supplementaryView, item.elementKind, {}};
            a.frame = {item.offset.x, at + item.offset.y, item.size.width.resolve(container), boundaryHeight(item)};
            a.zIndex = item.zIndex;
            all_.push_back(a);
            return a.frame.height();
        };
        for (const auto& item : section->boundarySupplementaryItems) {
            if (item.alignment != LayoutBoundarySupplementaryItem::Alignment::top) continue;
            // Headers are placed before the top inset is added, so the inset lies between them and
            // the cells. One that does not extend the boundary leaves y alone, and the next header
            // starts at the same height.
            const double h = boundary(item, y);
            if (item.extendsBoundary) y += h;
        }
        y += insets.top;
        const double contentTop = y;
        const double innerWidth = width - insets.leading - insets.trailing;
        const Size groupContainer{innerWidth, cv->bounds().height()};
        const int items = cv->numberOfItems(s);
        const bool row = section->orthogonalScrollingBehavior != LayoutSection::OrthogonalScrolling::none;
        double x = insets.leading, tallest = 0;
        for (int i = 0; i < items;) {
            const int before = i;
            const double h = placeGroup(section->group, s, i, items, x, y, groupContainer);
            // Without this stop, a group with a `count` of 0 would leave `i` unchanged and the
            // loop would never end.
            if (i == before) break; // a group that takes no cell
            if (row) {
                // In a row, groups advance by their declared width at one y, and the tallest is
                // added once after the loop. They may run past the view's width, which the content
                // size does not reflect.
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
        for (const auto& item : section->boundarySupplementaryItems) {
            using Alignment = LayoutBoundarySupplementaryItem::Alignment;
            if (item.alignment == Alignment::all) {
                CollectionViewLayoutAttributes a{{s, 0}, CollectionElementCategory::supplementaryView, item.elementKind, {}};
                a.frame = {insets.leading + item.offset.x, contentTop + item.offset.y, item.size.width.resolve(groupContainer),
                           item.size.height.resolve(groupContainer)};
                a.zIndex = item.zIndex;
                all_.push_back(a);
            } else if (item.alignment == Alignment::bottom) {
                if (item.extendsBoundary) y += boundary(item, y);
                else boundary(item, y - boundaryHeight(item));
            }
        }
        for (const auto& decoration : section->decorationItems) {
            CollectionViewLayoutAttributes a{{s, 0}, CollectionElementCategory::decorationView, decoration.elementKind, {}};
            // Negative insets can leave y above the section's top; from 100 down to 60, the frame
            // starts at 60 with height 40.
            a.frame = {0, std::min(sectionTop, y), width, std::abs(y - sectionTop)};
            a.zIndex = decoration.zIndex;
            all_.push_back(a);
        }
        if (section->visibleItemsInvalidationHandler) handlers_.emplace_back(s, section->visibleItemsInvalidationHandler);
    }
    contentSize_ = {width, std::max(0.0, y)};
}

std::vector<CollectionViewLayoutAttributes> CollectionViewCompositionalLayout::layoutAttributesForElements(Rect rect) const {
    std::vector<CollectionViewLayoutAttributes> out;
    // The comparisons are strict, so a frame that merely touches the rect's edge is left out.
    for (const auto& a : all_)
        if (a.frame.minX() < rect.maxX() && rect.minX() < a.frame.maxX() && a.frame.minY() < rect.maxY() &&
            rect.minY() < a.frame.maxY())
            out.push_back(a);
    for (const auto& [section, handler] : handlers_) {
        // These pointers reach into `out`, which must not grow from here on. Handlers therefore
        // restyle this query's copies, and all_ keeps the placed values for the next one. A
        // handler also runs when none of its section's cells are visible, with an empty list.
        std::vector<CollectionViewLayoutAttributes*> visible;
        for (auto& a : out)
            if (a.category == CollectionElementCategory::cell && a.indexPath.section == section) visible.push_back(&a);
        std::sort(visible.begin(), visible.end(), [](auto* l, auto* r) { return l->indexPath.item < r->indexPath.item; });
        const CollectionView* cv = collectionView();
        handler.body(visible, cv ? cv->contentOffset() : Point{}, LayoutEnvironment{containerSize_});
    }
    return out;
}

} // namespace ui
