#pragma once
// How the markets' play screens and rows are laid out, so that each takes the
// screen's size and fits what it shows: the screen's root in the app's
// background, edges pinned to a holder (its safe area, which holds the
// navigation and tab bars, when asked), and the player row the lists and
// carts share (the badge at the start, the name over the team with the
// under-age badge after it, the row's values at the end), as high as its
// content needs.
#include <memory>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/Geometry.hpp"

namespace ui {
class View;
class TableView;
} // namespace ui

namespace drovo {

// A play screen's root view: the app's background colour; its container
// gives it the screen's size.
CORE_EXPORT std::shared_ptr<ui::View> marketsPlayScreenRoot();

// A subview that fills the view by its autoresizing mask, to pin a view's
// content to while the view is being made (its own anchors need it owned,
// which it is not in its constructor).
CORE_EXPORT std::shared_ptr<ui::View> marketsPlayContentHolder(ui::View& view);

// Which edges marketsPlayPin ties.
namespace marketsPlayEdges {
constexpr unsigned top = 1, leading = 2, bottom = 4, trailing = 8, sides = leading | trailing, all = 15;
}

// Ties the view's edges (a subview of the holder) to the holder's, the insets
// inside; to the holder's safe area when `safeArea`.
CORE_EXPORT void marketsPlayPin(ui::View& holder, ui::View& view, ui::EdgeInsets insets = {},
                                unsigned edges = marketsPlayEdges::all, bool safeArea = false);

// A hub's collection in its root: on a phone from the screen's top (its
// sponsor header runs under the status bar), elsewhere from under the bars;
// down to the tab bar.
CORE_EXPORT void marketsPlayPinHubCollection(ui::View& root, ui::View& collection);

// A list whose rows size themselves around the row height they estimate.
CORE_EXPORT void marketsPlaySelfSizingRows(ui::TableView& table, double estimate);

// The player row's pieces, each already a subview of `card`.
struct MarketsPlayPlayerRowParts {
    std::shared_ptr<ui::View> card;          // the row's card (a subview of the content view)
    std::shared_ptr<ui::View> badge;         // the player's badge, 56 x 56
    std::shared_ptr<ui::View> title;         // the name
    std::shared_ptr<ui::View> subtitle;      // the team, under the name
    std::shared_ptr<ui::View> subtitleBadge; // after the team (the under-age badge); may be none
    std::vector<std::shared_ptr<ui::View>> values; // at the card's end, in reading order
    double badgeSide = 56;
};

// Lays the row out: the card `cardInsets` inside the content view, at least
// as high as the badge and its margins; the texts give way (truncate) before
// the values do. The under-age badge and a value made with a size keep it,
// the others take their content's.
CORE_EXPORT void marketsPlayLayOutPlayerRow(ui::View& content, const MarketsPlayPlayerRowParts& parts,
                                            ui::EdgeInsets cardInsets);

// A value in its rounded box with the credits icon after it, the box as
// wide as they need (a value of the player rows).
CORE_EXPORT void marketsPlayLayOutValueBox(ui::View& box, ui::View& value, ui::View& icon);

// A picker screen's pieces, each a subview of the root (the search bar and
// the button in their containers): the search on top under the bars, the
// button's container above the tab bar (a picker without a button: the list
// down to the tab bar), the list and its empty state between.
struct MarketsPlayPickerParts {
    std::shared_ptr<ui::View> searchContainer, searchBar, list, empty, buttonContainer, button;
    double buttonHeight = 52;
};
CORE_EXPORT void marketsPlayLayOutPicker(ui::View& root, const MarketsPlayPickerParts& parts);

// The top of a hub's state card, each piece a subview of `content`: the
// kind's icon in its round container, the name over the kind's text, the
// information button at the end, the summary bar (48 high) under them.
struct MarketsPlayHubHeadParts {
    std::shared_ptr<ui::View> iconContainer, icon, name, kind, infoButton, summary;
};
CORE_EXPORT void marketsPlayLayOutHubHead(ui::View& content, const MarketsPlayHubHeadParts& parts);

} // namespace drovo
