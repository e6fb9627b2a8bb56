/*
 * Lets a person drag and zoom a picture beneath a fixed circle, and turns what the circle covers
 * into a rectangle of image pixels. The picture's position is held in zoom_ and offset_, which the
 * two gestures change through move and zoom; both end in clampOffset, which corrects the offset
 * and places the image view. Layout works out centre_ and then runs the same clamp, so the picture
 * follows a change of size. cropRect inverts that placement, and done cuts the rectangle out and
 * gives the result to the delegate.
 */
#include "Platform/UI/ImageCropViewController.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageProcessing.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "Platform/UI/SystemTexts.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

namespace {
constexpr double cropBarHeight = 64;
constexpr double cropTitleHeight = 44;

std::shared_ptr<Button> cropBarButton(const std::string& identifier, const std::string& title, bool bold) {
    auto button = std::make_shared<Button>(ButtonType::system);
    button->accessibilityIdentifier = identifier;
    button->setTitle(title);
    button->setTitleColor(Color::white());
    button->titleLabel()->font = bold ? Font::boldSystem(17) : Font::system(17);
    return button;
}

// The bitmap's own size wins; without one, points times scale give the same unit, so 100 points at
// scale 2 count as 200 pixels.
Size pixelSize(const Image& image) {
    if (auto b = image.bitmap()) return {static_cast<double>(b->width), static_cast<double>(b->height)};
    return {image.size().width * image.scale(), image.size().height * image.scale()};
}
} // namespace

// A zero, negative or NaN diameter falls back to 280, since pointsPerPixel and cropRect need a
// positive one. The image view is built from the member image_, not from the moved-from parameter,
// which relies on image_ being declared before imageView_.
ImageCropViewController::ImageCropViewController(ImagePtr image, double cropDiameter)
    : image_(std::move(image)),
      diameter_(cropDiameter > 0 ? cropDiameter : 280),
      imageView_(std::make_shared<ImageView>(image_)) {}

ImageCropViewController::~ImageCropViewController() = default;

void ImageCropViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(Color::black());
    root->setClipsToBounds(true);
    imageView_->accessibilityIdentifier = "ImageCrop.image";
    root->addSubview(imageView_);
    // A veil over the image with the circle cut out of it: what lies outside
    // is not kept, and reads so.
    dimming_ = std::make_shared<View>();
    dimming_->accessibilityIdentifier = "ImageCrop.dimming";
    dimming_->setUserInteractionEnabled(false);
    dimmingShape_ = std::make_shared<ShapeLayer>();
    dimmingShape_->fillColor = Color(0, 0, 0, 0.6);
    // A point inside the circle lies in both the rectangle and the hole, an even count, so it
    // stays unfilled; a point outside lies in the rectangle alone and is darkened.
    dimmingShape_->fillsEvenOdd = true;
    dimming_->layer().addSublayer(dimmingShape_);
    root->addSubview(dimming_);
    // The ring shows what "Scegli" keeps; it takes no touches of its own.
    circle_ = std::make_shared<View>();
    circle_->accessibilityIdentifier = "ImageCrop.circle";
    circle_->setUserInteractionEnabled(false);
    circle_->layer().cornerRadius = diameter_ / 2;
    circle_->layer().borderWidth = 2;
    circle_->layer().borderColor = Color::white();
    root->addSubview(circle_);
    // Above the picture, as the bar of buttons is below it: a person knows at
    // once the picture moves and zooms under the circle.
    title_ = std::make_shared<Label>();
    title_->accessibilityIdentifier = "ImageCrop.title";
    title_->setText(std::string(systemText::moveAndScale));
    title_->textColor = Color::white();
    title_->font = Font::system(17, FontWeight::semibold);
    title_->textAlignment = TextAlignment::center;
    title_->setUserInteractionEnabled(false);
    root->addSubview(title_);
    bar_ = std::make_shared<View>();
    bar_->accessibilityIdentifier = "ImageCrop.bar";
    bar_->setBackgroundColor(Color::black());
    root->addSubview(bar_);
    // The controller owns the views, and these own the callbacks, so a strong capture would form a
    // cycle and keep the screen alive. shared_from_this requires that a shared_ptr already holds
    // the controller.
    std::weak_ptr<ImageCropViewController> weak = std::static_pointer_cast<ImageCropViewController>(shared_from_this());
    auto cancel = cropBarButton("ImageCrop.cancel", systemText::cancel, false);
    cancel->addAction(touchUpInside, [weak](Control&) {
        if (auto self = weak.lock()) self->cancel();
    });
    auto choose = cropBarButton("ImageCrop.choose", systemText::choose, true);
    choose->addAction(touchUpInside, [weak](Control&) {
        if (auto self = weak.lock()) self->done();
    });
    // The order matters: viewWillLayoutSubviews finds the buttons by index, 0 on the left and 1 on
    // the right.
    bar_->addSubview(cancel);
    bar_->addSubview(choose);
    // A finger moves the picture under the circle; a pinch zooms it.
    auto moved = std::make_shared<Point>();
    root->addGestureRecognizer(std::make_shared<PanGestureRecognizer>([weak, moved](GestureRecognizer& g) {
        auto self = weak.lock();
        if (!self) return;
        auto& pan = static_cast<PanGestureRecognizer&>(g);
        if (pan.state() == GestureRecognizer::State::began) *moved = {};
        if (pan.state() != GestureRecognizer::State::began && pan.state() != GestureRecognizer::State::changed &&
            pan.state() != GestureRecognizer::State::ended)
            return;
        // The translation counts from the start of the drag while move takes a step, so the last
        // value seen is subtracted: translations of 10 and then 25 move the picture by 10 and then
        // 15.
        const Point t = pan.translation();
        self->move(t.x - moved->x, t.y - moved->y);
        *moved = t;
    }));
    // The pinch's scale is relative to its start, so it multiplies the zoom held then: a pinch of
    // 1.5 begun at zoom 2 asks for 3. Multiplying the current zoom would compound with each
    // change.
    auto startZoom = std::make_shared<double>(1);
    root->addGestureRecognizer(std::make_shared<PinchGestureRecognizer>([weak, startZoom](GestureRecognizer& g) {
        auto self = weak.lock();
        if (!self) return;
        auto& pinch = static_cast<PinchGestureRecognizer&>(g);
        if (pinch.state() == GestureRecognizer::State::began) *startZoom = self->zoomScale();
        else if (pinch.state() == GestureRecognizer::State::changed || pinch.state() == GestureRecognizer::State::ended)
            self->zoom(*startZoom * pinch.scale());
    }));
}

void ImageCropViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) {
        // Recorded only on entering. When the screen reappears after another was pushed over it,
        // the bar is already hidden by this screen, and reading it again would lose the state to
        // restore.
        if (isMovingToParent()) barWasHidden_ = navigation->isNavigationBarHidden();
        navigation->setNavigationBarHidden(true, animated);
    }
}

void ImageCropViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    if (auto navigation = navigationController(); navigation && isMovingFromParent())
        navigation->setNavigationBarHidden(barWasHidden_, animated);
}

void ImageCropViewController::viewWillLayoutSubviews() {
    ViewController::viewWillLayoutSubviews();
    const Rect b = view()->bounds();
    const EdgeInsets safe = view()->safeAreaInsets();
    // The bar's background reaches the bottom edge, but its buttons stay above the safe area. With
    // a height of 812 and insets of 44 and 34, barTop is 714, the bar is 98 high and the circle's
    // centre falls at 379.
    const double barTop = b.maxY() - safe.bottom - cropBarHeight;
    bar_->setFrame({b.minX(), barTop, b.width(), b.maxY() - barTop});
    const auto& buttons = bar_->subviews();
    const double inset = 16 + safe.left, buttonWidth = 120;
    if (buttons.size() == 2) {
        buttons[0]->setFrame({inset, 0, buttonWidth, cropBarHeight});
        buttons[1]->setFrame({b.width() - safe.right - 16 - buttonWidth, 0, buttonWidth, cropBarHeight});
    }
    const double top = b.minY() + safe.top;
    title_->setFrame({b.minX() + safe.left + 16, top + 8, b.width() - safe.left - safe.right - 32, cropTitleHeight});
    // The circle sits in the middle of what lies between the bars.
    centre_ = {b.minX() + b.width() / 2, top + (barTop - top) / 2};
    circle_->setFrame({centre_.x - diameter_ / 2, centre_.y - diameter_ / 2, diameter_, diameter_});
    dimming_->setFrame(b);
    dimmingShape_->frame = {0, 0, b.width(), b.height()};
    // The path uses the veil's own coordinates, so the origin of b is subtracted from the centre.
    BezierPath veil = BezierPath::rect({0, 0, b.width(), b.height()});
    const auto hole = BezierPath::roundedRect(
        {centre_.x - b.minX() - diameter_ / 2, centre_.y - b.minY() - diameter_ / 2, diameter_, diameter_}, diameter_ / 2);
    veil.elements.insert(veil.elements.end(), hole.elements.begin(), hole.elements.end());
    dimmingShape_->path = veil;
    // Comes after centre_ is set, because the picture's frame is computed from it.
    clampOffset();
}

