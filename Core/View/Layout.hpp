#pragma once
// The few shapes every screen's layout is made of, by constraints and stacks
// so that each follows the screen's size: edges pinned to a holder (or its
// safe area), a view centred in one, a fixed size, stacks, a view boxed at
// insets or held at one edge of a row, and self-sizing lists. Each feature
// lays its screens out with these; its own helpers build on them. Each
// constraint a helper makes is named by the helper and the line that called it
// ("pin Core/Scenes/Chat/ChatController.cpp:120"), so a broken one is found
// at once (the layout pass logs a broken constraint by its identifier).
//
// A screen uses one of two forms, by what it places:
// - The placing helpers (fill, pin, pinToSafeArea, center, fixSize, boxed,
//   atLeadingEdge, ...) for a view that one holder places on its own: they
//   adopt the view and activate at once.
// - The constraint shapes (edgesTo, safeEdgesTo, below, after, sizeOf,
//   widthAs, equal, atLeast, scaled, ...) in one `activate({...})` list for
//   views placed against each other or against guides (`equal`, `atLeast`,
//   `atMost` and `scaled` tie any two anchors of one kind); a list built up in
//   a loop is activated the same way (`activate({list})`), and `join` keeps
//   one to change later.
// Stacks come from column, row, evenRow or stack, not by hand. A constraint
// or stack a screen still makes from the platform's own calls says why on its
// line, in a comment beginning "raw layout:" (scripts/check-layout holds to it).
// A screen never calls the platform's `LayoutConstraint::activate` itself.
#include <initializer_list>
#include <memory>
#include <source_location>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace ui {
class LayoutConstraint;
class LayoutGuide;
class StackView;
class TableView;
class View;
} // namespace ui

