#pragma once
// How the line-up's choosers stand over the editor: a player's, the
// captains' and a switch's player in a bottom sheet without a bar; the
// comparator's full screen.
#include <memory>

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

} // namespace drovo
