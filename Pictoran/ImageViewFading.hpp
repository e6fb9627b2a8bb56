#pragma once
// Setting an image view's picture with a cross-dissolve.
#include <memory>

#include "PictoranExport.hpp"

namespace ui {
class Image;
class ImageView;
} // namespace ui

namespace pictoran {

// Sets the picture inside the toolkit's cross-dissolve transition of the
// given duration in seconds; a duration of 0 sets it at once.
PICTORAN_EXPORT void setImageWithFading(const std::shared_ptr<ui::ImageView>& imageView, std::shared_ptr<ui::Image> image,
                                        double duration);

} // namespace pictoran
