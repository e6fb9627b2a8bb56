#pragma once
// How the line-up's choosers stand over the editor: a player's and the
// captains' in a bottom sheet without a bar; a switch's player full screen
// under a bar that says what it picks for and closes with "Chiudi".
#include <memory>
#include <string>

namespace ui {
class ViewController;
}

namespace drovo {

// The chooser in its own navigation stack, presented over the whole screen
// (the editor beneath is covered, as the toolkit has no page sheets).
std::shared_ptr<ui::ViewController> setLineupChooserNavigation(const std::shared_ptr<ui::ViewController>& chooser);

// The chooser in its own navigation stack (the player statistics it opens are
// pushed there) as a bottom sheet over the editor, which stays in sight above
// it: a tap there, a drag down or back closes it without a pick. The sheet
// rises to a strip under the top safe area of what `presenter` shows.
std::shared_ptr<ui::ViewController> setLineupChooserSheet(const std::shared_ptr<ui::ViewController>& chooser,
                                                          ui::ViewController& presenter);

// Shows `title` on the light bar over the chooser, with "Chiudi" on the right
// (identifier "<typeName>.closeButton") dismissing what presented it.
void setLineupChooserBar(ui::ViewController& chooser, const std::string& typeName, const std::string& title);

} // namespace drovo
