#pragma once
// The layout the auction, sealed-bid, trade, token and quotation screens
// share, placed by constraints so that it follows the screen's size: edges
// pinned to a holder, stacks, a fixed-size box, the bid screens' frame (a
// scroll view over a stack above the confirm button) and the shape of a
// market's row (a badge, texts beside it, the trailing views), whose height
// follows its content.
#include <memory>
#include <string>
#include <vector>

#include "CoreExport.hpp"

namespace ui {
class Button;
class ScrollView;
class StackView;
class View;
} // namespace ui

namespace drovo::markets_kinds_layout {

using Views = std::vector<std::shared_ptr<ui::View>>;

struct Insets {
    double top = 0, leading = 0, bottom = 0, trailing = 0;
};

// Adds the view to the holder (when not there yet) and pins its edges to the holder's.
CORE_EXPORT void pin(const std::shared_ptr<ui::View>& view, ui::View& holder, Insets insets = {});
// Pins the holder's content (its last subview, which its constructor made)
// to its edges, once: a view's own anchors only work once it is owned, so
// its maker or its move into a superview does this, not its constructor.
CORE_EXPORT void pinContent(ui::View& holder, Insets insets = {});
// Pins the view to the holder's safe area.
CORE_EXPORT void pinToSafeArea(const std::shared_ptr<ui::View>& view, ui::View& holder, Insets insets = {});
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

// The popups: the root dimmed, the card (answered) centred on it at most
// 360 points wide and 24 in from the screen's sides, the views stacked in it
// at the insets (a sponsor's picture given at the card's top edge to edge).
CORE_EXPORT std::shared_ptr<ui::View> popupCard(ui::View& root, const Views& views,
                                                const std::shared_ptr<ui::View>& topPicture = nullptr,
                                                double pictureHeight = 0);

// A list's footer holding its loading indicator, centred whatever the list's width.
CORE_EXPORT std::shared_ptr<ui::View> loadingFooter(const std::shared_ptr<ui::View>& indicator);

// The under-age badge sized by its text (it fills its frame otherwise).
CORE_EXPORT void fitUnderBadge(const std::shared_ptr<ui::View>& view);

// A market's row in the cell's content: the badge (of its size) at the
// leading margin, the texts stacked beside it, the trailing views after them,
// each centred on the row; the row is as high as its content and at least the
// badge's height, with the margins around.
CORE_EXPORT void row(ui::View& content, const std::shared_ptr<ui::View>& badge, double badgeSize, const Views& texts,
                     const Views& trailing);

} // namespace drovo::markets_kinds_layout
