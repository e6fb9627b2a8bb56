#pragma once
// The buttons of the match-detail headers: the opponent-notification bell
// next to a team (one of four looks: hidden, an "off" bell looping, an "on"
// bell played once, or a spinner while a change is pending) and the plain
// simulator button of the live block. Neither navigates: the header cells
// turn their taps into scene actions. Main thread.
#include <memory>
#include <string>

#include "Core/Scenes/MatchDetail/New/Models/MatchDetailOpponentNotification.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Control.hpp"

namespace ui {
class ActivityIndicatorView;
class AnimationView;
} // namespace ui

namespace drovo {

class RoundedView;

class CORE_EXPORT MatchDetailHeaderNotificationButton : public ui::Control {
public:
    static constexpr const char* typeName = "MatchDetailHeaderNotificationButton";
    static constexpr const char* offAnimation = "notifica-off";
    static constexpr const char* onAnimation = "notifica-on";

    // Both load the layout "MatchDetailHeaderNotificationButton".
    explicit MatchDetailHeaderNotificationButton(ui::Rect frame = {});
    explicit MatchDetailHeaderNotificationButton(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<RoundedView> containerView;
    std::weak_ptr<ui::AnimationView> animationView;
    std::weak_ptr<ui::ActivityIndicatorView> activityIndicator;

    void apply(MatchDetailOpponentNotificationState state);
    // Applies every state it gets, on the main scheduler; holds the button weakly.
    rx::Binder<MatchDetailOpponentNotificationState> stateBinder();
    // Touches up inside.
    rx::Observable<rx::Void> tapEvents();

    // Pauses in the background, fills its box.
    void awakeFromNib() override;
    static void registerLayout();
};

class CORE_EXPORT MatchDetailHeaderSimulatorButton : public ui::Button {
public:
    static constexpr const char* typeName = "MatchDetailHeaderSimulatorButton";
    static constexpr const char* imageName = "match_detail_normal_simulator_button";
    // Both: no title, a clear background.
    explicit MatchDetailHeaderSimulatorButton(ui::Rect frame = {});
    explicit MatchDetailHeaderSimulatorButton(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }
};

} // namespace drovo
