/*
 * Lays a play image inside a control and keeps the control's ends round. Both constructors add the
 * image at once, but its constraints need a weak pointer to the control, which exists only once a
 * shared pointer owns it. They are therefore made later, by awakeFromNib or the first layout pass,
 * whichever comes first.
 */
#include "Core/Scenes/Sponsors/Videos/VideoButton.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

VideoButton::VideoButton() : imageView(std::make_shared<ui::ImageView>(ui::Image::named("play.icon"))) { setupImageView(); }

VideoButton::VideoButton(ui::FromNib nib, ui::Rect frame)
    : ui::Control(nib, frame), imageView(std::make_shared<ui::ImageView>(ui::Image::named("play.icon"))) {
    setupImageView();
}

VideoButton::~VideoButton() = default;

void VideoButton::setupImageView() {
    addSubview(imageView);
    imageView->translatesAutoresizingMaskIntoConstraints = false;
}

void VideoButton::activateImageConstraints() {
    // Made once the control is shared (not yet while it is being constructed).
    if (constraintsActive_) return;
    std::weak_ptr<ui::View> control = weak_from_this();
    // Expired means that no shared pointer owns the control yet; the flag stays false, so the next
    // layout pass tries again.
    if (control.expired()) return;
    constraintsActive_ = true;
    using A = ui::LayoutAttribute;
    using R = ui::LayoutRelation;
    // In a control 100 wide, the centre factor 1.1 puts the image's centre at 55 instead of 50,
    // and the factor 1.3 keeps its trailing edge at or before about 76.9.
    std::weak_ptr<ui::View> image = imageView;
    layout::activate({
        std::make_shared<ui::LayoutConstraint>(image, A::width, R::equal, image, A::height, 1, 0),
        std::make_shared<ui::LayoutConstraint>(image, A::centerY, R::equal, control, A::centerY, 1, 0),
        // The play triangle sits slightly right of centre.
        std::make_shared<ui::LayoutConstraint>(image, A::centerX, R::equal, control, A::centerX, 1.1, 0),
        std::make_shared<ui::LayoutConstraint>(control, A::trailing, R::greaterThanOrEqual, image, A::trailing, 1.3, 0),
    });
}

void VideoButton::awakeFromNib() {
    ui::Control::awakeFromNib();
    activateImageConstraints();
    if (!useCustomBackgroundColor) setBackgroundColor(ui::Color(0, 0, 0, 0.5));
}

void VideoButton::layoutSubviews() {
    ui::Control::layoutSubviews();
    activateImageConstraints();
    // Recomputed on every pass because the radius follows the height: 48 high gives 24.
    layer().cornerRadius = frame().height() / 2;
}

// Needs a control owned by a shared pointer; shared_from_this throws otherwise.
rx::Observable<rx::Void> VideoButton::taps() {
    return ui::reactive::controlEvent(std::static_pointer_cast<ui::Control>(shared_from_this()), ui::touchUpInside);
}

} // namespace drovo
