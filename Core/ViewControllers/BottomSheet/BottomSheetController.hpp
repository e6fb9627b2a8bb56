#pragma once
// Another controller's view as a sheet rising from the bottom over a dimmed
// screen, as tall as the content plus the 21-point dragger (and the bottom
// safe area when the content leaves it uncovered), following the content's
// height while open. A tap on the dimmed area, a drag down past 40 % or the
// content closes it. Its layout is the file "BottomSheetController" (for
// subclasses too); it presents itself over the full screen through its own
// transition manager.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/GestureRecognizer.hpp"

namespace ui {
class LayoutConstraint;
class ScrollView;
} // namespace ui

namespace drovo {

class BottomSheetControllerDelegate;
class BottomSheetControllerTransitionManager;

class CORE_EXPORT BottomSheetController : public BaseXIBController, public ui::GestureRecognizerDelegate {
public:
    static constexpr const char* logFile = "Core/ViewControllers/BottomSheet/BottomSheetController";

    explicit BottomSheetController(std::shared_ptr<ui::ViewController> injectedController);
    ~BottomSheetController() override;

    // Outlets of the layout.
    std::weak_ptr<ui::View> topView;
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<ui::View> topSheetView;
    // Its constant is the sheet's visible height: 0 hidden, containerHeight open.
    std::shared_ptr<ui::LayoutConstraint> bottomHeightConstraint() const;
    // Connecting it sets its constant to 0.
    void setBottomHeightConstraint(const std::shared_ptr<ui::LayoutConstraint>& constraint);
    std::shared_ptr<ui::PanGestureRecognizer> panGestureRecognizer;

    double draggerHeight = 21;
    std::shared_ptr<BottomSheetControllerTransitionManager> transitionObject;
    std::shared_ptr<ui::ViewController> injectedController;
    // A drag or the dismissal runs: height updates wait.
    bool isPanGestureOnGoing = false;
    bool isDismissing = false;
    double containerHeight = 0;
    bool viewAppeared = false;
    // The content, when it adopts the protocol (for a navigation stack, its first screen).
    std::weak_ptr<BottomSheetControllerDelegate> delegate;

    std::optional<std::string> screenName() const override { return "bottom_sheet"; }
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // The content's height plus the dragger (plus the bottom inset the content
    // leaves uncovered), logged, and applied at once once the sheet is open.
    virtual void updateContainerHeight();
    // The drag: progress = translation ÷ containerHeight, clamped.
    virtual void handlePan(ui::GestureRecognizer::State state, double translation);
    virtual void handlePanGestureRecognizer(ui::PanGestureRecognizer& pan);
    // The dimmed area's tap: closes the sheet, animated.
    void handleTapGesture();

    // The sheet's drag cooperates with the content's list.
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer& gesture, ui::GestureRecognizer& other) override;
    bool shouldRequireFailureOf(ui::GestureRecognizer& gesture, ui::GestureRecognizer& other) override;
    bool shouldBeRequiredToFailBy(ui::GestureRecognizer& gesture, ui::GestureRecognizer& other) override;

    // Places the sheet, the dimmed area and the content for the constant (no solver).
    void layoutSheet();

    // Its layout file, under "BottomSheetController".
    static void registerLayout();

protected:
    // A subclass states its own name (its layout stays "BottomSheetController").
    BottomSheetController(ClassName name, std::shared_ptr<ui::ViewController> injectedController);

private:
    std::shared_ptr<ui::ScrollView> innerScrollView() const;
    void relayout();
    std::weak_ptr<ui::LayoutConstraint> bottomHeightConstraint_;
};

} // namespace drovo
