/*
 * Wraps an image and gives its size in pixels: the bitmap's dimensions if there is one, otherwise
 * size times scale, so 10 by 20 at scale 2 gives 20 by 40.
 */
#include "Sellovrin/Host/Texture.hpp"

#include "Platform/UI/Bitmap.hpp"

namespace sellovrin::host {

Texture::Texture(ui::ImagePtr image) : image_(std::move(image)) {}
Texture::~Texture() = default;

ui::Size Texture::size() const {
    if (!image_) return {};
    if (auto bitmap = image_->bitmap()) return {static_cast<double>(bitmap->width), static_cast<double>(bitmap->height)};
    return {image_->size().width * image_->scale(), image_->size().height * image_->scale()};
}

} // namespace sellovrin::host
