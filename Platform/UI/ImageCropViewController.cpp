#include "Platform/UI/ImageCropViewController.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ImageProcessing.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

namespace {
Size pixelSize(const Image& image) {
    if (auto b = image.bitmap()) return {static_cast<double>(b->width), static_cast<double>(b->height)};
    return {image.size().width * image.scale(), image.size().height * image.scale()};
}
} // namespace

ImageCropViewController::ImageCropViewController(ImagePtr image, double cropDiameter)
    : image_(std::move(image)), diameter_(cropDiameter > 0 ? cropDiameter : 280), imageView_(std::make_shared<ImageView>(image_)) {}

ImageCropViewController::~ImageCropViewController() = default;

void ImageCropViewController::viewDidLoad() { view()->addSubview(imageView_); }

double ImageCropViewController::pointsPerPixel() const {
    if (!image_) return 1;
    Size px = pixelSize(*image_);
    double shorter = std::min(px.width, px.height);
    return shorter > 0 ? diameter_ / shorter * zoom_ : 1;
}

void ImageCropViewController::clampOffset() {
    if (!image_) return;
    Size px = pixelSize(*image_);
    double s = pointsPerPixel();
    // The circle's square must stay on the image.
    double limitX = std::max(0.0, (px.width * s - diameter_) / 2), limitY = std::max(0.0, (px.height * s - diameter_) / 2);
    offset_ = {std::clamp(offset_.x, -limitX, limitX), std::clamp(offset_.y, -limitY, limitY)};
    double w = px.width * s, h = px.height * s;
    imageView_->setFrame({offset_.x - w / 2, offset_.y - h / 2, w, h});
}

void ImageCropViewController::move(double dx, double dy) {
    offset_ = {offset_.x + dx, offset_.y + dy};
    clampOffset();
}

void ImageCropViewController::zoom(double scale) {
    double next = std::clamp(scale, 1.0, std::max(1.0, maximumZoomScale));
    if (!std::isfinite(next)) return;
    // The image point under the circle's centre stays there.
    double factor = next / zoom_;
    offset_ = {offset_.x * factor, offset_.y * factor};
    zoom_ = next;
    clampOffset();
}

Rect ImageCropViewController::cropRect() const {
    if (!image_) return {};
    Size px = pixelSize(*image_);
    double s = pointsPerPixel();
    double side = diameter_ / s;
    double cx = px.width / 2 - offset_.x / s, cy = px.height / 2 - offset_.y / s;
    return {cx - side / 2, cy - side / 2, side, side};
}

bool ImageCropViewController::done() {
    if (!image_ || !image_->bitmap()) return false;
    auto self = shared_from_this();
    Rect r = cropRect();
    Rect whole{std::round(r.origin.x), std::round(r.origin.y), std::round(r.width()), std::round(r.height())};
    auto cropped = ImageProcessing::circularCrop(*image_, whole);
    if (!cropped) return false;
    if (auto d = delegate.lock()) d->didCropImage(*this, cropped);
    return true;
}

void ImageCropViewController::cancel() {
    auto self = shared_from_this();
    if (auto d = delegate.lock()) d->didCancel(*this);
}

} // namespace ui
