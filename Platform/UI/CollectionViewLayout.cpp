/*
 * Answers where the elements of a collection sit, first through base-class fallbacks that search
 * what a subclass returns for a huge rectangle, then through a flow layout. The flow layout's
 * prepare() does the geometry in one pass and fills all_ and contentSize_. Its attribute queries
 * only read that cache, so they reflect the bounds, delegate answers and measured sizes of the
 * last prepare(). Measured sizes live in the base class and reach the frames at the next
 * prepare(), while targetContentOffset() works from the live bounds.
 */
#include "Platform/UI/CollectionViewLayout.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace ui {

namespace {
// The comparisons are strict, so rectangles that merely share an edge do not intersect.
bool intersects(Rect a, Rect b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}
} // namespace

std::optional<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForItem(IndexPath p) const {
    // The rectangle runs from -1e12 to 1e12 on both axes, standing for "everywhere". Each lookup
    // builds the full attribute list, so a layout with a cache does better to override this.
    for (auto& a : layoutAttributesForElements({-1e12, -1e12, 2e12, 2e12}))
        if (a.category == CollectionElementCategory::cell && a.indexPath == p) return a;
    return std::nullopt;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForSupplementaryView(const std::string& kind,
                                                                                                         IndexPath p) const {
    for (auto& a : layoutAttributesForElements({-1e12, -1e12, 2e12, 2e12}))
        if (a.category == CollectionElementCategory::supplementaryView && a.representedElementKind == kind && a.indexPath == p)
            return a;
    return std::nullopt;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForDecorationView(const std::string& kind,
                                                                                                      IndexPath p) const {
    (void)kind;
    (void)p;
    return std::nullopt;
}

bool CollectionViewLayout::shouldInvalidateLayoutForBoundsChange(Rect newBounds) {
    // Only the size is compared, so scrolling keeps the layout. The collection must still hold its
    // old bounds here, or the sizes would match and a resize would go unnoticed.
    return collectionView_ && newBounds.size != collectionView_->bounds().size;
}

void CollectionViewLayout::registerDecorationNib(const std::string& nibName, const std::string& kind) {
    // The name is captured by value because the factory outlives this call. The nib is
    // instantiated on each run of the factory, and registering a kind again replaces its factory.
    decorations_[kind] = [nibName] {
        return std::dynamic_pointer_cast<CollectionReusableView>(LayoutBuilderRegistry::shared().instantiateNib(nibName));
    };
}

std::optional<Size> CollectionViewLayout::measuredSize(IndexPath p) const {
    auto it = measured_.find(p);
    if (it == measured_.end()) return std::nullopt;
    return it->second;
}

std::optional<Size> CollectionViewLayout::measuredSupplementarySize(const std::string& kind, IndexPath p) const {
    auto it = measuredSupplementary_.find({kind, p});
    if (it == measuredSupplementary_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::pair<float, float>> CollectionViewFlowLayout::selfSizingPriorities(IndexPath) const {
    // One positive dimension is enough to turn self-sizing on: {0, 44} does, {0, 0} does not.
    if (estimatedItemSize.width <= 0 && estimatedItemSize.height <= 0) return std::nullopt;
    return std::pair<float, float>{LayoutPriority::fittingSizeLevel, LayoutPriority::fittingSizeLevel};
}

void CollectionViewFlowLayout::prepare() {
    all_.clear();
    CollectionView* cv = collectionView();
    if (!cv) return;
    // Null when the delegate does not implement the flow interface; the layout's own properties
    // then apply. An implementing delegate can still return nullopt for a single value to get the
    // same fallback.
    auto flow = std::dynamic_pointer_cast<CollectionViewDelegateFlowLayout>(cv->delegate());
    bool vertical = scrollDirection == ScrollDirection::vertical;
    // Along: the scrolling axis; across: the other one.
    double extent = vertical ? cv->bounds().width() : cv->bounds().height();
    // Without a usable extent the line is practically endless, so items do not wrap. The later
    // comparisons with 1e11 detect this case and use real sizes instead of the 1e12 placeholder.
    if (extent <= 0) extent = 1e12;
    double along = 0, maxAcross = 0;
    int sections = cv->numberOfSections();
    for (int s = 0; s < sections; ++s) {
        EdgeInsets inset = flow ? flow->insetForSection(*cv, s).value_or(sectionInset) : sectionInset;
        double lineSpacing = flow ? flow->minimumLineSpacingForSection(*cv, s).value_or(minimumLineSpacing) : minimumLineSpacing;
        double itemSpacing =
            flow ? flow->minimumInteritemSpacingForSection(*cv, s).value_or(minimumInteritemSpacing) : minimumInteritemSpacing;
        Size header = flow ? flow->referenceSizeForHeader(*cv, s).value_or(headerReferenceSize) : headerReferenceSize;
        Size footer = flow ? flow->referenceSizeForFooter(*cv, s).value_or(footerReferenceSize) : footerReferenceSize;
        double headerAlong = vertical ? header.height : header.width;
        if (headerAlong > 0) {
            CollectionViewLayoutAttributes a{{s, 0}, CollectionElementCategory::supplementaryView, elementKindSectionHeader, {}};
            a.frame = vertical ? Rect{0, along, extent < 1e11 ? extent : header.width, headerAlong}
                               : Rect{along, 0, headerAlong, extent < 1e11 ? extent : header.height};
            all_.push_back(a);
            along += headerAlong;
        }
        // The inset is added after the header, which therefore touches the section's edge and
        // spans the full extent.
        along += vertical ? inset.top : inset.left;
        double start = vertical ? inset.left : inset.top;
        double limit = extent - (vertical ? inset.right : inset.bottom);
        double across = start, lineThickness = 0;
        int items = cv->numberOfItems(s);
        // A line that holds one item only has it centred across the line, as
        // the platform's flow layout does (a list of rows narrower than the
        // list stands in its middle, not at its leading edge).
        std::size_t lineFirst = all_.size();
        // Reads lineFirst and the last element of all_, so it must run before the next line's
        // first item or the footer is pushed. With a width of 320, no insets and one item 100
        // wide, room is 220 and the item moves to x = 110.
        auto centreLoneItem = [&] {
            if (all_.size() != lineFirst + 1 || limit >= 1e11) return;
            auto& f = all_.back().frame;
            const double room = limit - start - (vertical ? f.width() : f.height());
            if (room <= 0) return;
            if (vertical) f.origin.x = start + room / 2;
            else f.origin.y = start + room / 2;
        };
        for (int i = 0; i < items; ++i) {
            // estimatedItemSize acts only as a switch here: an item not yet measured is laid out
            // at this size, not at the estimate.
            Size size = flow ? flow->sizeForItem(*cv, {s, i}).value_or(itemSize) : itemSize;
            // A self-sizing item starts at the size it is given and takes what its cell measured once shown.
            if (estimatedItemSize.width > 0 || estimatedItemSize.height > 0)
                if (auto measured = measuredSize({s, i})) size = *measured;
            double sAcross = vertical ? size.width : size.height;
            double sAlong = vertical ? size.height : size.width;
            // The first test keeps an item wider than the line from leaving an empty line before
            // it. With a width of 320, items 100 wide and spacing 10, items start at 0, 110 and
            // 220; the third ends exactly at 320 and fits, the fourth wraps.
            if (across > start && across + sAcross > limit) {
                centreLoneItem();
                along += lineThickness + lineSpacing;
                across = start;
                lineThickness = 0;
                lineFirst = all_.size();
            }
            CollectionViewLayoutAttributes a{{s, i}, CollectionElementCategory::cell, {}, {}};
            a.frame = vertical ? Rect{across, along, size.width, size.height} : Rect{along, across, size.width, size.height};
            all_.push_back(a);
            across += sAcross + itemSpacing;
            // across already includes the gap for a next item, which is taken off again so that it
            // does not widen the content.
            maxAcross = std::max(maxAcross, across - itemSpacing);
            lineThickness = std::max(lineThickness, sAlong);
        }
        // No wrap follows the section's last line, so it is centred here.
        if (items > 0) centreLoneItem();
        // Line spacing is added only on a wrap, never after the last line. An empty section still
        // takes up its insets.
        along += lineThickness + (vertical ? inset.bottom : inset.right);
        double footerAlong = vertical ? footer.height : footer.width;
        if (footerAlong > 0) {
            CollectionViewLayoutAttributes a{{s, 0}, CollectionElementCategory::supplementaryView, elementKindSectionFooter, {}};
            a.frame = vertical ? Rect{0, along, extent < 1e11 ? extent : footer.width, footerAlong}
                               : Rect{along, 0, footerAlong, extent < 1e11 ? extent : footer.height};
            all_.push_back(a);
            along += footerAlong;
        }
    }
    // An endless line reports the far edge of its furthest item instead of 1e12.
    double acrossSize = extent < 1e11 ? extent : maxAcross;
    contentSize_ = vertical ? Size{acrossSize, along} : Size{along, acrossSize};
}

std::vector<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElements(Rect rect) const {
    std::vector<CollectionViewLayoutAttributes> out;
    // Elements with a zero width or height are returned for any rectangle, since the overlap test
    // could drop them.
    for (auto& a : all_)
        if (intersects(a.frame, rect) || (a.frame.width() == 0 || a.frame.height() == 0)) out.push_back(a);
    return out;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForItem(IndexPath p) const {
    for (auto& a : all_)
        if (a.category == CollectionElementCategory::cell && a.indexPath == p) return a;
    return std::nullopt;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForSupplementaryView(
    const std::string& kind, IndexPath p) const {
    for (auto& a : all_)
        if (a.category == CollectionElementCategory::supplementaryView && a.representedElementKind == kind && a.indexPath == p)
            return a;
    return std::nullopt;
}

Point CollectionViewFlowLayout::targetContentOffset(Point proposed, Point velocity) const {
    CollectionView* cv = collectionView();
    if (!cv || !cv->isPagingEnabled) return proposed;
    Size page = cv->bounds().size;
    auto snap = [](double value, double pageSize, double v) {
        if (pageSize <= 0) return value;
        // A moving throw goes on to the boundary in its direction, a still one to the nearest.
        // With pages of 320 and a proposed 400, v > 0 gives 640, while v < 0 and v = 0 give 320. A
        // value already on a boundary stays there.
        double index = v > 0 ? std::ceil(value / pageSize) : v < 0 ? std::floor(value / pageSize) : std::round(value / pageSize);
        return index * pageSize;
    };
    if (scrollDirection == ScrollDirection::horizontal) return {snap(proposed.x, page.width, velocity.x), proposed.y};
    return {proposed.x, snap(proposed.y, page.height, velocity.y)};
}

} // namespace ui