// At zoom 1 the shorter side exactly spans the circle: for 4000 by 3000 pixels and a diameter of
// 280 the result is 280 / 3000, about 0.093. An image without pixels gives 1, so callers never
// divide by zero on its account.
double ImageCropViewController::pointsPerPixel() const {
    if (!image_) return 1;
    Size px = pixelSize(*image_);
    double shorter = std::min(px.width, px.height);
    return shorter > 0 ? diameter_ / shorter * zoom_ : 1;
}

// The offset may reach half of what the picture has beyond the circle. For 4000 by 3000 pixels,
// diameter 280 and zoom 1, the picture is about 373 by 280 points, so x may go 46.7 either way and
// y not at all. The lower bound of 0 keeps the range valid for std::clamp when rounding makes the
// excess slightly negative.
void ImageCropViewController::clampOffset() {
    if (!image_) return;
    Size px = pixelSize(*image_);
    double s = pointsPerPixel();
    // The circle's square must stay on the image.
    double limitX = std::max(0.0, (px.width * s - diameter_) / 2), limitY = std::max(0.0, (px.height * s - diameter_) / 2);
    offset_ = {std::clamp(offset_.x, -limitX, limitX), std::clamp(offset_.y, -limitY, limitY)};
    double w = px.width * s, h = px.height * s;
    imageView_->setFrame({centre_.x + offset_.x - w / 2, centre_.y + offset_.y - h / 2, w, h});
}

void ImageCropViewController::move(double dx, double dy) {
    offset_ = {offset_.x + dx, offset_.y + dy};
    clampOffset();
}

void ImageCropViewController::zoom(double scale) {
    // The inner maximum keeps the bounds in order if maximumZoomScale is set below 1. A NaN scale
    // passes through the clamp and is dropped by the next check, leaving the zoom as it was.
    double next = std::clamp(scale, 1.0, std::max(1.0, maximumZoomScale));
    if (!std::isfinite(next)) return;
    // The image point under the circle's centre stays there.
    double factor = next / zoom_;
    // Offsets are in points, so they grow with the zoom: going from 1 to 2 turns 20 into 40, the
    // same distance in pixels. When zooming out, the clamp may still shift the picture. It reads
    // zoom_, so that must be updated first.
    offset_ = {offset_.x * factor, offset_.y * factor};
    zoom_ = next;
    clampOffset();
}

// Dividing by the points per pixel undoes the placement, and the sign flips because a picture
// moved right shows more of its left. In the 4000 by 3000 example, an offset of 46.7 puts the
// centre at x = 2000 - 500 = 1500, and the square of side 3000 starts at 0.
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
    // Keeps the controller alive through the delegate's call, which may drop the last other
    // reference to it.
    auto self = shared_from_this();
    Rect r = cropRect();
    Rect whole{std::round(r.origin.x), std::round(r.origin.y), std::round(r.width()), std::round(r.height())};
    auto cropped = ImageProcessing::circularCrop(*image_, whole);
    if (!cropped) return false;
    // The result tells that a crop was made, not that it was delivered: it is true even when the
    // delegate is gone.
    if (auto d = delegate.lock()) d->didCropImage(*this, cropped);
    return true;
}

void ImageCropViewController::cancel() {
    auto self = shared_from_this();
    if (auto d = delegate.lock()) d->didCancel(*this);
}

} // namespace ui
