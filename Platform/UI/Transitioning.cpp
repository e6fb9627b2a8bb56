/*
 * Carries a transition from start to a single completion through a shared TransitionContext.
 * runTransition stores the completion, then hands the context to an interactor, an animator or a
 * timer; completeTransition ends it. The percent-driven interactor holds context and animator
 * until finish or cancel, and only then starts the animator.
 */
#include "Platform/UI/Transitioning.hpp"

#include <algorithm>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {

TransitionContext::TransitionContext(std::shared_ptr<ViewController> from, std::shared_ptr<ViewController> to,
                                     std::shared_ptr<View> container, bool animated)
    : from_(std::move(from)), to_(std::move(to)), container_(std::move(container)), animated_(animated) {}

void TransitionContext::updateInteractiveTransition(double percent) { percent_ = std::clamp(percent, 0.0, 1.0); }
void TransitionContext::finishInteractiveTransition() {
    cancelled_ = false;
    percent_ = 1;
}
// Only marks the context; the transition still has to be ended by completeTransition.
void TransitionContext::cancelInteractiveTransition() { cancelled_ = true; }

void TransitionContext::completeTransition(bool didComplete) {
    if (completed_) return;
    // Set before the callback runs, so a callback that completes again returns above.
    completed_ = true;
    // The callback may drop the last other owner of this context.
    auto keep = shared_from_this();
    // A cancel outweighs the argument: completeTransition(true) after it still reports false.
    if (auto f = std::move(onComplete_)) f(didComplete && !cancelled_);
}

void PercentDrivenInteractiveTransition::startInteractiveTransition(const TransitionContextPtr& context,
                                                                    std::shared_ptr<AnimatedTransitioning> animator) {
    context_ = context;
    animator_ = std::move(animator);
    percent_ = 0;
}

void PercentDrivenInteractiveTransition::update(double percent) {
    percent_ = std::clamp(percent, 0.0, 1.0);
    if (context_) context_->updateInteractiveTransition(percent_);
}

void PercentDrivenInteractiveTransition::finish() {
    if (!context_) return;
    context_->finishInteractiveTransition();
    end();
}

void PercentDrivenInteractiveTransition::cancel() {
    if (!context_) return;
    context_->cancelInteractiveTransition();
    end();
}

void PercentDrivenInteractiveTransition::end() {
    // Both members are emptied before outside code runs, so isRunning is already false and a
    // second finish or cancel does nothing.
    auto context = std::move(context_);
    auto animator = std::move(animator_);
    context_.reset();
    if (animator) animator->animateTransition(context);
    else context->completeTransition(!context->transitionWasCancelled());
}

namespace detail {

void runTransition(const TransitionContextPtr& context, std::shared_ptr<AnimatedTransitioning> animator,
                   std::shared_ptr<InteractiveTransitioning> interactor, double duration, std::function<void(bool)> done) {
    // The stored callback keeps the animator alive until the end and tells it before the caller.
    context->setCompletion([animator, done = std::move(done)](bool completed) {
        if (animator) animator->animationEnded(completed);
        done(completed);
    });
    if (interactor) {
        // An interactor goes first, even when the context is not animated.
        context->setInteractive(true);
        interactor->startInteractiveTransition(context, animator);
    } else if (animator) {
        animator->animateTransition(context);
    } else if (context->isAnimated() && View::areAnimationsEnabled()) {
        std::weak_ptr<TransitionContext> weak = context;
        // The queued block owns the context; without that it could be freed before the timer
        // fires, and done would not run.
        auto keep = context;
        dispatch::Queue::main()->asyncAfter(duration, [keep] { keep->completeTransition(true); });
    } else {
        context->completeTransition(true);
    }
}

} // namespace detail

} // namespace ui
