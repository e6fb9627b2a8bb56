#pragma once
// How the markets' play screens, rows and popups are laid out, by constraints
// and stacks so that each follows the screen's size and fits what it shows:
// the screen's root, edges pinned to a holder (or its safe area, which holds
// the navigation and tab bars), stacks and fixed-size boxes, the bid screens'
// frame, the free agents' lists, the pickers, the popups' card, the hubs' head
// and the one shape every market's row shares (a badge, the texts stacked
// beside it, the trailing values), as high as its content needs.
#include <memory>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/Geometry.hpp"

namespace ui {
class Button;
class Control;
class ScrollView;
class StackView;
class TableView;
class View;
} // namespace ui

namespace drovo::markets_layout {

using Views = std::vector<std::shared_ptr<ui::View>>;
using Insets = ui::EdgeInsets;

// Which edges pin and pinToSafeArea tie.
namespace edges {
constexpr unsigned top = 1, leading = 2, bottom = 4, trailing = 8, sides = leading | trailing, all = 15;
}

// A play screen's root view: the app's background colour; its container
// gives it the screen's size.
CORE_EXPORT std::shared_ptr<ui::View> screenRoot();

// A subview that fills the view by its autoresizing mask, to pin a view's
// content to while the view is being made (its own anchors need it owned,
// which it is not in its constructor).
CORE_EXPORT std::shared_ptr<ui::View> contentHolder(ui::View& view);

// Ties the view's edges to the holder's, the insets inside. A view outside
// the holder becomes its subview; one already inside it stays where it is.
CORE_EXPORT void pin(const std::shared_ptr<ui::View>& view, ui::View& holder, Insets insets = {},
                     unsigned which = edges::all);
// The same to the holder's safe area.
CORE_EXPORT void pinToSafeArea(const std::shared_ptr<ui::View>& view, ui::View& holder, Insets insets = {},
                               unsigned which = edges::all);
// Pins the holder's content (its last subview, which its constructor made)
// to its edges, once: a view's own anchors only work once it is owned, so
// its maker or its move into a superview does this, not its constructor.
CORE_EXPORT void pinContent(ui::View& holder, Insets insets = {});
// A width and a height the view keeps (a negative one is left free).
CORE_EXPORT void fixSize(ui::View& view, double width, double height);
// A stack of the views along the axis.
CORE_EXPORT std::shared_ptr<ui::StackView> stack(bool vertical, double spacing, const Views& views);
// A view holding `inner` at the insets (a text in its coloured box).
CORE_EXPORT std::shared_ptr<ui::View> boxed(const std::shared_ptr<ui::View>& inner, Insets insets);

// A row holding the view at its own width from its leading edge (at the inset).
CORE_EXPORT std::shared_ptr<ui::View> atLeadingEdge(const std::shared_ptr<ui::View>& view, Insets insets = {});
// A row holding the view (of its size) at its trailing edge.
CORE_EXPORT std::shared_ptr<ui::View> atTrailingEdge(const std::shared_ptr<ui::View>& view, double width, double height);

// A confirming control: its touch first ends the editing under way in its
// window, so that a field being typed into hands over what it shows (its
// delegate's end of editing) before the tap's action reads the amounts.
CORE_EXPORT void endsEditingOnTouch(ui::Control& control);

// A list whose rows size themselves around the row height they estimate.
CORE_EXPORT void selfSizingRows(ui::TableView& table, double estimate);

// The bid screens: the scroll view over the root's safe area above the
// confirm button (pinned to the bottom at the margins), its content the stack
// answered, as wide as the scroll view less the margins.
CORE_EXPORT std::shared_ptr<ui::StackView> bidScreen(ui::View& root, const std::shared_ptr<ui::ScrollView>& scroll,
                                                     const std::shared_ptr<ui::Button>& confirm);

// The free agents' lists: a holder over the root's safe area (answered),
// the filter bar at its top placed by its frame (it sizes itself as its
// panels open) and following the holder's width, the list under the bar's
// closed rows down to the bottom, the empty state over the list.
CORE_EXPORT std::shared_ptr<ui::View> purchaseList(ui::View& root, const std::shared_ptr<ui::View>& filterBar,
                                                   double closedHeight, const std::shared_ptr<ui::View>& list,
                                                   const std::shared_ptr<ui::View>& empty);
// The empty state over the list, centred on it at the list's width.
CORE_EXPORT void emptyStateOver(const std::shared_ptr<ui::View>& empty, ui::View& holder, ui::View& list);

// A picker screen's pieces, each a subview of the root (the search bar and
// the button in their containers): the search on top under the bars, the
// button's container above the tab bar (a picker without a button: the list
// down to the tab bar), the list and its empty state between.
struct PickerParts {
    std::shared_ptr<ui::View> searchContainer, searchBar, list, empty, buttonContainer, button;
    double buttonHeight = 52;
};
CORE_EXPORT void picker(ui::View& root, const PickerParts& parts);

// The popups: the root dimmed, the card (answered) centred on it at most
// 360 points wide and 24 in from the screen's sides, the views stacked in it
// at the insets (a sponsor's picture given at the card's top edge to edge).
CORE_EXPORT std::shared_ptr<ui::View> popupCard(ui::View& root, const Views& views,
                                                const std::shared_ptr<ui::View>& topPicture = nullptr,
                                                double pictureHeight = 0);

// A list's footer holding its loading indicator, centred whatever the list's width.
CORE_EXPORT std::shared_ptr<ui::View> loadingFooter(const std::shared_ptr<ui::View>& indicator);

// The under-age badge sized by its text, in its rounded box.
CORE_EXPORT void fitUnderBadge(const std::shared_ptr<ui::View>& view);

// A hub's collection in its root: on a phone from the screen's top (its
// sponsor header runs under the status bar), elsewhere from under the bars;
// down to the tab bar.
CORE_EXPORT void pinHubCollection(ui::View& root, ui::View& collection);

// The top of a hub's state card, each piece a subview of `content`: the
// kind's icon in its round container, the name over the kind's text, the
// information button at the end, the summary bar (48 high) under them.
struct HubHeadParts {
    std::shared_ptr<ui::View> iconContainer, icon, name, kind, infoButton, summary;
};
CORE_EXPORT void hubHead(ui::View& content, const HubHeadParts& parts);

// A value in its rounded box with the credits icon after it, the box as
// wide as they need (a value of the player rows).
CORE_EXPORT void valueBox(ui::View& box, ui::View& value, ui::View& icon);

// The spacing of a market's row: around its line, between the line's pieces,
// between its texts.
struct RowSpacing {
    double sides = 16, ends = 12, gap = 12, texts = 2;
};
// A row on a card (the carts, the release lists, the movements' details).
inline constexpr RowSpacing cardRowSpacing{8, 8, 8, 4};

// A market's row: the badge (of its side) at the leading margin, the texts
// stacked beside it (the under-age badge among them, or `besideLastText`, at
// its width after the text before it), the trailing views
// after them in reading order, each centred on the row. The row is as high as
// its content and at least the badge with the margins around; the texts give
// way (truncate) before the trailing views do. A trailing view or under-age
// badge made with a size keeps it. With a `card`, the card lies `cardInsets`
// inside the content and holds the line; without one the insets add to the
// margins.
struct Row {
    std::shared_ptr<ui::View> badge;
    double badgeSide = 64;
    Views texts;
    Views trailing;
    std::shared_ptr<ui::View> besideLastText;
    std::shared_ptr<ui::View> card;
    Insets cardInsets;
    RowSpacing spacing;
};
CORE_EXPORT void row(ui::View& content, const Row& parts);
// The plain list row: the badge, the texts, the trailing views.
CORE_EXPORT void row(ui::View& content, const std::shared_ptr<ui::View>& badge, double badgeSide, const Views& texts,
                     const Views& trailing);

} // namespace drovo::markets_layout
