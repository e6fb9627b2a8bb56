#pragma once
// A pointer standing in for one finger on a window, plus the hardware
// keyboard: presses, moves and lifts become the toolkit's own touches (a
// press on a control that follows the finger, a slider's thumb, goes to it
// alone; a lift without a move is a tap through ScreenActions::tapAt, a move
// past the slop a PanTouch; held still for the system's long press, a long
// press through ScreenActions::holdAt, ended at the lift, or, where nothing
// takes that, the drag of a collection item that can be dragged once the
// finger moves, dropped where it is let go (a quick pan over such an item
// scrolls what holds it, as on the touch screen); a
// quick stroke along one axis a swipe, for the swipe recognisers under it),
// the wheel scrolls the scroll view under the pointer, keys go
// to the first responder. Points are in the window's coordinates. Main thread.
#include <memory>
#include <string>

#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

class DragDriver;
class LongPressGestureRecognizer;
class PanTouch;
class TouchTracking;
class View;
class Window;

class UI_EXPORT TouchInput {
public:
    // How far the finger moves before a tap becomes a drag, in points.
    static constexpr double slop = 8;
    // A finger still this long has lost its speed.
    static constexpr double heldStillSeconds = 0.1;

    explicit TouchInput(std::shared_ptr<Window> window);
    ~TouchInput();
    TouchInput(const TouchInput&) = delete;
    TouchInput& operator=(const TouchInput&) = delete;

    void press(Point point);
    void move(Point point);
    void lift(Point point);
    // One finger's whole stroke: pressed at `from`, moved there to `to` in
    // small steps, lifted at `to` moving at `velocity` (points a second; zero:
    // held still before the lift). What the window's drags and the console's
    // scroll, swipe and drag do.
    void stroke(Point from, Point to, Point velocity);
    // The same with the finger held still at `from` first, as long as a long
    // press: an item of a collection that drags its items is lifted and
    // dropped at `to` (the console's drag from one target to another).
    void heldStroke(Point from, Point to);
    bool isPressed() const { return pressed_; }

    // Moves the innermost scroll view under the point that can scroll by that
    // many points down (negative: up), kept inside its content. False when
    // nothing there scrolls.
    bool scroll(Point point, double points);
    // Two fingers pinching at the point to `scale` (the window's wheel with a
    // modifier): the pinch recognisers under it, innermost first; false when
    // none takes it.
    bool pinch(Point point, double scale);

    // Into the first responder (a text field or text view); false without one.
    bool typeText(const std::string& text);
    bool pressReturn();
    bool deleteBackward();
    // Back as the console's back goes.
    bool goBack();
    // The cancel button of the search bar shown searching; false without one.
    bool cancelSearch();
    // The keyboard's escape: a search shown ends first, else back.
    bool escape();

private:
    std::shared_ptr<Window> window_;
    bool pressed_ = false;
    Point start_;
    Point last_;
    double lastTime_ = 0;
    Point velocity_;
    std::unique_ptr<PanTouch> pan_;
    std::unique_ptr<DragDriver> drag_;
    // The control following this finger (a slider), while pressed.
    std::shared_ptr<View> tracked_;
    TouchTracking* tracking_ = nullptr;
    // The press's number, for the hold's timer; whether it was held long.
    std::shared_ptr<unsigned> pressNumber_ = std::make_shared<unsigned>(0);
    bool heldLong_ = false;
    // Held for a long press that nothing took: a move lifts the item under it.
    bool liftsOnMove_ = false;
    std::shared_ptr<LongPressGestureRecognizer> held_;
    void holdLong();
    bool track(Point point);
    bool liftItem();
    bool swipe();
    void release();
    void hover(Point point);
};

} // namespace ui
