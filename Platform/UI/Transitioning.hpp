#pragma once
// Custom and interactive transitions. A transition context hands the animator
// the two controllers and the container; the transition ends when
// completeTransition is called. Interactive transitions are driven by a
// percent-driven interactor: update, then finish or cancel; the animator runs
// when the person lets go (finish or cancel) and must complete with
// !transitionWasCancelled().
#include <functional>
#include <memory>

#include "UIExport.hpp"

namespace ui {

class View;
class ViewController;

class UI_EXPORT TransitionContext : public std::enable_shared_from_this<TransitionContext> {
public:
    TransitionContext(std::shared_ptr<ViewController> from, std::shared_ptr<ViewController> to, std::shared_ptr<View> container,
                      bool animated);

    const std::shared_ptr<ViewController>& fromViewController() const { return from_; }
    const std::shared_ptr<ViewController>& toViewController() const { return to_; }
    const std::shared_ptr<View>& containerView() const { return container_; }
    bool isAnimated() const { return animated_; }
    bool isInteractive() const { return interactive_; }
    bool transitionWasCancelled() const { return cancelled_; }
    bool isCompleted() const { return completed_; }
    double percentComplete() const { return percent_; }

    void updateInteractiveTransition(double percent);
    void finishInteractiveTransition();
    void cancelInteractiveTransition();
    // Ends the transition once; later calls are ignored.
    void completeTransition(bool didComplete);

    // Internal: set by the controller that runs the transition.
    void setInteractive(bool i) { interactive_ = i; }
    void setCompletion(std::function<void(bool)> f) { onComplete_ = std::move(f); }

private:
    std::shared_ptr<ViewController> from_, to_;
    std::shared_ptr<View> container_;
    bool animated_, interactive_ = false, cancelled_ = false, completed_ = false;
    double percent_ = 0;
    std::function<void(bool)> onComplete_;
};

using TransitionContextPtr = std::shared_ptr<TransitionContext>;

class UI_EXPORT AnimatedTransitioning {
public:
    virtual ~AnimatedTransitioning() = default;
    virtual double transitionDuration(const TransitionContextPtr& context) = 0;
    virtual void animateTransition(const TransitionContextPtr& context) = 0;
    virtual void animationEnded(bool completed) { (void)completed; }
};

class UI_EXPORT InteractiveTransitioning {
public:
    virtual ~InteractiveTransitioning() = default;
    virtual void startInteractiveTransition(const TransitionContextPtr& context,
                                            std::shared_ptr<AnimatedTransitioning> animator) = 0;
};

class UI_EXPORT PercentDrivenInteractiveTransition : public InteractiveTransitioning {
public:
    void startInteractiveTransition(const TransitionContextPtr& context,
                                    std::shared_ptr<AnimatedTransitioning> animator) override;
    void update(double percent);
    void finish();
    void cancel();
    double percentComplete() const { return percent_; }
    bool isRunning() const { return context_ != nullptr; }

private:
    void end();
    TransitionContextPtr context_;
    std::shared_ptr<AnimatedTransitioning> animator_;
    double percent_ = 0;
};

class UI_EXPORT ViewControllerTransitioningDelegate {
public:
    virtual ~ViewControllerTransitioningDelegate() = default;
    virtual std::shared_ptr<AnimatedTransitioning> animationControllerForPresented(ViewController& presented,
                                                                                   ViewController& presenting) {
        (void)presented;
        (void)presenting;
        return nullptr;
    }
    virtual std::shared_ptr<AnimatedTransitioning> animationControllerForDismissed(ViewController& dismissed) {
        (void)dismissed;
        return nullptr;
    }
    virtual std::shared_ptr<InteractiveTransitioning> interactionControllerForPresentation(
        const std::shared_ptr<AnimatedTransitioning>&) {
        return nullptr;
    }
    virtual std::shared_ptr<InteractiveTransitioning> interactionControllerForDismissal(
        const std::shared_ptr<AnimatedTransitioning>&) {
        return nullptr;
    }
};

namespace detail {
// Runs a transition: interactively, through a custom animator, or by the
// default animation (completing after `duration` on the dispatcher clock; at
// once when not animated). `done(completed)` runs once at the end.
UI_EXPORT void runTransition(const TransitionContextPtr& context, std::shared_ptr<AnimatedTransitioning> animator,
                             std::shared_ptr<InteractiveTransitioning> interactor, double duration,
                             std::function<void(bool)> done);
} // namespace detail

} // namespace ui
