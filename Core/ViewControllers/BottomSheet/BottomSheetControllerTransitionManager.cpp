/*
 * Drives the sheet's opening, closing and dragging through two values: the constant of its bottom
 * height constraint and the alpha of its black backdrop. For a transition, one of the
 * animationControllerFor methods records the direction and returns this same object, and
 * animateTransition then branches on that record. A drag comes in through handlePanGesture
 * instead, which moves the sheet directly and, on release, springs it back or asks it to dismiss
 * itself. In the animated paths the constant is set first and the layout is forced inside the
 * animation block, so that the change of frame is what gets animated.
 */
#include "Core/ViewControllers/BottomSheet/BottomSheetControllerTransitionManager.hpp"
#include "Core/View/Layout.hpp"

#include <algorithm>

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

namespace {
ui::Color sheetBackdrop(double alpha) { return {0, 0, 0, alpha}; }

// Stores the constant without moving anything; the frames follow at the next layout. The
// controller holds the constraint weakly, so a missing one is skipped.
void setSheetHeight(BottomSheetController& sheet, double height) {
    if (auto constraint = sheet.bottomHeightConstraint()) constraint->setConstant(height);
}

// Marking the view first matters, because layoutIfNeeded does nothing when no layout is pending.
void layOutSheet(BottomSheetController& sheet) {
    auto& view = sheet.view();
    view->setNeedsLayout();
    view->layoutIfNeeded();
}
} // namespace

std::shared_ptr<ui::AnimatedTransitioning> BottomSheetControllerTransitionManager::animationControllerForPresented(
    ui::ViewController&, ui::ViewController&) {
    // Must be set here: animateTransition receives just the context and reads the direction from
    // this field.
    transitionMode = TransitionMode::present;
    return shared_from_this();
}

std::shared_ptr<ui::AnimatedTransitioning> BottomSheetControllerTransitionManager::animationControllerForDismissed(
    ui::ViewController&) {
    transitionMode = TransitionMode::dismiss;
    return shared_from_this();
}

double BottomSheetControllerTransitionManager::transitionDuration(const ui::TransitionContextPtr&) { return duration; }

void BottomSheetControllerTransitionManager::animateTransition(const ui::TransitionContextPtr& context) {
    if (transitionMode == TransitionMode::dismiss) animateDismissal(context);
    else animatePresentation(context);
}

void BottomSheetControllerTransitionManager::animatePresentation(const ui::TransitionContextPtr& context) {
    auto sheet = std::dynamic_pointer_cast<BottomSheetController>(context->toViewController());
    // Every early exit still completes the context, otherwise the transition would stay pending.
    if (!sheet) return context->completeTransition(true);
    auto view = sheet->view();
    view->layoutIfNeeded();
    if (auto container = context->containerView()) layout::fill(view, *container);
    // Starts transparent, so the backdrop has something to fade from.
    view->setBackgroundColor(ui::Color::clear());
    layOutSheet(*sheet); // in the window: its safe area is known now
    std::weak_ptr<BottomSheetController> weakSheet = sheet;
    dispatch::Queue::main()->asyncAfter(presentationDelay, [weakSheet, context] {
        // The wait does not keep the sheet alive. If it is gone by now, the transition is reported
        // as not completed.
        auto sheet = weakSheet.lock();
        if (!sheet) return context->completeTransition(false);
        sheet->isDismissing = false;
        // The height is read after the delay, so a value that changed in the meantime is the one
        // used.
        setSheetHeight(*sheet, sheet->containerHeight);
        ui::View::animate(
            duration,
            [sheet] {
                layOutSheet(*sheet);
                sheet->view()->setBackgroundColor(sheetBackdrop(0.5));
            },
            [context](bool finished) { context->completeTransition(finished); });
    });
}

void BottomSheetControllerTransitionManager::animateDismissal(const ui::TransitionContextPtr& context) {
    auto sheet = std::dynamic_pointer_cast<BottomSheetController>(context->fromViewController());
    if (!sheet) return context->completeTransition(true);
    // Set before the height drops to 0, as content height updates have to wait while this flag is
    // on.
    sheet->isDismissing = true;
    setSheetHeight(*sheet, 0);
    std::weak_ptr<ui::View> weakView = sheet->view();
    ui::View::animate(
        duration,
        [sheet] {
            layOutSheet(*sheet);
            sheet->view()->setBackgroundColor(ui::Color::clear());
        },
        [context, weakView](bool finished) {
            context->completeTransition(finished);
            if (auto view = weakView.lock()) view->removeFromSuperview();
        });
}

void BottomSheetControllerTransitionManager::handlePanGesture(const std::shared_ptr<BottomSheetController>& sheet,
                                                              ui::GestureRecognizer::State state, double progress) {
    // Kept so that the update, cancel and finish steps, which take no sheet, can reach it.
    controller = sheet;
    switch (state) {
    case ui::GestureRecognizer::State::changed:
        // Strictly greater: with a height of 500, a drag of 200 gives 0.4 and springs back, while
        // 210 gives 0.42 and closes. The release uses the answer from the last change.
        shouldCompleteTransition = progress > closingProgress;
        updateInteractiveTransition(progress);
        break;
    case ui::GestureRecognizer::State::ended:
        if (shouldCompleteTransition) finishInteractiveTransition();
        else cancelInteractiveTransition();
        break;
    // A cancelled gesture springs back however far the sheet was dragged.
    case ui::GestureRecognizer::State::cancelled: cancelInteractiveTransition(); break;
    case ui::GestureRecognizer::State::possible:
    case ui::GestureRecognizer::State::began:
    case ui::GestureRecognizer::State::failed: break;
    }
}

void BottomSheetControllerTransitionManager::updateInteractiveTransition(double progress) {
    // Dragging up gives a negative progress, held at 0, so the sheet never rises above its full
    // height. With a height of 400 and p = 0.25 the sheet is 300 high and the alpha is 0.375.
    const double p = std::clamp(progress, 0.0, 1.0);
    update(p);
    auto sheet = controller.lock();
    if (!sheet) return;
    sheet->isDismissing = false;
    setSheetHeight(*sheet, sheet->containerHeight - p * sheet->containerHeight);
    sheet->view()->setBackgroundColor(sheetBackdrop(0.5 - 0.5 * p));
    layOutSheet(*sheet);
}

void BottomSheetControllerTransitionManager::cancelInteractiveTransition() {
    cancel();
    auto sheet = controller.lock();
    if (!sheet) return;
    sheet->isDismissing = false;
    setSheetHeight(*sheet, sheet->containerHeight);
    ui::View::animate(springBackDuration, [sheet] {
        layOutSheet(*sheet);
        sheet->view()->setBackgroundColor(sheetBackdrop(0.5));
    });
}

void BottomSheetControllerTransitionManager::finishInteractiveTransition() {
    finish();
    // The constant stays where the finger left it, so the dismissal animates from there: released
    // at half of 400, it goes from 200 to 0.
    if (auto sheet = controller.lock()) sheet->dismiss(true);
}

} // namespace drovo
