/*
 * One shared state remembers, weakly, the panel on screen and the responder it serves. A responder
 * that begins either refills the panel already in its window or gets a new one that slides in; one
 * that ends makes it slide out, unless a handover is open, which then decides when it closes.
 * Every show and hide raises a generation number, and the animations' completions compare it to
 * learn whether they are still current. The state has no lock, so calls must stay on one thread.
 */
#include "Platform/UI/InputViews.hpp"

#include <algorithm>

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

namespace {

// The panel: the accessory over the input view, over the home indicator's
// room in the input view's colour.
class InputViewsPanel : public View {
public:
    using View::View;
    std::string className() const override { return "InputViewsPanel"; }
    ViewPtr input, accessory;

    double accessoryHeight() const {
        if (!accessory) return 0;
        const double h = accessory->frame().height();
        // A view without a height gets the default. The panel's frame and its layout both ask
        // here, so they agree on where the input view starts.
        return h > 0 ? h : InputViews::defaultAccessoryHeight;
    }
    double inputHeight() const {
        if (!input) return 0;
        const double h = input->frame().height();
        return h > 0 ? h : InputViews::defaultInputHeight;
    }

    void layoutSubviews() override {
        const Rect b = bounds();
        const double top = accessoryHeight();
        if (accessory) accessory->setFrame({b.minX(), b.minY(), b.width(), top});
        if (input) input->setFrame({b.minX(), b.minY() + top, b.width(), inputHeight()});
    }
};

struct InputViewsState {
    // Weak, so the state does not keep a panel alive: its superview does, and during a slide-out
    // the completion does.
    std::weak_ptr<InputViewsPanel> panel;
    std::weak_ptr<View> responder;
    // Counts the panel's comings and goings: a slide-out that finished after
    // another slide-in leaves the new panel alone.
    unsigned generation = 0;
    // True while the outermost Handover lives; a responder that ends then only gives up its claim
    // and leaves the panel standing.
    bool handingOver = false;
};

InputViewsState& inputViewsState() {
    static InputViewsState state;
    return state;
}

void inputViewsPost(const char* name, Rect frame) {
    fnd::NotificationCenter::defaultCenter().post(name,
                                                  {{Notifications::keyboardFrameEndX, frame.minX()},
                                                   {Notifications::keyboardFrameEndY, frame.minY()},
                                                   {Notifications::keyboardFrameEndWidth, frame.width()},
                                                   {Notifications::keyboardFrameEndHeight, frame.height()},
                                                   {Notifications::keyboardAnimationDuration, InputViews::animationDuration}});
}

// Where the panel stands in the window: along its bottom edge.
Rect inputViewsFrame(const Window& window, const InputViewsPanel& panel) {
    const Rect b = window.bounds();
    // With a 44 accessory, a 216 input view and a bottom inset of 34 the height is 294, so in a
    // window 844 high the panel starts at 550.
    const double height = panel.accessoryHeight() + panel.inputHeight() + window.safeAreaInsets().bottom;
    return {b.minX(), b.maxY() - height, b.width(), height};
}

void inputViewsHide(bool animated) {
    auto& state = inputViewsState();
    auto panel = state.panel.lock();
    // The state is emptied before the notification goes out, so an observer that asks for the
    // shown panel already gets none, though it is still sliding.
    state.panel.reset();
    state.responder.reset();
    if (!panel) return;
    const unsigned generation = ++state.generation;
    const Rect shown = panel->frame();
    // The same size moved down by its own height: a panel at 550, 294 high, ends at 844, just
    // below the window's edge.
    const Rect gone{shown.minX(), shown.maxY(), shown.width(), shown.height()};
    inputViewsPost(Notifications::keyboardWillHide, gone);
    auto finish = [panel, generation](bool) {
        panel->removeFromSuperview();
        // The views go back to their owners; a new panel may hold them already.
        for (auto* view : {&panel->input, &panel->accessory})
            if (*view && (*view)->superview().get() == panel.get()) (*view)->removeFromSuperview();
        // When a newer panel is up, did-hide is withheld, or observers would hear it after that
        // panel's will-show.
        if (generation == inputViewsState().generation || !inputViewsState().panel.lock())
            inputViewsPost(Notifications::keyboardDidHide, panel->frame());
    };
    if (!animated) {
        panel->setFrame(gone);
        finish(true);
        return;
    }
    View::animate(
        InputViews::animationDuration, 0, animationCurveEaseOut | animationAllowUserInteraction, [&] { panel->setFrame(gone); },
        finish);
}

} // namespace

