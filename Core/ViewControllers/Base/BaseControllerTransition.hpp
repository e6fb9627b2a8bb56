#pragma once
// The base of the custom presentation animators: the mode and the duration
// chosen by the owner, the duration answered to the platform, and the present
// or dismiss animation run by mode. Both animations do nothing here: a
// subclass supplies them and completes the transition itself.
#include "Core/ViewControllers/Base/TransitionMode.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Transitioning.hpp"

namespace drovo {

class CORE_EXPORT BaseControllerTransition : public ui::AnimatedTransitioning {
public:
    BaseControllerTransition(TransitionMode transitionMode, double animationDuration)
        : transitionMode(transitionMode), animationDuration(animationDuration) {}

    TransitionMode transitionMode;
    double animationDuration;

    double transitionDuration(const ui::TransitionContextPtr& context) override;
    // The dismiss animation in mode dismiss, the present one otherwise.
    void animateTransition(const ui::TransitionContextPtr& context) override;

    virtual void presentTransition(const ui::TransitionContextPtr& context) { (void)context; }
    virtual void dismissTransition(const ui::TransitionContextPtr& context) { (void)context; }
};

} // namespace drovo
