#pragma once
// The arrangement the shirt and logo editors share, at any screen size: the
// preview centred under the bar, a band for the choice bars of the current
// section under it, the grid of choices down to what keeps to the bottom (the
// shirt's buy banner) and the section tabs along the bottom of the safe area.
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/Identifier.hpp"

namespace ui {
class View;
class StackView;
} // namespace ui

namespace drovo {

class BottomTextButton;
class ShirtLogoEditorChoiceButton;

struct ShirtLogoEditorParts {
    std::shared_ptr<ui::View> preview;
    // Shown one at a time (or none), all in the band under the preview.
    std::vector<std::shared_ptr<ui::View>> bars;
    // Between the band and the grid (the logo's upload bar); may be none.
    std::shared_ptr<ui::View> progress;
    std::shared_ptr<ui::View> collection;
    // Above the tabs; a hidden one gives its room to the grid.
    std::vector<std::shared_ptr<ui::View>> bottom;
    std::vector<std::shared_ptr<BottomTextButton>> tabs;
};

// Adds the parts to `root` and pins them.
CORE_EXPORT void layOutShirtLogoEditor(ui::View& root, const ShirtLogoEditorParts& parts,
                                       std::source_location where = std::source_location::current());

// A section tab, its title under its (optional) image.
CORE_EXPORT std::shared_ptr<BottomTextButton> makeShirtLogoEditorTab(ui::Identifier::Set identifier, const std::string& text);

// A choice button of a bar, with its tag and title.
CORE_EXPORT std::shared_ptr<ShirtLogoEditorChoiceButton> makeShirtLogoEditorChoice(ui::Identifier::Set identifier,
                                                                                   const std::string& title, int tag);

// The buttons side by side in equal shares of the width.
CORE_EXPORT std::shared_ptr<ui::StackView> makeShirtLogoEditorBar(ui::Identifier::Set identifier,
                                                                  const std::vector<std::shared_ptr<ui::View>>& buttons);

} // namespace drovo
