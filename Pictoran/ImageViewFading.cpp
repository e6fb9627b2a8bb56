/*
 * Changes an image view's picture within the toolkit's cross-dissolve transition, and does nothing
 * at all for a null view.
 */
#include "Pictoran/ImageViewFading.hpp"

#include "Platform/UI/ImageView.hpp"

namespace pictoran {

void setImageWithFading(const std::shared_ptr<ui::ImageView>& imageView, std::shared_ptr<ui::Image> image, double duration) {
    if (!imageView) return;
    ui::View::transition(imageView, duration, ui::transitionCrossDissolve, [&] { imageView->image = std::move(image); });
}

} // namespace pictoran
