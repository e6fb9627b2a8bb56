#pragma once
// What a popover presentation adds to a presented controller: the size it
// asks for and the delegate that decides how it adapts. On a phone a popover
// becomes a screen over the presenter (over full screen) unless the delegate
// answers `none`, which keeps it a popover. A popover is placed under what it
// points at (its bar button item, else its source rectangle, the source
// view's bounds when none is set), above it when there is no room below, over
// its middle when there is room on neither side, inside the window; a tap
// outside it, on the window's backdrop, dismisses it (animated).
// Kept beside the controller rather than in it, so that the header every
// screen includes stays as it is.
#include <memory>

#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/TraitCollection.hpp"
#include "Platform/UI/ViewController.hpp"
#include "UIExport.hpp"

namespace ui {

class UI_EXPORT PopoverPresentationControllerDelegate {
public:
    virtual ~PopoverPresentationControllerDelegate() = default;
    // The style a popover takes in these traits; the default adapts as the platform does.
    virtual ModalPresentationStyle adaptivePresentationStyle(const ViewController& presented, const TraitCollection& traits);
};

// The size the presented controller asks for (none set: 320 by 320 points).
UI_EXPORT void setPreferredContentSize(const ViewController& controller, Size size);
UI_EXPORT Size preferredContentSize(const ViewController& controller);
UI_EXPORT void setPopoverDelegate(const ViewController& controller,
                                  std::weak_ptr<PopoverPresentationControllerDelegate> delegate);
UI_EXPORT std::shared_ptr<PopoverPresentationControllerDelegate> popoverDelegate(const ViewController& controller);
// The style a presentation of the controller takes in these traits.
UI_EXPORT ModalPresentationStyle adaptedPresentationStyle(const ViewController& controller, const TraitCollection& traits);
// The popover's frame in window coordinates for a window of these bounds.
UI_EXPORT Rect popoverFrame(ViewController& controller, Rect windowBounds);

namespace detail {
// Used by the presentation: the backdrop whose tap dismisses the popover.
UI_EXPORT void attachPopoverBackdrop(const std::shared_ptr<ViewController>& presented, const std::shared_ptr<View>& window);
UI_EXPORT void detachPopoverBackdrop(const ViewController& presented);
} // namespace detail

} // namespace ui
