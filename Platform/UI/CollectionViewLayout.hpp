#pragma once
// Collection layouts: attributes per element (cells, supplementary views by
// kind, decoration views) and the content size. Custom layouts subclass
// CollectionViewLayout; CollectionViewFlowLayout lines items up in rows (or
// columns when scrolling sideways) with spacing, insets and header/footer sizes.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "UIExport.hpp"

namespace ui {

class CollectionView;
class CollectionReusableView;

enum class CollectionElementCategory { cell, supplementaryView, decorationView };

struct CollectionViewLayoutAttributes {
    IndexPath indexPath;
    CollectionElementCategory category = CollectionElementCategory::cell;
    std::string representedElementKind; // empty for cells
    Rect frame;
    double alpha = 1;
    int zIndex = 0;
    bool isHidden = false;
    bool operator==(const CollectionViewLayoutAttributes&) const = default;
};

inline const std::string elementKindSectionHeader = "UICollectionElementKindSectionHeader";
inline const std::string elementKindSectionFooter = "UICollectionElementKindSectionFooter";

class UI_EXPORT CollectionViewLayout {
public:
    virtual ~CollectionViewLayout() = default;
    // Called before the collection asks for attributes after an invalidation.
    virtual void prepare() {}
    virtual Size collectionViewContentSize() const = 0;
    virtual std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(Rect rect) const = 0;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(IndexPath p) const;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(const std::string& kind,
                                                                                               IndexPath p) const;
    // None by default: a layout that places decoration views answers for them.
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForDecorationView(const std::string& kind,
                                                                                            IndexPath p) const;
    virtual Point targetContentOffset(Point proposed, Point velocity) const {
        (void)velocity;
        return proposed;
    }
    // A layout that keeps caches drops them here (and may keep them, for an
    // invalidation it answers itself); the base marks the layout for the next
    // preparation.
    virtual void invalidateLayout() { invalid_ = true; }
    bool isInvalid() const { return invalid_; }
    // Asked before the collection's bounds become `newBounds` (a scroll or a
    // resize); true invalidates the layout. By default only a new size does.
    virtual bool shouldInvalidateLayoutForBoundsChange(Rect newBounds);
    CollectionView* collectionView() const { return collectionView_; }
    // Decoration views this layout places, made by the collection view.
    template <class V>
    void registerDecorationClass(const std::string& kind);
    // Decoration views made from a layout file whose root is a reusable view
    // (none is placed when it is missing or of another kind).
    void registerDecorationNib(const std::string& nibName, const std::string& kind);
    const std::map<std::string, std::function<std::shared_ptr<CollectionReusableView>()>>& decorationFactories() const {
        return decorations_;
    }

    // -- Self-sizing items --
    // A self-sizing item's fitting priorities (horizontal, vertical): when its
    // cell is shown, its content is fitted to the item's size at them and the
    // layout is prepared again with what it measured. None: a fixed size.
    virtual std::optional<std::pair<float, float>> selfSizingPriorities(IndexPath p) const {
        (void)p;
        return std::nullopt;
    }
    // What was measured for an item (prepare() uses it in place of the estimate).
    std::optional<Size> measuredSize(IndexPath p) const;
    void setMeasuredSize(IndexPath p, Size size) { measured_[p] = size; }
    void clearMeasuredSizes() {
        measured_.clear();
        measuredSupplementary_.clear();
    }
    // The same for supplementary views (a section's header of an estimated
    // height): fitted at the width laid out when first shown.
    virtual bool isSelfSizingSupplementary(const std::string& kind, IndexPath p) const {
        (void)kind;
        (void)p;
        return false;
    }
    std::optional<Size> measuredSupplementarySize(const std::string& kind, IndexPath p) const;
    void setMeasuredSupplementarySize(const std::string& kind, IndexPath p, Size size) {
        measuredSupplementary_[{kind, p}] = size;
    }

private:
    friend class CollectionView;
    CollectionView* collectionView_ = nullptr;
    bool invalid_ = true;
    std::map<IndexPath, Size> measured_;
    std::map<std::pair<std::string, IndexPath>, Size> measuredSupplementary_;
    std::map<std::string, std::function<std::shared_ptr<CollectionReusableView>()>> decorations_;
};

template <class V>
void CollectionViewLayout::registerDecorationClass(const std::string& kind) {
    decorations_[kind] = [] { return std::static_pointer_cast<CollectionReusableView>(std::make_shared<V>()); };
}

enum class ScrollDirection { vertical, horizontal };

// What a flow layout asks the collection's delegate, when it implements this.
class UI_EXPORT CollectionViewDelegateFlowLayout {
public:
    virtual ~CollectionViewDelegateFlowLayout() = default;
    virtual std::optional<Size> sizeForItem(CollectionView&, IndexPath) { return std::nullopt; }
    virtual std::optional<EdgeInsets> insetForSection(CollectionView&, int) { return std::nullopt; }
    virtual std::optional<double> minimumLineSpacingForSection(CollectionView&, int) { return std::nullopt; }
    virtual std::optional<double> minimumInteritemSpacingForSection(CollectionView&, int) { return std::nullopt; }
    virtual std::optional<Size> referenceSizeForHeader(CollectionView&, int) { return std::nullopt; }
    virtual std::optional<Size> referenceSizeForFooter(CollectionView&, int) { return std::nullopt; }
};

class UI_EXPORT CollectionViewFlowLayout : public CollectionViewLayout {
public:
    Size itemSize{50, 50};
    Size estimatedItemSize;
    double minimumLineSpacing = 10;
    double minimumInteritemSpacing = 10;
    EdgeInsets sectionInset;
    Size headerReferenceSize, footerReferenceSize;
    ScrollDirection scrollDirection = ScrollDirection::vertical;

    // With an estimatedItemSize, items start at their size (the delegate's or
    // itemSize) and take their cells' fitted sizes once shown.
    void prepare() override;
    std::optional<std::pair<float, float>> selfSizingPriorities(IndexPath p) const override;
    Size collectionViewContentSize() const override { return contentSize_; }
    std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(Rect rect) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(IndexPath p) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(const std::string& kind,
                                                                                       IndexPath p) const override;
    // With paging on, a throw ends on a page boundary of the bounds' size.
    Point targetContentOffset(Point proposed, Point velocity) const override;

private:
    std::vector<CollectionViewLayoutAttributes> all_;
    Size contentSize_;
};

} // namespace ui
