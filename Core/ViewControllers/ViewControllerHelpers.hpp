#pragma once
// Screen switching shared by many features: a drop-down sheet, a reactive
// confirmation popup, an in-app web page, going back, the main tab bar in
// place of the stack (or popped to, or pushed), an alert closed before
// moving on and the forced logout.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
struct AttributedString;
} // namespace ui

namespace drovo {

class DropdownItem;

// A drop-down list over the full screen, sliding up, presented animated from
// the receiver; a choice runs the completion.
CORE_EXPORT void presentDropDown(ui::ViewController& receiver, std::string subTitle,
                                 std::vector<std::shared_ptr<const DropdownItem>> items,
                                 std::optional<std::string> selectedItemIdentifier,
                                 std::function<void(const std::shared_ptr<const DropdownItem>&)> completion = nullptr);

// Cold: each subscription presents a confirmation popup with the text from
// the receiver (held weakly; gone, nothing is presented). Confirming emits
// true and completes; closing otherwise emits nothing; no popup completes at
// once. Disposing leaves a shown popup alone.
CORE_EXPORT rx::Observable<bool> confirmationPopup(ui::ViewController& receiver, const ui::AttributedString& text);

// Pushes an in-app web page for the address (an invalid one still pushes:
// the page shows its error toast). Nothing without a navigation controller.
CORE_EXPORT void openWebPage(ui::ViewController& receiver, const std::string& url,
                             const std::optional<std::string>& title = std::nullopt,
                             const std::optional<std::string>& subtitle = std::nullopt);

// Pops the receiver's navigation controller, animated; nothing without one.
CORE_EXPORT void popViewController(ui::ViewController& receiver);

// Replacing: the tab bar alone on the receiver's stack behind a 0.3 s fade,
// the navigation bar shown. Otherwise: pops to the tab bar when it is the
// stack's first screen, else pushes a new one. Without a tab bar from the
// scene it logs and leaves the stack as it is.
CORE_EXPORT void showMainTabBar(ui::ViewController& receiver, bool replacingStack);

// The alert on top of the root's presentations closes (not animated), then
// `then` runs; with no alert on top, `then` runs now. An alert still coming
// in or going out is waited for first: a dismissal asked meanwhile would be
// ignored. Nothing runs once the root has gone.
CORE_EXPORT void closeShownAlert(const std::shared_ptr<ui::ViewController>& root, std::function<void()> then);

// Deletes the stored login and every league's update stamps in one write,
// clears the players' roles, gives up the push topics and restarts the
// onboarding in the receiver's navigation controller. A write that cannot be
// committed leaves everything as it was. The chat registration stays.
CORE_EXPORT void forceLogout(ui::ViewController& receiver);

} // namespace drovo
