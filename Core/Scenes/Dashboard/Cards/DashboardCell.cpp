/*
 * Gives dashboard cards their shared behaviour: following the column's width, asking for a new
 * layout pass when the container's height differs, and running an animation. Masks are derived
 * once per card, in awakeFromNib if the widths already agree and otherwise in the first
 * layoutSubviews, in both cases before the content view is resized there. Reuse replaces the bag,
 * which ends the bindings made for the previous content.
 */
#include "Core/Scenes/Dashboard/Cards/DashboardCell.hpp"

#include <cmath>

#include "Core/Scenes/Dashboard/Cards/DashboardFlowLayout.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Layer.hpp"

namespace drovo {

void dashboardPartsFollowWidth(ui::View& holder) {
    const double width = holder.bounds().width();
    for (const auto& part : holder.subviews()) {
        // Parts placed by constraints, or already given a mask, keep what they have, and a holder
        // without width offers nothing to measure.
        if (part->translatesAutoresizingMaskIntoConstraints && part->autoresizingMask == ui::autoresizingNone && width > 0) {
            const auto f = part->frame();
            // In a 358-wide holder, a part from 250 to 342 has lead 250 and trail 16 and gets a
            // flexible left margin; one from 16 to 56 gets a flexible right margin; one 180 wide
            // passes the half mark of 179 and stretches.
            const double lead = f.minX(), trail = width - f.maxX();
            unsigned mask = ui::autoresizingNone;
            if ((lead <= 1 && trail <= 1) || f.width() >= width / 2) mask = ui::flexibleWidth;
            else if (std::abs(lead - trail) <= 2) mask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
            else if (lead > trail) mask = ui::flexibleLeftMargin;
            else mask = ui::flexibleRightMargin;
            const double top = f.minY(), bottom = holder.bounds().height() - f.maxY();
            if (top <= 1 && bottom <= 1) mask |= ui::flexibleHeight;
            else if (bottom < top) mask |= ui::flexibleTopMargin;
            part->autoresizingMask = mask;
        }
        // Goes down even into parts that were skipped, measuring children against their own
        // parent's width.
        dashboardPartsFollowWidth(*part);
    }
}

void DashboardCell::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    layer().cornerRadius = radius;
}

void DashboardCell::bindLayoutInvalidation(DashboardFlowLayout& layout) {
    auto container = containerView.lock();
    if (!container) return;
    // Read once at binding: with a card 300 high, a container of 340 asks for a pass and one of
    // 300 does not.
    const double ownHeight = bounds().height();
    auto invalidator = layout.layoutInvalidator();
    auto notify = [invalidator, ownHeight](ui::Rect rect) mutable {
        if (rect.height() != ownHeight) invalidator.accept({});
    };
    // Covers a container whose height already differs, since the observer registered below reports
    // later changes.
    notify(container->bounds());
    std::weak_ptr<ui::View> weak = container;
    const auto token = container->observeBounds(notify);
    // The weak reference keeps the bag from holding the container alive, and a container already
    // gone needs no removal.
    disposeBag_.insert(rx::Disposable::create([weak, token] {
        if (auto view = weak.lock()) view->removeObserver(token);
    }));
}

void DashboardCell::awakeFromNib() {
    BaseXIBCollectionCell::awakeFromNib();
    // Before the list gives the card its column's width: learned after it, a
    // part drawn across the card would keep the layout file's width.
    const double width = bounds().width();
    // Requires the content view to match the card's width; otherwise the flag stays unset and
    // layoutSubviews does the work.
    if (!followsWidth_ && width > 0 && contentView()->bounds().width() == width) {
        followsWidth_ = true;
        dashboardPartsFollowWidth(*contentView());
    }
}

void DashboardCell::layoutSubviews() {
    BaseXIBCollectionCell::layoutSubviews();
    // The layout file's frames are drawn at one width: before the first
    // resize they learn to follow the column's.
    if (!followsWidth_) {
        followsWidth_ = true;
        dashboardPartsFollowWidth(*contentView());
    }
    // Must come after the masks are set, as this resize is what they respond to.
    contentView()->setFrame(bounds());
}

void DashboardCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    disposeBag_ = rx::DisposeBag();
}

void AnimatableDashboardCell::playAnimation() {
    if (isSizeSampleCell) return;
    auto view = animationView.lock();
    if (!view || view->isAnimationPlaying()) return;
    view->play();
}

void AnimatableDashboardCell::setAnimation(const std::string& name, ui::ContentMode contentMode, ui::AnimationLoopMode loopMode) {
    // The name outlives reuse, so a card reused for the same animation keeps it loaded and
    // playAnimation only has to start it again.
    if (isSizeSampleCell || name == currentName_) return;
    currentName_ = name;
    auto view = animationView.lock();
    if (!view) return;
    view->contentMode = contentMode;
    view->loopMode = loopMode;
    view->setAnimationNamed(name);
}

void AnimatableDashboardCell::prepareForReuse() {
    DashboardCell::prepareForReuse();
    if (auto view = animationView.lock()) view->stop();
}

} // namespace drovo
