#pragma once
// The bar of the line-up's choosers (a player, the captains, a switch's
// player): presented full screen over the editor, each says what it picks for
// and closes with "Chiudi" without picking.
#include <memory>
#include <string>

namespace ui {
class ViewController;
}

namespace drovo {

// The chooser in its own navigation stack, presented over the whole screen
// (the editor beneath is covered, as the toolkit has no page sheets).
std::shared_ptr<ui::ViewController> setLineupChooserNavigation(const std::shared_ptr<ui::ViewController>& chooser);

// Shows `title` on the light bar over the chooser, with "Chiudi" on the right
// (identifier "<typeName>.closeButton") dismissing what presented it.
void setLineupChooserBar(ui::ViewController& chooser, const std::string& typeName, const std::string& title);

} // namespace drovo
