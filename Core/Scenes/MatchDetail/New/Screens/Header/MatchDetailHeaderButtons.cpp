/*
 * Draws the header's two kinds of button: a notification bell driven by a stream of states, and a
 * plain simulator button. The bell's builder supplies an animation and a spinner, and apply shows
 * at most one of them and decides whether taps are accepted. The cell binds states in through
 * stateBinder and listens through tapEvents, and both need the button to be owned by a shared_ptr
 * already.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailHeaderButtons.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

// Built in code, so awakeFromNib is called by hand. It has to follow the load, which sets
// animationView; before that the lock would fail and the animation setup would be skipped.
MatchDetailHeaderNotificationButton::MatchDetailHeaderNotificationButton(ui::Rect frame) : ui::Control(frame) {
    loadXIBContent(*this);
    awakeFromNib();
}

// Does not call awakeFromNib itself; that step is left to the code that builds the view from a
// layout.
MatchDetailHeaderNotificationButton::MatchDetailHeaderNotificationButton(ui::FromNib nib, ui::Rect frame)
    : ui::Control(nib, frame) {
    loadXIBContent(*this);
}

void MatchDetailHeaderNotificationButton::awakeFromNib() {
    ui::Control::awakeFromNib();
    if (auto animation = animationView.lock()) {
        animation->backgroundBehaviorPauseAndRestore = true;
        animation->contentMode = ui::ContentMode::scaleAspectFill;
    }
}

// Each case sets visibility and enabled state anew, so states may arrive in any order and may
// repeat. A missing animation or spinner is skipped.
void MatchDetailHeaderNotificationButton::apply(MatchDetailOpponentNotificationState state) {
    using S = MatchDetailOpponentNotificationState;
    auto animation = animationView.lock();
    auto spinner = activityIndicator.lock();
    // Stops the spinner before showing the bell, so a pending state ends cleanly. The loop mode is
    // set before play so that playback starts with it.
    auto showBell = [&](const char* name, ui::AnimationLoopMode mode) {
        if (spinner) {
            spinner->stopAnimating();
            spinner->setHidden(true);
        }
        if (animation) {
            animation->setHidden(false);
            animation->setAnimation(ui::VectorAnimation::named(name));
            animation->loopMode = mode;
            animation->play();
        }
    };
    switch (state) {
    case S::hidden:
        setHidden(true);
        if (animation) animation->stop();
        setEnabled(false);
        break;
    // The state and the animation carry opposite names: enable loops the off animation, and
    // disable plays the on animation once.
    case S::enable:
        setHidden(false);
        showBell(offAnimation, ui::AnimationLoopMode::loop);
        setEnabled(true);
        break;
    case S::disable:
        setHidden(false);
        showBell(onAnimation, ui::AnimationLoopMode::playOnce);
        setEnabled(true);
        break;
    case S::pending:
        setHidden(false);
        if (spinner) {
            spinner->setHidden(false);
            spinner->startAnimating();
        }
        if (animation) {
            animation->setHidden(true);
            animation->stop();
        }
        // Disabled while the spinner turns, so a second tap can't be sent until another state
        // arrives.
        setEnabled(false);
        break;
    }
}

rx::Binder<MatchDetailOpponentNotificationState> MatchDetailHeaderNotificationButton::stateBinder() {
    // shared_from_this throws when no shared_ptr owns the button, so this can't be called from a
    // constructor or on a stack object.
    auto self = std::static_pointer_cast<MatchDetailHeaderNotificationButton>(shared_from_this());
    return rx::Binder<MatchDetailOpponentNotificationState>(
        self,
        [](MatchDetailHeaderNotificationButton& button, MatchDetailOpponentNotificationState state) { button.apply(state); });
}

rx::Observable<rx::Void> MatchDetailHeaderNotificationButton::tapEvents() {
    // Fires when the touch is lifted inside the button, and not while the button is disabled.
    return ui::reactive::controlEvent(std::static_pointer_cast<ui::Control>(shared_from_this()), ui::touchUpInside);
}

void MatchDetailHeaderNotificationButton::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailHeaderNotificationButton>(
        typeName, [](MatchDetailHeaderNotificationButton& button) -> std::shared_ptr<ui::View> {
            auto content = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 32, 32});
            auto container = std::make_shared<RoundedView>(ui::fromNib, ui::Rect{0, 0, 32, 32});
            container->accessibilityIdentifier = std::string(typeName) + ".container";
            // The disc and the content below it pass touches by, so the tap lands on the control
            // itself and not on a subview.
            container->setUserInteractionEnabled(false);
            // The blue bell on a white disc: the header's blue would swallow it.
            container->setBackgroundColor(ui::Color::white());
            // Centred in the 32 by 32 disc: 24 leaves 4 on each side, and the spinner's 20 leaves
            // 6.
            auto animation = std::make_shared<ui::AnimationView>(ui::fromNib, ui::Rect{4, 4, 24, 24});
            animation->accessibilityIdentifier = std::string(typeName) + ".animation";
            auto spinner = std::make_shared<ui::ActivityIndicatorView>();
            spinner->setFrame({6, 6, 20, 20});
            spinner->accessibilityIdentifier = std::string(typeName) + ".spinner";
            container->addSubview(animation);
            container->addSubview(spinner);
            content->addSubview(container);
            content->setUserInteractionEnabled(false);
            button.containerView = container;
            button.animationView = animation;
            button.activityIndicator = spinner;
            return content;
        });
}

// The flask is drawn in white, as the header's texts: the default tint is
// lost on the header's blue.
MatchDetailHeaderSimulatorButton::MatchDetailHeaderSimulatorButton(ui::Rect frame) : ui::Button(frame) {
    setTitle(std::string());
    setBackgroundColor(ui::Color::clear());
    setTintColor(ui::Color::white());
}

// Repeats the look of the other constructor, because the cell's layout creates the button through
// this one; a change has to be made in both. The picture comes later, from the cell's configure.
MatchDetailHeaderSimulatorButton::MatchDetailHeaderSimulatorButton(ui::FromNib nib, ui::Rect frame) : ui::Button(nib, frame) {
    setTitle(std::string());
    setBackgroundColor(ui::Color::clear());
    setTintColor(ui::Color::white());
}

} // namespace drovo
