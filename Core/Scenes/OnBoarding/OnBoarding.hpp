#pragma once
// The onboarding (login, registration, account mails), as the shell, the
// routes and other features start it.
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class ViewController;
struct AttributedString;
} // namespace ui

namespace drovo {

// Starts the onboarding on the root (a navigation controller); the screen to load, when given, is
// shown once it ends, and a fade covers the change when asked. Gives the
// flow's coordinator, for a caller that keeps it.
CORE_EXPORT std::shared_ptr<void> startOnBoarding(const std::shared_ptr<ui::ViewController>& root,
                                                  std::shared_ptr<ui::ViewController> screenToLoad = nullptr, bool fade = true);

// Changing the user's password, from the settings.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeChangePasswordScreen();
// The terms and conditions; their acceptance asked for when the flag says so.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeConditionsScreen(bool asksAcceptance);
// Why an account that was never confirmed waits, naming the address the
// confirmation went to, as the confirmation screen says it.
CORE_EXPORT ui::AttributedString unconfirmedAccountText();

} // namespace drovo
