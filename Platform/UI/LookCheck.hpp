#pragma once
// What a person would see wrong on a window, read from its tree and from the
// renderer's own picture of it: texts at no size, over each other, cut by
// their row, under a shown bar, too faint to read against what is drawn
// behind them; texts and controls past any edge of the screen; views laid
// out at a negative width or height; texts the renderer cut with an ellipsis
// that their own settings did not ask for; buttons that show nothing;
// pictures drawn as the grey placeholder (an image without pixels: a name
// the asset catalogue lacks, a remote image that never came); charts and
// self-drawn views that draw nothing but their fill, image views whose image
// is all clear; a popover, sheet or menu (or a card of a presented
// container over the whole screen) that is not opaque where it shows
// content; at a tablet's width, a screen whose texts, controls, pictures and
// list rows all end within a phone's width;
// required constraints the layout pass broke (passed in, as the pass logs
// them). And what a person cannot see or use: a control or a list row that
// acts on a tap (each half of a row of two) whose middle, tapped as a finger
// would, lands on another view drawn over it, a list's line cut by an opaque
// view over the list, where no offset the list can reach brings them out from
// under it whole (a floating band at a list's end); texts on one line whose
// glyphs touch; a badge drawing its shape without the glyph its kind carries
// elsewhere on the screen (a role badge without its letter); a
// control or text view to type in that adds
// nothing to the picture (the window drawn again without it, in its box only)
// or adds it at a contrast under the text minimum (a text field with neither
// text nor placeholder, its box not made out), a button whose own glyph is
// mostly lost against what is behind it; a control drawn as enabled,
// with an action, whose tap is refused; a slider whose handles do not stand
// out; a text holding a character its face has no glyph for; a bar chart whose
// bars are all of one height for values that differ (so too bars a list's rows
// draw side by side, each over its value label), a line chart whose value
// labels lie over each other; a band of bare background of 100 points or more
// under the navigation bar or at the top of a presented card (content set in
// the middle aside), a row's card whose left and right insets differ by more
// than 16 points, a filled or framed box of 100 points or more that stands
// more than twice the height of what it holds. The parts a composite control
// draws itself (a search bar's cancel button, its field's clear mark, a
// segmented control's segments, a toolbar's items) are controls to it, judged
// as covered, dead and invisible as buttons are. A presented popup or sheet
// that no control of its own closes (no close, cancel or back, no tap outside
// it) leaves a person no way out. A notice (a view marked with the notice
// trait: a toast) under a view drawn after it in any layer is covered; so is a
// list's line under a band floating over it from a layer above the screen's
// (not an input panel, nor what is presented over the screen) that the list
// cannot scroll it clear of. A list's row marked selected (a table's row of
// selection style none, or a collection's item) drawn as its list's unselected
// rows are, with no colour or shown part of its own, leaves a person unable to
// tell which one is chosen. While a navigation stack moves between screens, a
// band across it where every pixel is the window's black or the bare fill of
// the stack's view is a band neither screen draws. A list row's lowest texts
// or pictures that stand much nearer the next row's first ones than their own
// row's, with nothing drawn between the rows to part them (a card's edge, a
// separator), read as the next row's. A control laid over a list's row cards
// from outside the list that stands across a card's edge, part over it and
// part past it, is placed for cards of another width. A control that writes a
// text beside an image view of its own left without an image keeps an empty
// picture's band. A badge's letter pressed against one side of its shape
// while the other side stands open is set at the shape's edge, where it is cut.
// A view placed by constraints that leave its position or size on an axis
// open (bounds only there) stands where the solve happened to put it (named
// with the constraints it has on that axis); a text or a control its constraints place past the
// edge of a superview that clips it is cut there (named with the constraints
// that place that edge), and one placed past the screen's or its row's edge
// names them too.
//
// A cut text is meant where the view asks for it: a label whose screen set a
// truncating line-break mode itself (tail, head or middle), or whose
// attributed text's paragraph style truncates, and a button whose title
// label is such a label. The label's default mode also cuts the tail, but a
// label left at it asks for nothing: its text is expected to fit.
#include <string>
#include <utility>
#include <vector>

#include "UIExport.hpp"

namespace ui {

class Window;

struct UI_EXPORT LookFault {
    LookFault() = default;
    LookFault(std::string kind, std::string view, std::string detail, std::string where = {})
        : kind(std::move(kind)), view(std::move(view)), detail(std::move(detail)), where(std::move(where)) {}
    // "zero-size", "negative-size", "overlap", "past-row", "under-bar",
    // "off-screen", "cut-text", "low-contrast", "blank-button", "placeholder",
    // "draws-nothing", "see-through", "phone-width", "broken-constraint",
    // "covered", "invisible-control", "looks-enabled-but-dead", "empty-slider",
    // "missing-glyph", "blank-band", "chart-scale", "blank-badge",
    // "no-way-out", "selection-unseen", "transition-band", "chart-labels", "blank-card" (LookCheckCharts.hpp),
    // "next-row", "past-card", "blank-picture", "badge-edge", "ambiguous-layout",
    // "past-superview".
    std::string kind;
    // The view's identifier, else its nearest identified ancestor's and its
    // class ("Parent.id>Label"); for an overlap, both views joined by " + ";
    // for a see-through, the presented view; for a phone-width, the screen's
    // controller class.
    std::string view;
    // The measure behind it, for a person reading the report.
    std::string detail;
    // Where the code set the identifier that names the view
    // ("Core/Scenes/Chat/ChatController.cpp:120"); empty when unknown.
    std::string where;
};

// The widest phone's width: a screen at a wider window whose content ends
// within it is laid out on a phone's frames.
inline constexpr double phoneWidth = 390;

// The smallest contrast ratio a text may have against what is behind it.
inline constexpr double minimumTextContrast = 3.0;

// The WCAG contrast ratio of two opaque colours given as 0..1 components.
UI_EXPORT double contrastRatio(double r1, double g1, double b1, double r2, double g2, double b2);

// Checks the window as it stands (after its layout pass); the lines the
// layout pass logged for broken required constraints become faults of their own.
UI_EXPORT std::vector<LookFault> checkLooks(Window& window, const std::vector<std::string>& brokenConstraints = {});

// One line a fault: "<kind> <view>  (<detail>; named at <where>)".
UI_EXPORT std::string formatLookFaults(const std::vector<LookFault>& faults);

} // namespace ui
