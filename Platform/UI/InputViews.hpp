#pragma once
// The keyboard's place at the bottom of the window. A responder that becomes
// first responder with an input view of its own (a picker in place of the
// keyboard) shows it there, its accessory view (a bar with "Fine") on top,
// sliding up over the screen; the window's observers hear the keyboard's
// will-show and did-show notifications with the panel's frame, as for the
// keyboard. When it resigns the panel slides away (will-hide, did-hide). A
// responder that takes over from another keeps the panel up with its own
// views. The typing keyboard itself is not drawn: its accessory stays off
// the screen. Main thread.
#include <memory>

#include "Platform/UI/View.hpp"

namespace ui {

class UI_EXPORT InputViews {
public:
    // How long the panel takes to slide in or out.
    static constexpr double animationDuration = 0.25;
    // Heights for views that give none: a picker's wheels, a bar.
    static constexpr double defaultInputHeight = 216;
    static constexpr double defaultAccessoryHeight = 44;

    // Called by responders as they become first responder and resign.
    static void responderBegan(View& responder, const ViewPtr& inputView, const ViewPtr& accessoryView);
    static void responderEnded(View& responder);
    // Held while a responder becomes first responder: the one it takes over
    // from leaves the panel up for it, and the panel goes at the end only
    // when nobody took it (the new one refused, or shows no input view).
    class UI_EXPORT Handover {
    public:
        Handover();
        ~Handover();
        Handover(const Handover&) = delete;
        Handover& operator=(const Handover&) = delete;

    private:
        bool outer_;
    };

    // The panel on screen now (null when none): its input view and accessory
    // are its subviews.
    static std::shared_ptr<View> shownPanel();
    // The responder whose views it shows.
    static std::shared_ptr<View> shownResponder();
};

} // namespace ui
