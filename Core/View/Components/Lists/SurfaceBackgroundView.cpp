#include "Core/View/Components/Lists/SurfaceBackgroundView.hpp"

#include "Core/Helper/AssetColor.hpp"

namespace drovo {

SurfaceBackgroundView::SurfaceBackgroundView(ui::Rect frame) : ui::CollectionReusableView(frame) {
    setBackgroundColor(assetColor("iceBlueTwo"));
}
SurfaceBackgroundView::SurfaceBackgroundView(ui::FromNib nib, ui::Rect frame) : ui::CollectionReusableView(nib, frame) {
    setBackgroundColor(assetColor("iceBlueTwo"));
}

} // namespace drovo
