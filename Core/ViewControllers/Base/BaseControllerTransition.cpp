/*
 * Answers the platform from the public mode and duration as they stand at each call, so changing
 * either affects the next transition.
 */
#include "Core/ViewControllers/Base/BaseControllerTransition.hpp"

namespace drovo {

double BaseControllerTransition::transitionDuration(const ui::TransitionContextPtr&) { return animationDuration; }

void BaseControllerTransition::animateTransition(const ui::TransitionContextPtr& context) {
    if (transitionMode == TransitionMode::dismiss) dismissTransition(context);
    else presentTransition(context);
}

} // namespace drovo
