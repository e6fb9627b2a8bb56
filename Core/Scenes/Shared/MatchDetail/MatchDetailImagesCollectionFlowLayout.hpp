#pragma once
// The grid of a player's event icons in the list rows: 18-point icons, 2
// points apart. Measures how many rows and how much height a count needs at
// the collection view's width. The flipped twin runs the other way in the
// opposite layout direction (the away side of a double row).
#include <cstdint>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"

namespace drovo {

class CORE_EXPORT MatchDetailImagesCollectionFlowLayout : public ui::CollectionViewFlowLayout {
public:
    static constexpr double iconSize = 18;
    static constexpr double spacing = 2;

    MatchDetailImagesCollectionFlowLayout();

    // At least one; one without a collection view or a width.
    std::int64_t numberOfRows(std::int64_t itemCount) const;
    // 20 points a row; 0 without a collection view or a width.
    double contentHeight(std::int64_t itemCount) const;
    virtual bool flipsHorizontallyInOppositeLayoutDirection() const { return false; }

    // Mirrored across the collection's width when the layout flips and the
    // collection runs right to left.
    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElements(ui::Rect rect) const override;
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForItem(ui::IndexPath p) const override;

private:
    bool isFlipped() const;
    double flipWidth() const;
};

class CORE_EXPORT MatchDetailFlippedImagesCollectionFlowLayout : public MatchDetailImagesCollectionFlowLayout {
public:
    bool flipsHorizontallyInOppositeLayoutDirection() const override { return true; }
};

} // namespace drovo
