#pragma once
// A text picture of a view tree, one view per line, indented by depth:
//   Label #title (16 60; 200 21) "Accedi" [hidden] [disabled]
// Type, accessibility identifier, frame, the texts the view shows itself and
// its flags. Used by the program to show a screen and by failing tests.
#include <string>

#include "UIExport.hpp"

namespace ui {

class View;

struct DumpOptions {
    bool includeHidden = true; // hidden views are listed (flagged) with their subtrees
};

UI_EXPORT std::string dumpViewTree(const View& root, DumpOptions options = {});

} // namespace ui
