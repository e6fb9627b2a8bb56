#pragma once
// Finding and acting on what a screen shows, as a person would: views by
// accessibility identifier or by the text they show, taps on controls, bar
// and tab items, list rows and alert actions, typing, scrolling and going
// back. One implementation for the program's console and the tests' UI
// driver; every action answers an error text instead of acting when its
// target is not there or cannot be touched, and then changes nothing.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

class LongPressGestureRecognizer;
class View;
class ViewController;
class Window;

struct ActionResult {
    bool ok = true;
    std::string error; // one line, when not ok

    static ActionResult success() { return {}; }
    static ActionResult failure(std::string error) { return {false, std::move(error)}; }
    explicit operator bool() const { return ok; }
};

class UI_EXPORT ScreenActions {
public:
    // Over a view tree; a window also brings its controllers (tab and bar
    // items, alerts, going back).
    explicit ScreenActions(std::shared_ptr<View> root);

    // Matches in depth-first order, a shown bar's title view and items'
    // custom views right after the bar; with topmostFirst the window's later
    // subviews (what was presented last) are searched first.
    bool topmostFirst = false;
    // As under a finger: a target found by identifier or text is acted on
    // only when a hit test at the middle of its visible part finds it, a view
    // inside it or one it lies in (the console's actions).
    bool onlyWhereTouchable = false;

    std::vector<std::shared_ptr<View>> findAll(const std::function<bool(const View&)>& match) const;
    std::shared_ptr<View> find(const std::string& identifier) const;
    std::shared_ptr<View> findByText(const std::string& text) const;
    // "IDENTIFIER@TEXT": the shown view of that identifier inside the list row
    // (table or collection cell) that shows TEXT, for rows of one kind.
    std::shared_ptr<View> findInRow(const std::string& target) const;

    // By identifier, else by shown text: an alert's action on top, a control
    // (a title label's tap lands on its button), a list row, else the tap
    // recognisers of the view and its ancestors; a bar button or toolbar
    // item, a search bar's "Annulla", a tab; "IDENTIFIER@TEXT", that view of
    // the row showing TEXT.
    ActionResult tap(const std::string& identifierOrText) const;
    // The tap recognisers of the view hit at the point and of its ancestors,
    // innermost first, then the nearest control, list row or collection item
    // unless a recogniser that cancels touches recognised it.
    ActionResult tapAt(Point point) const;
    // A finger held still at the point for `seconds`: the long-press
    // recognisers of the view hit there and of its ancestors, innermost
    // first, the first that begins takes it (and gets `held`, to be released
    // at the lift); else a held list item shows its delegate's context menu
    // beside it, a button with a menu shows that. A hold too short for any
    // of them is a tap.
    ActionResult holdAt(Point point, double seconds, std::shared_ptr<LongPressGestureRecognizer>& held) const;
    // The same, then the lift; by identifier or shown text, at the target's
    // middle. Once a recogniser has begun, `whileHeld` is given the rest of
    // the hold (past its minimum duration) to let pass before the lift.
    ActionResult pressAt(Point point, double seconds, const std::function<void(double)>& whileHeld = {}) const;
    ActionResult press(const std::string& identifierOrText, double seconds,
                       const std::function<void(double)>& whileHeld = {}) const;
    // The system's long press: how long a context menu's hold lasts.
    static constexpr double longPressSeconds = 0.5;
    // Types into a text field, text view or search bar; a date picker takes the text as a
    // date ("yyyy-MM-dd HH:mm" or "yyyy-MM-dd" in the device's zone) and
    // picks it as a person does (editor opened, date picked, editor closed).
    ActionResult type(const std::string& identifier, const std::string& text) const;
    ActionResult pressReturn(const std::string& identifier) const;
    // Empties a text field or a search bar as its clear button does (its delegate may refuse).
    ActionResult clear(const std::string& identifier) const;
    // Moves a scroll view's (table's, collection's) content by that many
    // points down (negative: up), kept inside the content.
    ActionResult scroll(const std::string& identifier, double points) const;
    // The text a label, field, button or text view shows.
    ActionResult text(const std::string& identifier, std::string& out) const;

    // The part of the view a person sees, in the root's points: its bounds
    // cut by every ancestor that clips them (a list scrolled) and by the
    // root. Empty when nothing of it shows.
    Rect visiblePart(const View& view) const;
    // Whether a finger at `point` (the root's points, on the view's visible
    // part) reaches the view: the hit test there finds it, a view inside it
    // or one it lies in; else the refusal says what covers it, or that the
    // view is out of view. Always reached without onlyWhereTouchable.
    ActionResult touchable(const View& view, const std::string& target, Point point) const;
    // The same at the middle of the view's visible part.
    ActionResult touchable(const View& view, const std::string& target) const;
    // With onlyWhereTouchable, a row showing the text that a list a finger
    // reaches holds off screen (scrolled out): the refusal that it is out of
    // view at the row's middle. Success when no such list holds one.
    ActionResult rowOutOfView(const std::string& text) const;

    const std::shared_ptr<View>& root() const { return root_; }

private:
    std::shared_ptr<View> root_;
};

// The controller presented last over the window's root (the root itself
// when nothing is presented).
UI_EXPORT std::shared_ptr<ViewController> topPresentedController(const Window& window);
// The screen a person looks at: the top presented controller, descending
// into navigation stacks' top screens (a tab bar controller is the screen
// itself, its selected tab a part of it).
UI_EXPORT std::shared_ptr<ViewController> topScreen(const Window& window);
// Back as a person goes back: dismisses what is presented on top, else
// pops the innermost navigation stack holding more than one screen.
UI_EXPORT ActionResult goBack(const Window& window, bool animated = true);

} // namespace ui
