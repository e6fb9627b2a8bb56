#pragma once
// Gesture recognisers driven by tests as a person's touches would drive them.
// Each has the platform's states (possible → began → changed → ended /
// cancelled / failed for continuous gestures, possible → ended or failed for
// discrete ones), asks its weak delegate the platform's questions in order
// (receive the touch, then begin) and calls its actions at each state change.
#include <functional>
#include <memory>
#include <vector>

#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

class View;
class GestureRecognizer;

class UI_EXPORT GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldReceiveTouch(GestureRecognizer&, Point) { return true; }
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer&) { return true; }
    virtual bool shouldRecognizeSimultaneously(GestureRecognizer&, GestureRecognizer&) { return false; }
    // Failure requirements: whether the recogniser waits until `other` has
    // failed before it may begin, and whether `other` waits for it.
    virtual bool shouldRequireFailureOf(GestureRecognizer&, GestureRecognizer& other) {
        (void)other;
        return false;
    }
    virtual bool shouldBeRequiredToFailBy(GestureRecognizer&, GestureRecognizer& other) {
        (void)other;
        return false;
    }
};

class UI_EXPORT GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };
    using Action = std::function<void(GestureRecognizer&)>;

    GestureRecognizer() = default;
    explicit GestureRecognizer(Action action) { addTarget(std::move(action)); }
    virtual ~GestureRecognizer() = default;

    void addTarget(Action action) { actions_.push_back(std::move(action)); }
    State state() const { return state_; }
    std::shared_ptr<View> view() const { return view_.lock(); }
    bool isEnabled = true;
    bool cancelsTouchesInView = true;
    std::weak_ptr<GestureRecognizerDelegate> delegate;
    Point location() const { return location_; }

    // -- Driving (tests) --
    // A touch lands at `p` (in the view's coordinates). False when the gesture
    // cannot take it (disabled, no interactive visible view, delegate refused).
    bool touchDown(Point p);
    // Cancels a gesture in progress (began/changed go to cancelled).
    void cancel();

    // The recogniser's own answers to the failure-requirement questions
    // (subclasses override; the delegate's are asked besides).
    virtual bool shouldRequireFailureOf(GestureRecognizer& other) {
        (void)other;
        return false;
    }
    virtual bool shouldBeRequiredToFailBy(GestureRecognizer& other) {
        (void)other;
        return false;
    }
    // Whether `waiting` may begin only once `other` has failed: either one's
    // own answer or its delegate's, asked from both sides.
    static bool waitsForFailure(GestureRecognizer& waiting, GestureRecognizer& other);
    // Whether the two may be recognised at once: either delegate says so.
    static bool canRecognizeSimultaneously(GestureRecognizer& a, GestureRecognizer& b);

protected:
    // Whether a touch landing at `p` (in the view's coordinates) can start
    // this gesture at all, before the delegate is asked.
    virtual bool acceptsTouchAt(Point p) const {
        (void)p;
        return true;
    }
    // Whether the gesture can start at all (before the delegate is asked).
    virtual bool canBegin() { return true; }
    // Asks shouldBegin; moves to began (or failed) and calls the actions.
    bool begin();
    void setState(State s);
    void fail() { setState(State::failed); }
    bool touching_ = false;
    Point location_;

private:
    friend class View;
    std::vector<Action> actions_;
    State state_ = State::possible;
    std::weak_ptr<View> view_;
};

class UI_EXPORT TapGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    int numberOfTapsRequired = 1;
    int numberOfTouchesRequired = 1;
    // A full tap at `p`: touch, delegate questions, recognised (ended) and actions.
    bool tap(Point p = {});
};

class UI_EXPORT LongPressGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    double minimumPressDuration = 0.5;
    // Holds for `seconds`: long enough → began (then release() ends it); too short → failed.
    bool press(Point p, double seconds);
    void moveTo(Point p);
    void release();
};

class UI_EXPORT PanGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    // The first move after touchDown asks shouldBegin and begins; later ones change.
    void move(Point translation, Point velocity = {});
    // Ends (lifts the finger) with the last velocity.
    void release(Point velocity);
    void release() { release(velocity_); }
    Point translation() const { return translation_; }
    void setTranslation(Point t) { translation_ = t; }
    Point velocity() const { return velocity_; }

private:
    Point translation_;
    Point velocity_;
};

// The edge pan of a navigation stack's interactive pop: it takes only a touch
// that lands within `edgeWidth` of its view's leading edge (the left one, the
// right one in a right-to-left layout), so a sideways drag elsewhere is left
// to the pans under it (a pager, a list row).
class UI_EXPORT ScreenEdgePanGestureRecognizer : public PanGestureRecognizer {
public:
    using PanGestureRecognizer::PanGestureRecognizer;
    static constexpr double edgeWidth = 20;

protected:
    bool acceptsTouchAt(Point p) const override;
    // Only a drag away from the edge, more sideways than up or down.
    bool canBegin() override;
};

// Two fingers moving apart or together; here the window's wheel turned with
// a modifier held, one step at a time.
class UI_EXPORT PinchGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    // The scale from where the fingers landed (1: as they were).
    double scale() const { return scale_; }
    void setScale(double s) { scale_ = s; }
    // A whole pinch at `at` (in the view's coordinates) to `scale`: began,
    // changed and ended, each heard by the actions. False when the gesture
    // cannot take the touch or does not begin.
    bool pinch(Point at, double scale);

private:
    double scale_ = 1;
};

enum SwipeDirection : unsigned { swipeRight = 1, swipeLeft = 2, swipeUp = 4, swipeDown = 8 };

class UI_EXPORT SwipeGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    unsigned direction = swipeRight;
    // Recognised only in one of the accepted directions.
    bool swipe(unsigned swipeDirection, Point at = {});
};

} // namespace ui