namespace drovo::layout {

using Views = std::vector<std::shared_ptr<ui::View>>;
using Insets = ui::EdgeInsets;
// The priority a constraint is kept at unless one says otherwise.
constexpr float required = ui::LayoutPriority::required;

// Which edges pin and pinToSafeArea tie.
namespace edges {
constexpr unsigned top = 1, leading = 2, bottom = 4, trailing = 8, sides = leading | trailing, all = 15;
// Centres on the other's, for edgesTo only (a view's edges and centres in one).
constexpr unsigned centerX = 16, centerY = 32;
} // namespace edges

// A controller's own view, made at the size every controller's view starts
// at; its container then gives it the size it is shown at, so nothing in it
// may be laid out from this first size.
CORE_EXPORT std::shared_ptr<ui::View> rootView();
CORE_EXPORT std::shared_ptr<ui::View> rootViewFromNib();

// The height of the window the view is shown in (the screen's while it is in
// none): a sheet's cap follows the window, not the device.
CORE_EXPORT double shownHeight(const ui::View& view);

// A view outside the holder becomes its subview (one already inside it, at
// any depth, stays where it is); either way constraints place it from now on.
CORE_EXPORT void adopt(const std::shared_ptr<ui::View>& view, ui::View& holder);

// A subview that fills the view by its autoresizing mask, to pin a view's
// content to while the view is being made (its own anchors need it owned,
// which it is not in its constructor).
CORE_EXPORT std::shared_ptr<ui::View> contentHolder(ui::View& view);

// Adds the view on top of the holder's subviews, filling it at the insets
// and placed there at once (its frame is set now). Constraints hold it from
// then on; while the holder is still being made (nothing owns it, so it has
// no anchors yet) its mask does, which places it the same.
CORE_EXPORT void fill(const std::shared_ptr<ui::View>& view, ui::View& holder, Insets insets = {},
                      std::source_location where = std::source_location::current());

// Ties the view's edges to the holder's, the insets inside (adopting it).
CORE_EXPORT void pin(const std::shared_ptr<ui::View>& view, ui::View& holder, Insets insets = {}, unsigned which = edges::all,
                     std::source_location where = std::source_location::current());
// The same to the holder's safe area.
CORE_EXPORT void pinToSafeArea(const std::shared_ptr<ui::View>& view, ui::View& holder, Insets insets = {},
                               unsigned which = edges::all, std::source_location where = std::source_location::current());
// Pins the holder's content (its last subview, which its constructor made)
// to its edges, once: a view's own anchors only work once it is owned, so
// its maker or its move into a superview does this, not its constructor.
CORE_EXPORT void pinContent(ui::View& holder, Insets insets = {}, std::source_location where = std::source_location::current());

// Centres the view on the holder (adopting it), moved by `offset`; on one
// axis only with centerX or centerY.
CORE_EXPORT void center(const std::shared_ptr<ui::View>& view, ui::View& holder, ui::Point offset = {},
                        std::source_location where = std::source_location::current());
CORE_EXPORT void centerX(const std::shared_ptr<ui::View>& view, ui::View& holder, double offset = 0,
                         std::source_location where = std::source_location::current());
CORE_EXPORT void centerY(const std::shared_ptr<ui::View>& view, ui::View& holder, double offset = 0,
                         std::source_location where = std::source_location::current());

// A width and a height the view keeps (a negative one is left free), at the
// priority given (below required, a size the view gives up before breaking
// another constraint).
CORE_EXPORT void fixSize(ui::View& view, double width, double height, float priority = required,
                         std::source_location where = std::source_location::current());

// How the views of a column or a row sit across it.
using Align = ui::StackView::Alignment;
// Which way a stack runs, and how its views share its length.
using Axis = ui::StackView::Axis;
using Distribution = ui::StackView::Distribution;
// The views one under the other, `spacing` apart (null entries left out).
CORE_EXPORT std::shared_ptr<ui::StackView> column(double spacing, const Views& views, Align align = Align::fill);
// The views side by side, leading to trailing, `spacing` apart (null entries left out).
CORE_EXPORT std::shared_ptr<ui::StackView> row(double spacing, const Views& views, Align align = Align::fill);
// A row whose views share its width equally, `spacing` apart.
CORE_EXPORT std::shared_ptr<ui::StackView> evenRow(double spacing, const Views& views);
// Every setting of a stack's arrangement, for one that column, row and
// evenRow do not give (a column of equal rows, views spread apart, an axis
// chosen at run time), named where they differ from the platform's:
// `stack({.axis = Axis::vertical, .spacing = 12, .distribution = Distribution::fillEqually}, {...})`.
struct Arrangement {
    Axis axis = Axis::horizontal;
    double spacing = 0;
    Align align = Align::fill;
    Distribution distribution = Distribution::fill;
};
// A stack of the views (null entries left out) arranged as `how` says.
CORE_EXPORT std::shared_ptr<ui::StackView> stack(const Arrangement& how, const Views& views = {});
// A view holding `inner` at the insets (a text in its coloured box).
CORE_EXPORT std::shared_ptr<ui::View> boxed(const std::shared_ptr<ui::View>& inner, Insets insets,
                                            std::source_location where = std::source_location::current());
// A row holding the view at its own width from its leading edge (at the inset).
CORE_EXPORT std::shared_ptr<ui::View> atLeadingEdge(const std::shared_ptr<ui::View>& view, Insets insets = {},
                                                    std::source_location where = std::source_location::current());
// A row holding the view (of its size) at its trailing edge.
CORE_EXPORT std::shared_ptr<ui::View> atTrailingEdge(const std::shared_ptr<ui::View>& view, double width, double height,
                                                     std::source_location where = std::source_location::current());

// The same shapes as constraints not yet active, to sit in one list with a
// screen's other constraints (no view is adopted: both are already placed).
using Constraint = std::shared_ptr<ui::LayoutConstraint>;
using Constraints = std::vector<Constraint>;
// The view's edges at the insets inside the other's (or its safe area's);
// with edges::centerX or centerY in `which`, also its centre on the other's.
CORE_EXPORT Constraints edgesTo(ui::View& view, ui::View& other, Insets insets = {}, unsigned which = edges::all,
                                std::source_location where = std::source_location::current());
CORE_EXPORT Constraints edgesTo(ui::View& view, const ui::LayoutGuide& guide, Insets insets = {}, unsigned which = edges::all,
                                std::source_location where = std::source_location::current());
CORE_EXPORT Constraints safeEdgesTo(ui::View& view, ui::View& other, Insets insets = {}, unsigned which = edges::all,
                                    std::source_location where = std::source_location::current());
// The view's centre on the other's.
CORE_EXPORT Constraints centersOn(ui::View& view, ui::View& other, std::source_location where = std::source_location::current());
// A width and a height the view keeps.
CORE_EXPORT Constraints sizeOf(ui::View& view, double width, double height,
                               std::source_location where = std::source_location::current());
// One size the view keeps, at the priority given.
CORE_EXPORT Constraint widthOf(ui::View& view, double width, float priority = required,
                               std::source_location where = std::source_location::current());
CORE_EXPORT Constraint heightOf(ui::View& view, double height, float priority = required,
                                std::source_location where = std::source_location::current());
// The view's top `gap` below the other's bottom.
CORE_EXPORT Constraint below(ui::View& view, ui::View& above, double gap = 0,
                             std::source_location where = std::source_location::current());
// Their mirror images: the view's bottom `gap` above the other's top, and
// its trailing edge `gap` before the other's leading edge.
CORE_EXPORT Constraint above(ui::View& view, ui::View& under, double gap = 0,
                             std::source_location where = std::source_location::current());
CORE_EXPORT Constraint before(ui::View& view, ui::View& next, double gap = 0,
                              std::source_location where = std::source_location::current());

// One entry of a list to activate: a constraint, or a shape's several.
struct Rules {
    Constraints list;
    Rules(Constraint one) : list{std::move(one)} {}
    Rules(Constraints many) : list(std::move(many)) {}
};
// Activates the whole list at once, in its order.
CORE_EXPORT void activate(std::initializer_list<Rules> rules);
// The list's constraints in its order, kept to activate or change later.
CORE_EXPORT Constraints join(std::initializer_list<Rules> rules);

// A list whose rows size themselves around the row height they estimate.
CORE_EXPORT void selfSizingRows(ui::TableView& table, double estimate);

// Two more shapes as constraints, beside `below`: a view after another in a
// row, and a size taken from another view's (or a guide's).
// The view's leading edge `gap` after the other's trailing edge.
CORE_EXPORT Constraint after(ui::View& view, ui::View& before, double gap = 0,
                             std::source_location where = std::source_location::current());
// The view's width (height) the other's plus `extra` (a negative one narrower).
CORE_EXPORT Constraint widthAs(ui::View& view, ui::View& other, double extra = 0,
                               std::source_location where = std::source_location::current());
CORE_EXPORT Constraint widthAs(ui::View& view, const ui::LayoutGuide& guide, double extra = 0,
                               std::source_location where = std::source_location::current());
CORE_EXPORT Constraint heightAs(ui::View& view, ui::View& other, double extra = 0,
                                std::source_location where = std::source_location::current());

// Inequalities between two anchors of one kind, not yet active: `anchor` at
// least (at most) `other` plus `constant` ("the label's bottom at least 8 above
// the cell's", "a width no more than the card's").
CORE_EXPORT Constraint atLeast(const ui::LayoutXAxisAnchor& anchor, const ui::LayoutXAxisAnchor& other, double constant = 0,
                               std::source_location where = std::source_location::current());
CORE_EXPORT Constraint atLeast(const ui::LayoutYAxisAnchor& anchor, const ui::LayoutYAxisAnchor& other, double constant = 0,
                               std::source_location where = std::source_location::current());
CORE_EXPORT Constraint atLeast(const ui::LayoutDimensionAnchor& anchor, const ui::LayoutDimensionAnchor& other,
                               double constant = 0, std::source_location where = std::source_location::current());
CORE_EXPORT Constraint atMost(const ui::LayoutXAxisAnchor& anchor, const ui::LayoutXAxisAnchor& other, double constant = 0,
                              std::source_location where = std::source_location::current());
CORE_EXPORT Constraint atMost(const ui::LayoutYAxisAnchor& anchor, const ui::LayoutYAxisAnchor& other, double constant = 0,
                              std::source_location where = std::source_location::current());
CORE_EXPORT Constraint atMost(const ui::LayoutDimensionAnchor& anchor, const ui::LayoutDimensionAnchor& other,
                              double constant = 0, std::source_location where = std::source_location::current());
// `anchor` equal to `other` plus `constant`, for the anchors no shape above
// ties (an edge to a centre, a baseline to a baseline, a guide's edge) or a
// constraint kept to change later ("the retry's top 48 under the centre").
CORE_EXPORT Constraint equal(const ui::LayoutXAxisAnchor& anchor, const ui::LayoutXAxisAnchor& other, double constant = 0,
                             std::source_location where = std::source_location::current());
CORE_EXPORT Constraint equal(const ui::LayoutYAxisAnchor& anchor, const ui::LayoutYAxisAnchor& other, double constant = 0,
                             std::source_location where = std::source_location::current());
CORE_EXPORT Constraint equal(const ui::LayoutDimensionAnchor& anchor, const ui::LayoutDimensionAnchor& other, double constant = 0,
                             std::source_location where = std::source_location::current());
// A size of at least (at most) `size`.
CORE_EXPORT Constraint atLeast(const ui::LayoutDimensionAnchor& anchor, double size,
                               std::source_location where = std::source_location::current());
CORE_EXPORT Constraint atMost(const ui::LayoutDimensionAnchor& anchor, double size,
                              std::source_location where = std::source_location::current());
// A size `multiplier` times another's plus `constant`, held as `relation` says
// (a square's height its width, a bar a third of its track).
CORE_EXPORT Constraint scaled(const ui::LayoutDimensionAnchor& anchor, const ui::LayoutDimensionAnchor& other, double multiplier,
                              double constant = 0, ui::LayoutRelation relation = ui::LayoutRelation::equal,
                              std::source_location where = std::source_location::current());
// A position `multiplier` times another's (a centre at a share of the holder's).
CORE_EXPORT Constraint scaled(const ui::LayoutXAxisAnchor& anchor, const ui::LayoutXAxisAnchor& other, double multiplier,
                              double constant = 0, ui::LayoutRelation relation = ui::LayoutRelation::equal,
                              std::source_location where = std::source_location::current());
CORE_EXPORT Constraint scaled(const ui::LayoutYAxisAnchor& anchor, const ui::LayoutYAxisAnchor& other, double multiplier,
                              double constant = 0, ui::LayoutRelation relation = ui::LayoutRelation::equal,
                              std::source_location where = std::source_location::current());

} // namespace drovo::layout
