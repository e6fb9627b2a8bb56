/*
 * Runs gestures as a state machine: touchDown admits a touch, begin asks the subclass and the
 * delegate, and setState stores the state and runs the actions. Taps and swipes jump straight to
 * ended, while long presses, pans and pinches pass through began. An absent delegate refuses
 * nothing.
 */
#include "Platform/UI/GestureRecognizer.hpp"

#include <cmath>

#include "Platform/UI/LayoutDirection.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

bool GestureRecognizer::touchDown(Point p) {
    auto v = view();
    if (!isEnabled || !v || !v->isUserInteractionEnabled() || !v->isEffectivelyVisible() || v->isAnimatingWithoutInteraction())
        return false;
    // Clears the result of the previous gesture even if the touch is refused just below.
    if (state_ != State::possible) state_ = State::possible; // a new touch starts a new recognition
    if (!acceptsTouchAt(p)) return false;
    if (auto d = delegate.lock(); d && !d->gestureRecognizerShouldReceiveTouch(*this, p)) return false;
    location_ = p;
    touching_ = true;
    return true;
}

// Either side can ask for the wait, through its own method or its delegate. The edge rule comes
// first, so no delegate can lift it; between two edge pans the other rules decide.
bool GestureRecognizer::waitsForFailure(GestureRecognizer& waiting, GestureRecognizer& other) {
    if (&waiting == &other) return false;
    // A touch at the screen's edge goes to the edge's gesture (going back)
    // before the pans under it: they wait until it fails.
    if (dynamic_cast<ScreenEdgePanGestureRecognizer*>(&other) && !dynamic_cast<ScreenEdgePanGestureRecognizer*>(&waiting))
        return true;
    if (waiting.shouldRequireFailureOf(other) || other.shouldBeRequiredToFailBy(waiting)) return true;
    if (auto d = waiting.delegate.lock(); d && d->shouldRequireFailureOf(waiting, other)) return true;
    if (auto d = other.delegate.lock(); d && d->shouldBeRequiredToFailBy(other, waiting)) return true;
    return false;
}

// One delegate's yes is enough; the other cannot veto it.
bool GestureRecognizer::canRecognizeSimultaneously(GestureRecognizer& a, GestureRecognizer& b) {
    if (auto d = a.delegate.lock(); d && d->shouldRecognizeSimultaneously(a, b)) return true;
    if (auto d = b.delegate.lock(); d && d->shouldRecognizeSimultaneously(b, a)) return true;
    return false;
}

bool GestureRecognizer::begin() {
    if (!canBegin()) {
        // Ending the touch makes a pan ignore further moves, so a refused gesture cannot begin
        // later in the same touch.
        touching_ = false;
        fail();
        return false;
    }
    if (auto d = delegate.lock(); d && !d->gestureRecognizerShouldBegin(*this)) {
        touching_ = false;
        fail();
        return false;
    }
    setState(State::began);
    return true;
}

void GestureRecognizer::setState(State s) {
    state_ = s;
    if (s == State::failed || s == State::possible) return;
    // Keeps the recognizer alive if an action drops its last owner, which requires that a
    // shared_ptr owns it. The loop runs over a copy, so actions may change the list meanwhile.
    auto self = shared_from_this();
    for (auto action : std::vector<Action>(actions_)) action(*this);
}

void GestureRecognizer::cancel() {
    touching_ = false;
    // Actions hear of a cancel only if the gesture had begun; one that already ended or failed
    // keeps its state.
    if (state_ == State::began || state_ == State::changed) setState(State::cancelled);
    else if (state_ == State::possible) fail();
}

bool TapGestureRecognizer::tap(Point p) {
    if (!touchDown(p)) return false;
    touching_ = false;
    if (auto d = delegate.lock(); d && !d->gestureRecognizerShouldBegin(*this)) {
        fail();
        return false;
    }
    setState(State::ended);
    return true;
}

bool LongPressGestureRecognizer::press(Point p, double seconds) {
    if (!touchDown(p)) return false;
    // A press of exactly the minimum duration counts.
    if (seconds < minimumPressDuration) {
        touching_ = false;
        fail();
        return false;
    }
    return begin();
}

void LongPressGestureRecognizer::moveTo(Point p) {
    if (state() != State::began && state() != State::changed) return;
    location_ = p;
    setState(State::changed);
}

void LongPressGestureRecognizer::release() {
    touching_ = false;
    if (state() == State::began || state() == State::changed) setState(State::ended);
}

void PanGestureRecognizer::move(Point translation, Point velocity) {
    if (!touching_) return;
    // Stored before begin, because the edge pan's canBegin judges the translation. The first move
    // either begins or fails the gesture; changed comes from the second on.
    translation_ = translation;
    velocity_ = velocity;
    if (state() == State::possible) {
        begin();
        return;
    }
    if (state() == State::began || state() == State::changed) setState(State::changed);
}

void PanGestureRecognizer::release(Point velocity) {
    if (!touching_) return;
    touching_ = false;
    velocity_ = velocity;
    if (state() == State::began || state() == State::changed) setState(State::ended);
    else fail();
}

bool ScreenEdgePanGestureRecognizer::acceptsTouchAt(Point p) const {
    auto v = view();
    if (!v) return false;
    const Rect b = v->bounds();
    if (effectiveUserInterfaceLayoutDirection(*v) == UserInterfaceLayoutDirection::rightToLeft)
        return p.x >= b.maxX() - edgeWidth;
    // The gesture starts at the leading edge: the left one, or the right one in right-to-left
    // layouts.
    return p.x <= b.minX() + edgeWidth;
}

bool PinchGestureRecognizer::pinch(Point at, double scale) {
    if (!touchDown(at)) return false;
    // Actions see a scale of 1 at began, then the final scale at both changed and ended.
    scale_ = 1;
    if (!begin()) return false;
    scale_ = scale;
    setState(State::changed);
    touching_ = false;
    setState(State::ended);
    return true;
}

bool ScreenEdgePanGestureRecognizer::canBegin() {
    auto v = view();
    const Point t = translation();
    // The move must be more horizontal than vertical and point inward: left to right, (30, 10)
    // passes and (10, 10) fails; right to left needs (-30, 10).
    if (!v || std::abs(t.x) <= std::abs(t.y)) return false;
    return effectiveUserInterfaceLayoutDirection(*v) == UserInterfaceLayoutDirection::rightToLeft ? t.x < 0 : t.x > 0;
}

bool SwipeGestureRecognizer::swipe(unsigned swipeDirection, Point at) {
    if (!touchDown(at)) return false;
    touching_ = false;
    // Directions are bit masks, so one shared bit is enough for a match.
    if (!(swipeDirection & direction)) {
        fail();
        return false;
    }
    if (auto d = delegate.lock(); d && !d->gestureRecognizerShouldBegin(*this)) {
        fail();
        return false;
    }
    setState(State::ended);
    return true;
}

} // namespace ui
