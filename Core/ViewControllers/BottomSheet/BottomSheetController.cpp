/*
 * Presents another controller's view in a sheet that rises from the bottom edge and follows that
 * view's height. The constant of the height constraint is the state the parts share:
 * updateContainerHeight computes it from the content, and layoutSheet turns it into frames
 * whenever the root view is laid out. Changes to the content's bounds or to the safe area trigger
 * the computation; a drag is turned into a progress from 0 to 1 and passed to the transition
 * object. Until the sheet has appeared, the computed height is stored without being applied.
 */
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"

#include <algorithm>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetControllerDelegate.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetControllerTransitionManager.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace drovo {

namespace {
// The sheet's root: it places the sheet for the height constraint at every layout pass.
class BottomSheetRootView : public ui::View {
public:
    using ui::View::View;
    // The base pass runs first, so the frames set by layoutSheet are the ones that remain. Under
    // an owner of another type the cast gives null and nothing more happens.
    void layoutSubviews() override {
        ui::View::layoutSubviews();
        if (auto sheet = std::dynamic_pointer_cast<BottomSheetController>(owningViewController())) sheet->layoutSheet();
    }
};

constexpr const char* bottomSheetLayoutName = "BottomSheetController";
} // namespace

BottomSheetController::BottomSheetController(std::shared_ptr<ui::ViewController> injected)
    : BottomSheetController(ClassName("BottomSheetController"), std::move(injected)) {}

// Subclasses pass their own name and share the one layout. The injected controller must not be
// null, since viewDidLoad uses it unchecked.
BottomSheetController::BottomSheetController(ClassName name, std::shared_ptr<ui::ViewController> injected)
    : BaseXIBController(name, bottomSheetLayoutName),
      transitionObject(std::make_shared<BottomSheetControllerTransitionManager>()),
      injectedController(std::move(injected)) {
    // Reads the member, because the parameter is empty after the move. The delegate stays empty
    // when the content does not implement the interface.
    delegate = std::dynamic_pointer_cast<BottomSheetControllerDelegate>(injectedController);
    // Content wrapped in its own navigation stack speaks through its first screen.
    if (auto stack = std::dynamic_pointer_cast<ui::NavigationController>(injectedController);
        stack && delegate.expired() && !stack->viewControllers().empty())
        delegate = std::dynamic_pointer_cast<BottomSheetControllerDelegate>(stack->viewControllers().front());
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    transitioningDelegate = transitionObject;
}

BottomSheetController::~BottomSheetController() = default;

std::shared_ptr<ui::LayoutConstraint> BottomSheetController::bottomHeightConstraint() const {
    return bottomHeightConstraint_.lock();
}

// Resets the constant to 0, so a sheet starts closed whatever the constraint held before. Null
// just clears the reference.
void BottomSheetController::setBottomHeightConstraint(const std::shared_ptr<ui::LayoutConstraint>& constraint) {
    bottomHeightConstraint_ = constraint;
    if (constraint) constraint->setConstant(0);
}

// Null without a delegate, or when the delegate has no list; the callers then treat the sheet as
// having nothing to scroll.
std::shared_ptr<ui::ScrollView> BottomSheetController::innerScrollView() const {
    auto content = delegate.lock();
    return content ? content->innerScrollView() : nullptr;
}

void BottomSheetController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto dimmed = topView.lock()) {
        // The dimmed area closes the sheet when tapped, so assistive technology gets it as one
        // element with a label saying so.
        dimmed->isAccessibilityElement = true;
        dimmed->accessibilityLabel = localizedString("bottom_sheet.close");
    }
    if (auto strip = topSheetView.lock()) {
        auto content = delegate.lock();
        strip->setBackgroundColor(content ? content->topSheetColor() : ui::Color::white());
    }
    auto injectedView = injectedController->view();
    // Lays the content out first, so its bounds already hold the height that the container takes
    // below.
    injectedView->layoutIfNeeded();
    // The child is added before its view enters the container, and is told of its new parent after
    // that, as view controller containment expects.
    addChild(injectedController);
    if (auto container = containerView.lock()) {
        // The content keeps its own height: the sheet follows it.
        ui::Rect frame = container->frame();
        container->setFrame({frame.origin, {frame.width(), injectedView->bounds().height()}});
        layout::fill(injectedView, *container);
    }
    injectedController->didMoveToParent(this);

    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The value passed in is ignored and the heights are read again, so one callback serves both
    // streams. It is weak because the subscriptions live in this controller's own bag.
    auto update = [weak](const auto&) {
        if (auto self = std::static_pointer_cast<BottomSheetController>(weak.lock())) self->updateContainerHeight();
    };
    ui::reactive::bounds(injectedView).distinctUntilChanged().subscribe(update).disposed(disposeBag);
    ui::reactive::safeAreaInsets(view()).distinctUntilChanged().subscribe(update).disposed(disposeBag);
}

