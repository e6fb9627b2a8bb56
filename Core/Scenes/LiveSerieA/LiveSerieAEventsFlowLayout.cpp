/*
 * Lays out event icons in a grid, mirrored for one of the two directions, and works out the grid's
 * height from the collection view's current width. Ask for the height again after a width change,
 * as nothing is cached.
 */
#include "Core/Scenes/LiveSerieA/LiveSerieAEventsFlowLayout.hpp"

#include <cmath>

#include "Platform/UI/CollectionView.hpp"

namespace drovo {

// Any number but 0 and 1 gives no direction.
std::optional<LiveSerieAEventsFlowLayout::Direction> LiveSerieAEventsFlowLayout::direction(int raw) {
    if (raw == 0) return Direction::leftToRight;
    if (raw == 1) return Direction::rightToLeft;
    return std::nullopt;
}

LiveSerieAEventsFlowLayout::LiveSerieAEventsFlowLayout(Direction direction) : direction_(direction) {
    itemSize = {16, 16};
    minimumLineSpacing = 2;
    minimumInteritemSpacing = 2;
}

void LiveSerieAEventsFlowLayout::prepare() {
    ui::CollectionViewFlowLayout::prepare();
    // The transform is set outright and not multiplied onto the last, so repeated calls leave a
    // single mirroring.
    if (auto* view = collectionView(); view && direction_ == Direction::rightToLeft)
        view->setTransform(ui::AffineTransform::scale(-1, 1));
}

std::int64_t LiveSerieAEventsFlowLayout::numberOfRows(std::int64_t itemCount) const {
    auto* view = collectionView();
    const double width = view ? view->bounds().size.width : 0;
    if (width <= 0) return 1;
    // As the rows have always been counted: the spacing added and taken away again.
    const double perRow = width / (itemSize.width + minimumInteritemSpacing - minimumInteritemSpacing);
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(itemCount) / perRow));
}

double LiveSerieAEventsFlowLayout::contentHeight(std::int64_t itemCount) const {
    auto* view = collectionView();
    if (!view || view->bounds().size.width <= 0) return 0;
    // At width 80, 12 icons over 5 a row make 2.4, so 3 rows of 16 + 2 points, 54 in all.
    return (itemSize.height + minimumLineSpacing) * static_cast<double>(numberOfRows(itemCount));
}

} // namespace drovo
