#include "Core/View/Components/Lists/GradientDecorationView.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"

namespace drovo {

GradientDecorationView::GradientDecorationView(ui::Rect frame) : ui::CollectionReusableView(frame) { setupGradient(); }
GradientDecorationView::GradientDecorationView(ui::FromNib nib, ui::Rect frame) : ui::CollectionReusableView(nib, frame) {
    setupGradient();
}

void GradientDecorationView::setupGradient() {
    layout::fill(gradientView_, *this);
    gradientView_->setColors({assetColor("azul"), ui::Color(28 / 255.0, 171 / 255.0, 227 / 255.0)});
}

void GradientDecorationView::layoutSubviews() {
    ui::CollectionReusableView::layoutSubviews();
    gradientView_->setFrame(bounds());
}

} // namespace drovo
