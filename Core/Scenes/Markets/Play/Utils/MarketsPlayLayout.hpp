#pragma once
// How the markets' play screens, rows and popups are laid out, by constraints
// and stacks so that each follows the screen's size and fits what it shows:
// the screen's root, edges pinned to a holder (or its safe area, which holds
// the navigation and tab bars), stacks and fixed-size boxes, the bid screens'
// frame, the free agents' lists, the pickers, the popups' card, the hubs' head
// and the one shape every market's row shares (a badge, the texts stacked
// beside it, the trailing values), as high as its content needs. Each names
// the constraints it makes after the screen's line that asked for it. They
// are called by this namespace's name; the shapes every screen shares stay
// `layout::` (Core/View/Layout.hpp).
#include <memory>
#include <optional>
#include <source_location>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/View/Layout.hpp"
#include "CoreExport.hpp"

namespace ui {
class Control;
} // namespace ui

namespace drovo::markets_layout {

// A play screen's root view: the app's background colour; its container
// gives it the screen's size.
CORE_EXPORT std::shared_ptr<ui::View> screenRoot();

// A confirming control: its touch first ends the editing under way in its
// window, so that a field being typed into hands over what it shows (its
// delegate's end of editing) before the tap's action reads the amounts.
CORE_EXPORT void endsEditingOnTouch(ui::Control& control);

// The bid screens: the scroll view over the root's safe area under the
// confirm button (pinned to the bottom at the margins), its content the stack
// answered, as wide as the scroll view less the margins.
CORE_EXPORT std::shared_ptr<ui::StackView> bidScreen(ui::View& root, const std::shared_ptr<ui::ScrollView>& scroll,
                                                     const std::shared_ptr<ui::Button>& confirm,
                                                     std::source_location where = std::source_location::current());

// The free agents' lists: a holder over the root's safe area (answered),
// the filter bar at its top placed by its frame (it sizes itself as its
// panels open) and following the holder's width, the list from the bar's
// bottom (moved down by an open panel) to the holder's, the empty state over the list.
CORE_EXPORT std::shared_ptr<ui::View> purchaseList(ui::View& root, const std::shared_ptr<ui::View>& filterBar,
                                                   double closedHeight, const std::shared_ptr<ui::View>& list,
                                                   const std::shared_ptr<ui::View>& empty,
                                                   std::source_location where = std::source_location::current());
// The empty state over the list, centred on it at the list's width.
CORE_EXPORT void emptyStateOver(const std::shared_ptr<ui::View>& empty, ui::View& holder, ui::View& list,
                                std::source_location where = std::source_location::current());

// A picker screen's pieces, each a subview of the root (the search bar and
// the button in their containers): the search on top under the bars, the
// button's container above the tab bar (a picker without a button: the list
// down to the tab bar), the list and its empty state between.
struct PickerParts {
    std::shared_ptr<ui::View> searchContainer, searchBar, list, empty, buttonContainer, button;
    double buttonHeight = 52;
};
CORE_EXPORT void picker(ui::View& root, const PickerParts& parts, std::source_location where = std::source_location::current());

// The popups: the root dimmed, the card (answered) centred on it at most
// 360 points wide and 24 in from the screen's sides, the views stacked in it
// at the insets (a sponsor's picture given at the card's top edge to edge).
CORE_EXPORT std::shared_ptr<ui::View> popupCard(ui::View& root, const layout::Views& views,
                                                const std::shared_ptr<ui::View>& topPicture = nullptr, double pictureHeight = 0,
                                                std::source_location where = std::source_location::current());

// A list's footer holding its loading indicator, centred whatever the list's width; or, given the
// list's width now, as wide as it with the indicator at its middle, left there when the width changes.
CORE_EXPORT std::shared_ptr<ui::View> loadingFooter(const std::shared_ptr<ui::View>& indicator,
                                                    std::optional<double> fixedWidth = std::nullopt);

// The under-age badge sized by its text, in its rounded box.
CORE_EXPORT void fitUnderBadge(const std::shared_ptr<ui::View>& view);

// A hub's collection in its root: on a phone from the screen's top (its
// sponsor header runs under the status bar), elsewhere from under the bars;
// down to the tab bar.
CORE_EXPORT void pinHubCollection(ui::View& root, ui::View& collection,
                                  std::source_location where = std::source_location::current());

// The top of a hub's state card, each piece a subview of `content`: the
// kind's icon in its round container, the name over the kind's text, the
// information button at the end, the summary bar (48 high) under them.
struct HubHeadParts {
    std::shared_ptr<ui::View> iconContainer, icon, name, kind, infoButton, summary;
};
CORE_EXPORT void hubHead(ui::View& content, const HubHeadParts& parts,
                         std::source_location where = std::source_location::current());

// A value in its rounded box with the credits icon after it, the box as
// wide as they need (a value of the player rows).
CORE_EXPORT void valueBox(ui::View& box, ui::View& value, ui::View& icon,
                          std::source_location where = std::source_location::current());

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
struct RowParts {
    std::shared_ptr<ui::View> badge;
    double badgeSide = 64;
    layout::Views texts;
    layout::Views trailing;
    std::shared_ptr<ui::View> besideLastText;
    std::shared_ptr<ui::View> card;
    layout::Insets cardInsets;
    RowSpacing spacing;
};
CORE_EXPORT void placeRow(ui::View& content, const RowParts& parts, std::source_location where = std::source_location::current());
// The plain list row: the badge, the texts, the trailing views.
CORE_EXPORT void placeRow(ui::View& content, const std::shared_ptr<ui::View>& badge, double badgeSide, const layout::Views& texts,
                          const layout::Views& trailing, std::source_location where = std::source_location::current());

} // namespace drovo::markets_layout