void BottomSheetController::viewDidAppear(bool animated) {
    BaseXIBController::viewDidAppear(animated);
    // Without bouncing the list cannot be pulled past its top, which would compete with dragging
    // the sheet down.
    if (auto list = innerScrollView()) list->bounces = false;
    viewAppeared = true;
}

// Content height plus the dragger, plus the safe area's bottom inset if the content has none of
// its own. With content of 300 and an inset of 34 the result is 334 + draggerHeight; if the
// content already reports a bottom inset, the 34 is left out so that it does not count twice.
void BottomSheetController::updateContainerHeight() {
    // During a drag or a dismissal the height belongs to the gesture or the transition; a new
    // constant would make the sheet jump.
    if (isPanGestureOnGoing || isDismissing) return;
    auto injectedView = injectedController->view();
    const double contentHeight = injectedView->bounds().height();
    containerHeight = contentHeight + draggerHeight;
    if (injectedView->safeAreaInsets().bottom == 0) containerHeight += view()->safeAreaInsets().bottom;
    Logger::log("Current Container Height: " + doubleText(containerHeight) + " || View: " + doubleText(contentHeight), logFile);
    if (!viewAppeared) return; // the presentation brings the height from 0
    if (auto constraint = bottomHeightConstraint()) constraint->setConstant(containerHeight);
    relayout();
}

// layoutIfNeeded acts on pending layout, so the root is marked first; this pass then reaches
// layoutSheet at once.
void BottomSheetController::relayout() {
    auto& root = view();
    root->setNeedsLayout();
    root->layoutIfNeeded();
}

void BottomSheetController::handlePanGestureRecognizer(ui::PanGestureRecognizer& pan) {
    handlePan(pan.state(), pan.translation().y);
    // Updated after handlePan, so while the final state of a drag is being handled the flag is
    // still true and updateContainerHeight returns early.
    isPanGestureOnGoing =
        pan.state() == ui::GestureRecognizer::State::began || pan.state() == ui::GestureRecognizer::State::changed;
}

void BottomSheetController::handlePan(ui::GestureRecognizer::State state, double translation) {
    auto self = std::static_pointer_cast<BottomSheetController>(shared_from_this());
    // Dragging down 150 on a height of 300 gives 0.5; an upward drag gives 0 and one beyond the
    // height gives 1. A height of 0 gives 0 instead of a division by zero.
    const double progress = containerHeight > 0 ? std::clamp(translation / containerHeight, 0.0, 1.0) : 0.0;
    transitionObject->handlePanGesture(self, state, progress);
}

void BottomSheetController::handleTapGesture() { dismiss(true); }

// The sheet's pan runs together with recognizers attached to the inner list, and with no others.
bool BottomSheetController::shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer& other) {
    auto list = innerScrollView();
    return list && other.view() == list;
}

bool BottomSheetController::shouldBeRequiredToFailBy(ui::GestureRecognizer& gesture, ui::GestureRecognizer& other) {
    auto list = innerScrollView();
    // The list's recognizers need not wait for the sheet's pan to fail.
    if (list && other.view() == list) return false;
    return gesture.shouldRequireFailureOf(other);
}

bool BottomSheetController::shouldRequireFailureOf(ui::GestureRecognizer& gesture, ui::GestureRecognizer& other) {
    auto list = innerScrollView();
    // A list scrolled down, say by 40, scrolls first and the sheet's pan waits; at offset 0 the
    // pan need not wait and can drag the sheet.
    if (list && other.view() == list) return list->contentOffset().y > 0;
    return gesture.shouldRequireFailureOf(other);
}