void InputViews::responderBegan(View& responder, const ViewPtr& inputView, const ViewPtr& accessoryView) {
    auto& state = inputViewsState();
    auto window = responder.window();
    if (!inputView || !window) {
        // The typing keyboard takes the place: a picker shown for another goes.
        if (state.panel.lock()) inputViewsHide(true);
        return;
    }
    auto panel = state.panel.lock();
    // A panel can be reused only within its own window; one standing in another window is removed
    // at once and a new one made.
    const bool wasShown = panel && panel->window() == window;
    if (panel && !wasShown) inputViewsHide(false);
    if (!wasShown) {
        panel = std::make_shared<InputViewsPanel>();
        panel->accessibilityIdentifier = "InputViews";
    }
    // This must run before the fields are overwritten, while the old views are still known. A view
    // that serves again, even in the other role, stays, and one that has moved to another parent
    // is not touched.
    for (auto* old : {&panel->input, &panel->accessory})
        if (*old && (*old)->superview().get() == panel.get() && *old != inputView && *old != accessoryView)
            (*old)->removeFromSuperview();
    panel->input = inputView;
    panel->accessory = accessoryView;
    if (inputView->superview().get() != panel.get()) panel->addSubview(inputView);
    if (accessoryView && accessoryView->superview().get() != panel.get()) panel->addSubview(accessoryView);
    if (!panel->backgroundColor()) panel->setBackgroundColor(inputView->backgroundColor().value_or(Color::white()));
    state.panel = std::static_pointer_cast<InputViewsPanel>(panel);
    state.responder = responder.weak_from_this();
    ++state.generation;
    // The height comes from the panel's two views, so the frame is worked out only after they are
    // set.
    const Rect frame = inputViewsFrame(*window, static_cast<InputViewsPanel&>(*panel));
    if (wasShown) {
        // Another responder's views in the same place: the keyboard's frame may change.
        inputViewsPost(Notifications::keyboardWillShow, frame);
        panel->setFrame(frame);
        panel->layoutIfNeeded();
        inputView->layoutIfNeeded();
        inputViewsPost(Notifications::keyboardDidShow, frame);
        return;
    }
    window->addSubview(panel);
    // The panel starts just below its final place and is laid out there first, so the animation
    // only has to move it.
    panel->setFrame({frame.minX(), frame.maxY(), frame.width(), frame.height()});
    panel->layoutIfNeeded();
    inputView->layoutIfNeeded();
    inputViewsPost(Notifications::keyboardWillShow, frame);
    const unsigned generation = state.generation;
    std::weak_ptr<View> weak = panel;
    View::animate(
        animationDuration, 0, animationCurveEaseOut | animationAllowUserInteraction, [&] { panel->setFrame(frame); },
        [weak, generation, frame](bool) {
            // A hide or another responder during the slide-in raises the generation, and this
            // did-show is then dropped.
            if (generation == inputViewsState().generation && weak.lock()) inputViewsPost(Notifications::keyboardDidShow, frame);
        });
}

// The old flag is read before it is set, so with nested handovers only the first is the outer one,
// and the inner ones end without effect.
InputViews::Handover::Handover() : outer_(!inputViewsState().handingOver) { inputViewsState().handingOver = true; }

InputViews::Handover::~Handover() {
    if (!outer_) return;
    auto& state = inputViewsState();
    state.handingOver = false;
    // A responder that took over has registered itself by now; a panel with none left is unclaimed
    // and slides away.
    if (state.panel.lock() && !state.responder.lock()) inputViewsHide(true);
}

void InputViews::responderEnded(View& responder) {
    auto& state = inputViewsState();
    auto shown = state.responder.lock();
    // A responder whose views are not the ones shown, for instance because another has already
    // taken over, must not close the panel.
    if (shown.get() != &responder) return;
    if (state.handingOver) {
        state.responder.reset();
        return;
    }
    // A window that is going away takes the panel with it at once.
    auto panel = state.panel.lock();
    // It slides only if both the panel and the responder are still in a window.
    inputViewsHide(panel && panel->window() && responder.window());
}

std::shared_ptr<View> InputViews::shownPanel() { return inputViewsState().panel.lock(); }

std::shared_ptr<View> InputViews::shownResponder() { return inputViewsState().responder.lock(); }

} // namespace ui
