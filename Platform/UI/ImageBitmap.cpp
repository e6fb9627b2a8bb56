// Image's pixel-backed constructor (kept apart from the named-image registry).
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"

namespace ui {

std::shared_ptr<Image> Image::withBitmap(std::shared_ptr<const Bitmap> bitmap, double scale, std::string name) {
    if (scale <= 0) scale = 1;
    Size size = bitmap ? Size{bitmap->width / scale, bitmap->height / scale} : Size{};
    auto image = std::make_shared<Image>(std::move(name), size, scale);
    image->bitmap_ = std::move(bitmap);
    return image;
}

} // namespace ui
