#pragma once
// The side menu's presentation animator: the menu slides in from the left
// edge, starting one screen width away, while the area beside it and the menu
// darken to black at 70 %; dismissed, it fades out while it slides two thirds
// of the screen width to the left, and its view leaves the container.
#include <memory>

#include "Core/ViewControllers/Base/BaseControllerTransition.hpp"

namespace ui {
class View;
}

namespace drovo {

class CORE_EXPORT SideMenuControllerTransition : public BaseControllerTransition {
public:
    static constexpr double sideMenuDuration = 0.4;

    explicit SideMenuControllerTransition(TransitionMode transitionMode = TransitionMode::present,
                                          double animationDuration = sideMenuDuration)
        : BaseControllerTransition(transitionMode, animationDuration) {}

    void presentTransition(const ui::TransitionContextPtr& context) override;
    void dismissTransition(const ui::TransitionContextPtr& context) override;

private:
    // The dimmed area beside the menu, which leaves with the menu (the
    // container here is the window, not a view of the transition's own).
    std::weak_ptr<ui::View> dimmingView_;
};

} // namespace drovo
