/*
 * Runs both directions of the menu's transition, keeping hand-set frames and constraints in step.
 * Presenting adds the menu and a dimming view to the container, places them at the start offset
 * and animates that offset to zero. Dismissing works with alpha and a transform instead, and takes
 * both views out once the animation ends. The dimming view is remembered only weakly between the
 * two, so the object that presented must also dismiss for it to be found and removed.
 */
#include "Core/Shell/SideMenu/SideMenuControllerTransition.hpp"

#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {
ui::Color sideMenuDimming() { return {0, 0, 0, 0.7}; }

// The frames the constraints describe (there is no solver): the menu as wide
// and tall as the container, its centre `offset` from the container's; the
// dimmed area from the menu's trailing edge to the container's.
void placeSideMenu(ui::View& container, ui::View& menu, ui::View& dimming, double offset) {
    // In a container 390 wide, an offset of -390 puts the menu at -390 to 0 and the dimmed area at
    // 0 to 390; an offset of 0 gives the menu the full width and the dimmed area none. A menu past
    // the trailing edge yields width 0, not a negative one.
    const auto bounds = container.bounds();
    menu.setFrame({bounds.minX() + offset, bounds.minY(), bounds.width(), bounds.height()});
    const double menuEnd = bounds.minX() + offset + bounds.width();
    const double end = bounds.minX() + bounds.width();
    dimming.setFrame({menuEnd, bounds.minY(), end > menuEnd ? end - menuEnd : 0, bounds.height()});
}
} // namespace

void SideMenuControllerTransition::presentTransition(const ui::TransitionContextPtr& context) {
    auto to = context->toViewController();
    auto container = context->containerView();
    if (!to || !container) return context->completeTransition(false);
    auto menu = to->view();
    container->addSubview(menu);
    menu->translatesAutoresizingMaskIntoConstraints = false;
    menu->setBackgroundColor(ui::Color::clear());
    // One whole width of what it is shown over to the left.
    auto centre = layout::equal(menu->centerXAnchor(), container->centerXAnchor(), -container->bounds().width());
    layout::activate({
        centre,
        layout::scaled(menu->widthAnchor(), container->widthAnchor(), 1, 0),
        layout::edgesTo(*menu, *container, {}, layout::edges::top | layout::edges::bottom),
    });

    auto dimming = std::make_shared<ui::View>();
    dimming->setBackgroundColor(ui::Color::clear());
    dimming->translatesAutoresizingMaskIntoConstraints = false;
    container->addSubview(dimming);
    layout::activate({
        layout::after(*dimming, *menu),
        layout::edgesTo(*dimming, *container, {}, layout::edges::top | layout::edges::trailing | layout::edges::bottom),
    });
    dimmingView_ = dimming;

    // The start frames must be set while the constant is still minus one width; the animation
    // block reads the constant again, by then 0, for the end frames.
    placeSideMenu(*container, *menu, *dimming, centre->constant());
    container->layoutIfNeeded();
    centre->setConstant(0);
    ui::View::animate(
        context->isAnimated() ? animationDuration : 0,
        [container, menu, dimming, centre] {
            dimming->setBackgroundColor(sideMenuDimming());
            menu->setBackgroundColor(sideMenuDimming());
            placeSideMenu(*container, *menu, *dimming, centre->constant());
            container->layoutIfNeeded();
        },
        [context](bool finished) { context->completeTransition(finished); });
}

void SideMenuControllerTransition::dismissTransition(const ui::TransitionContextPtr& context) {
    auto from = context->fromViewController();
    auto container = context->containerView();
    if (!from || !container) return context->completeTransition(false);
    auto menu = from->view();
    menu->setBackgroundColor(ui::Color::clear());
    // The container takes over the darkness from the two cleared views, so the dark fades in place
    // while the menu slides.
    container->setBackgroundColor(sideMenuDimming());
    // A container 390 wide gives -260.
    const double shift = -container->bounds().width() * 2 / 3;
    // Null if this object presented nothing or the view is already gone; otherwise the completion
    // below keeps it alive until it is removed.
    auto dimming = dimmingView_.lock();
    if (dimming) dimming->setBackgroundColor(ui::Color::clear());
    // Dismissed without animation (the pan has already moved it away), it
    // leaves at the next turn.
    ui::View::animate(
        context->isAnimated() ? animationDuration : 0,
        [container, menu, shift] {
            menu->setAlpha(0);
            container->setBackgroundColor(ui::Color::clear());
            menu->setTransform(ui::AffineTransform::translation(shift, 0));
        },
        [context, menu, dimming](bool finished) {
            menu->removeFromSuperview();
            if (dimming) dimming->removeFromSuperview();
            context->completeTransition(finished);
        });
}

} // namespace drovo