// Sets the frames from the bounds and the constraint's constant. With bounds of 390 by 844 and a
// constant of 355, the dimmed area is 489 tall and the sheet starts at 489. A missing constraint
// or a negative constant counts as 0.
void BottomSheetController::layoutSheet() {
    auto root = viewIfLoaded();
    if (!root) return;
    const ui::Rect bounds = root->bounds();
    auto constraint = bottomHeightConstraint();
    const double height = std::max(0.0, constraint ? constraint->constant() : 0.0);
    if (auto dimmed = topView.lock()) dimmed->setFrame({0, 0, bounds.width(), bounds.height() - height});
    if (auto strip = topSheetView.lock()) {
        // The sheet has no outlet of its own and is reached as the strip's parent.
        if (auto sheet = strip->superview()) sheet->setFrame({0, bounds.height() - height, bounds.width(), height});
        strip->setFrame({0, 0, bounds.width(), draggerHeight});
    }
    if (auto container = containerView.lock()) {
        // The container keeps the content's full height even when the sheet is shorter, so a
        // partly open sheet cuts the content off instead of squeezing it. viewIfLoaded avoids
        // loading the content's view from a layout pass.
        double contentHeight = injectedController->viewIfLoaded() ? injectedController->viewIfLoaded()->bounds().height() : 0;
        container->setFrame({0, draggerHeight, bounds.width(), contentHeight});
        // Adjusts the width and keeps the height, which the sheet is derived from. It acts only on
        // a different width, so an ordinary pass does not change the bounds that viewDidLoad
        // watches.
        if (auto content = injectedController->viewIfLoaded(); content && content->superview() == container)
            if (content->bounds().width() != bounds.width()) content->setFrame({0, 0, bounds.width(), contentHeight});
    }
}

void BottomSheetController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<BottomSheetController>(
        bottomSheetLayoutName, [](BottomSheetController& owner) {
            // The owner must already be held by a shared pointer. The recognizers capture the weak
            // one, since the view they belong to is owned by the controller.
            auto self = std::static_pointer_cast<BottomSheetController>(owner.shared_from_this());
            std::weak_ptr<BottomSheetController> weak = self;
            // layoutSheet places the parts from the screen's bounds.
            auto root = std::make_shared<BottomSheetRootView>(ui::fromNib);
            auto dimmed = std::make_shared<ui::View>(ui::fromNib);
            dimmed->accessibilityIdentifier = "BottomSheetController.topView";
            dimmed->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                if (auto sheet = weak.lock()) sheet->handleTapGesture();
            }));
            auto sheet = std::make_shared<ui::View>(ui::fromNib);
            sheet->accessibilityIdentifier = "BottomSheetController.sheet";
            sheet->setBackgroundColor(ui::Color::white());
            sheet->layer().cornerRadius = 16;
            // Clips the strip and the container to the rounded corners, and hides content taller
            // than the sheet's current height.
            sheet->setClipsToBounds(true);
            auto strip = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 0, 21});
            strip->accessibilityIdentifier = "BottomSheetController.dragger";
            auto handle = std::make_shared<ui::View>(ui::fromNib);
            handle->setBackgroundColor(ui::Color(0.8, 0.8, 0.8));
            // Half of the handle's height of 5, which makes its ends round.
            handle->layer().cornerRadius = 2.5;
            strip->addSubview(handle);
            handle->translatesAutoresizingMaskIntoConstraints = false;
            layout::activate({
                layout::edgesTo(*handle, *strip, {8, 0, 0, 0}, layout::edges::top | layout::edges::centerX),
                layout::sizeOf(*handle, 40, 5),
            });
            auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 21, 0, 0});
            container->accessibilityIdentifier = "BottomSheetController.container";
            sheet->addSubview(strip);
            sheet->addSubview(container);
            root->addSubview(dimmed);
            // The sheet is a sibling of the dimmed area, not its child, so taps on the sheet do
            // not reach the closing recognizer.
            root->addSubview(sheet);

            auto height = layout::heightOf(*sheet, 0);
            layout::activate({height});
            auto pan = std::make_shared<ui::PanGestureRecognizer>([weak](ui::GestureRecognizer& g) {
                if (auto sheet = weak.lock()) sheet->handlePanGestureRecognizer(static_cast<ui::PanGestureRecognizer&>(g));
            });
            // Makes the sheet controller answer the questions about simultaneous and competing
            // recognizers.
            pan->delegate = std::static_pointer_cast<ui::GestureRecognizerDelegate>(self);
            sheet->addGestureRecognizer(pan);

            owner.topView = dimmed;
            owner.containerView = container;
            owner.topSheetView = strip;
            // Goes through the setter, which also puts the constant at 0.
            owner.setBottomHeightConstraint(height);
            owner.panGestureRecognizer = pan;
            return root;
        });
}

} // namespace drovo
