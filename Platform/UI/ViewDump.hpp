#pragma once
// A text picture of a view tree, one view per line, indented by depth:
//   Label #title (16 60; 200 21) "Accedi" [hidden] [disabled]
// Type, accessibility identifier, frame, the texts the view shows itself and
// its flags. A shown bar lists what it holds beneath its line: a navigation
// bar its back button, its top item's title (or title view) and its left and
// right items, a toolbar its items; each item with its identifier and title,
// its custom view as a subtree:
//   NavigationBar (0 47; 390 44)
//     title "Impostazioni"
//     right item #Settings.save "Salva"
//     left item
//       Button #navigation.back (8 10; 24 24)
// A button's open menu lists its entries beneath it:
//   MenuButton #row.menu (340 8; 44 40)
//     menu
//       entry "Elimina" [destructive]
// Used by the program to show a screen and by failing tests.
#include <memory>
#include <string>
#include <vector>

#include "UIExport.hpp"

namespace ui {

class View;

struct DumpOptions {
    bool includeHidden = true; // hidden views are listed (flagged) with their subtrees
};

UI_EXPORT std::string dumpViewTree(const View& root, DumpOptions options = {});

// The views a shown bar holds that are not its subviews: a navigation bar's
// top item's title view and its items' custom views, a toolbar's items'
// custom views. None for a hidden bar or any other view.
UI_EXPORT std::vector<std::shared_ptr<View>> barContentViews(const View& view);

} // namespace ui
