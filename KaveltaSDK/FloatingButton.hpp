#pragma once
// The live quiz's entry button for the host to lay over its screens: styled
// from the current quiz's sponsorship colours and "floating_button_cta", it
// tells the host through its callback when it should show, hide, or was
// tapped (the boolean is always true). Placing it, showing and hiding it and
// opening the quiz are the host's work; show and hide are states, reported
// again at every polling step.
//
// The callback runs on the thread that raised the event (a tap and the page's
// end of quiz on the main thread, the poller's events also on the network
// session's callback thread); the button restyles itself on the main queue.
#include <functional>
#include <memory>
#include <mutex>

#include "KaveltaSDK/FloatingButtonEvent.hpp"
#include "KaveltaSDKExport.hpp"
#include "Platform/UI/Button.hpp"

namespace kavelta {

class KAVELTASDK_EXPORT FloatingButton : public ui::Button {
public:
    using Callback = std::function<void(bool, FloatingButtonEvent)>;
    static constexpr const char* defaultTitle = "Partecipa";

    // Styled and wired (a tap that ends inside reports click). Main thread.
    static std::shared_ptr<FloatingButton> make(ui::Rect frame, Callback callback);
    FloatingButton(ui::Rect frame, Callback callback);
    std::string className() const override { return "FloatingButton"; }

    Callback callback() const;
    void setCallback(Callback callback);

    // Calls the callback now, then lays the button out again on the main queue.
    void triggerCallback(FloatingButtonEvent event);
    void setupDefaultUI();
    // The sponsorship's colours, when the last quiz has both.
    void setupColors();
    // The last quiz's "floating_button_cta", looked up in the background and
    // set on the main queue (only when it differs from the title shown).
    void setupText();
    void onClick();

    void layoutSubviews() override;

private:
    mutable std::mutex mutex_;
    Callback callback_;
};

} // namespace kavelta
