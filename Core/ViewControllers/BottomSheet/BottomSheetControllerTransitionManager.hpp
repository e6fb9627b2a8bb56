#pragma once
// The bottom sheet's transitioning delegate, animator and drag driver. The
// sheet rises 0.05 s after the presentation starts, in 0.3 s, over a backdrop
// that darkens to black at 50 %; it leaves in 0.3 s. A drag moves the sheet
// directly (no interaction controller is offered): released past 40 % of its
// height it closes with an ordinary animated dismissal, otherwise it springs
// back in 0.1 s. It serves bottom sheets only; any other controller's
// transition completes at once.
#include <memory>

#include "Core/ViewControllers/Base/TransitionMode.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Transitioning.hpp"

namespace drovo {

class BottomSheetController;

class CORE_EXPORT BottomSheetControllerTransitionManager
    : public ui::PercentDrivenInteractiveTransition,
      public ui::ViewControllerTransitioningDelegate,
      public ui::AnimatedTransitioning,
      public std::enable_shared_from_this<BottomSheetControllerTransitionManager> {
public:
    using TransitionMode = drovo::TransitionMode;

    static constexpr double duration = 0.3;
    static constexpr double presentationDelay = 0.05;
    static constexpr double springBackDuration = 0.1;
    // A drag released beyond this share of the height closes the sheet.
    static constexpr double closingProgress = 0.4;

    TransitionMode transitionMode = TransitionMode::present;
    bool shouldCompleteTransition = false;
    std::weak_ptr<BottomSheetController> controller;

    std::shared_ptr<ui::AnimatedTransitioning> animationControllerForPresented(ui::ViewController& presented,
                                                                               ui::ViewController& presenting) override;
    std::shared_ptr<ui::AnimatedTransitioning> animationControllerForDismissed(ui::ViewController& dismissed) override;
    double transitionDuration(const ui::TransitionContextPtr& context) override;
    void animateTransition(const ui::TransitionContextPtr& context) override;

    // The sheet, the drag's state and its progress (clamped to 0 … 1).
    void handlePanGesture(const std::shared_ptr<BottomSheetController>& sheet, ui::GestureRecognizer::State state,
                          double progress);
    // The sheet follows: height = (1 − p) × full, backdrop alpha 0.5 × (1 − p).
    virtual void updateInteractiveTransition(double progress);
    // Dismisses the sheet, animated.
    virtual void finishInteractiveTransition();
    // Back to the full height and alpha 0.5 in 0.1 s.
    virtual void cancelInteractiveTransition();

private:
    void animatePresentation(const ui::TransitionContextPtr& context);
    void animateDismissal(const ui::TransitionContextPtr& context);
};

} // namespace drovo
