#include "Platform/UI/TouchInput.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/DropInteraction.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/LayoutDirection.hpp"
#include "Platform/UI/PanTouch.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableViewSwipeActions.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/TouchTracking.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

TouchInput::TouchInput(std::shared_ptr<Window> window) : window_(std::move(window)) {}
TouchInput::~TouchInput() = default;

void TouchInput::press(Point point) {
    if (pan_) pan_->cancel();
    pan_.reset();
    if (drag_) drag_->cancel();
    drag_.reset();
    tracked_.reset();
    tracking_ = nullptr;
    pressed_ = true;
    start_ = last_ = point;
    lastTime_ = dispatch::Clock::uptime();
    velocity_ = {};
    heldLong_ = false;
    liftsOnMove_ = false;
    held_.reset();
    if (track(point)) return;
    // Still held when the long press is due: it is one.
    const unsigned number = ++*pressNumber_;
    std::weak_ptr<unsigned> weak = pressNumber_;
    dispatch::Queue::main()->asyncAfter(ScreenActions::longPressSeconds, [this, weak, number] {
        if (auto current = weak.lock(); current && *current == number) holdLong();
    });
}

// Where nothing takes a long press the touch goes on as any other (a lift
// is still a tap), but a move now lifts the item of a collection that drags
// its items.
void TouchInput::holdLong() {
    if (!pressed_ || pan_ || drag_ || tracking_) return;
    heldLong_ = bool(ScreenActions(window_).holdAt(start_, ScreenActions::longPressSeconds, held_));
    liftsOnMove_ = !heldLong_;
}

// The innermost control under the finger that follows it takes the touch.
bool TouchInput::track(Point point) {
    for (auto v = window_->hitTest(point); v; v = v->superview()) {
        auto* tracking = dynamic_cast<TouchTracking*>(v.get());
        if (!tracking) continue;
        if (!tracking->beginTracking(window_->convert(point, v.get()))) return false;
        tracked_ = v;
        tracking_ = tracking;
        return true;
    }
    return false;
}

void TouchInput::move(Point point) {
    if (!pressed_) return;
    if (tracking_) {
        tracking_->continueTracking(window_->convert(point, tracked_.get()));
        last_ = point;
        return;
    }
    if (heldLong_) {
        if (point == last_) return;
        last_ = point;
        if (auto view = held_ ? held_->view() : nullptr) held_->moveTo(window_->convert(point, view.get()));
        return;
    }
    const Point translation{point.x - start_.x, point.y - start_.y};
    if (!pan_ && !drag_ && std::hypot(translation.x, translation.y) < slop) return;
    const double now = dispatch::Clock::uptime();
    const double elapsed = now - lastTime_;
    // A move to where the finger already is (the lift's own) keeps the speed
    // it had, unless it was held there a while: a flick lifted at its end is
    // still a flick.
    if (point != last_ && elapsed > 1e-6) velocity_ = {(point.x - last_.x) / elapsed, (point.y - last_.y) / elapsed};
    else if (point == last_ && elapsed > heldStillSeconds) velocity_ = {};
    if (point != last_ || elapsed > heldStillSeconds) lastTime_ = now;
    last_ = point;
    if (drag_ || (!pan_ && liftsOnMove_ && liftItem())) {
        hover(point);
        return;
    }
    // The finger landed where it was pressed: that is where the pan starts.
    if (!pan_) pan_ = std::make_unique<PanTouch>(window_, start_);
    pan_->move(translation, velocity_);
}

void TouchInput::lift(Point point) {
    if (!pressed_) return;
    move(point);
    release();
}

void TouchInput::stroke(Point from, Point to, Point velocity) {
    press(from);
    const double distance = std::hypot(to.x - from.x, to.y - from.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(distance / slop)));
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    velocity_ = velocity;
    release();
}

void TouchInput::heldStroke(Point from, Point to) {
    press(from);
    if (pressed_ && !tracking_) liftsOnMove_ = true;
    const double distance = std::hypot(to.x - from.x, to.y - from.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(distance / slop)));
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    velocity_ = {};
    release();
}

void TouchInput::release() {
    pressed_ = false;
    ++*pressNumber_;
    if (heldLong_) {
        heldLong_ = false;
        if (auto held = std::move(held_)) held->release();
        return;
    }
    if (tracking_) {
        auto tracked = std::move(tracked_);
        auto* tracking = tracking_;
        tracking_ = nullptr;
        tracking->endTracking(window_->convert(last_, tracked.get()));
        return;
    }
    if (drag_) {
        drag_->drop();
        drag_.reset();
        return;
    }
    if (pan_) {
        // A swipe recognised takes the touch from the pans, unless a row's
        // sideways pan has it (its actions, not the screen's swipe).
        // The same for the back gesture from the edge.
        const auto participants = pan_->participants();
        const bool kept = std::any_of(participants.begin(), participants.end(), [this](const auto& g) {
            return (isRowActionsPan(*g) || std::dynamic_pointer_cast<ScreenEdgePanGestureRecognizer>(g)) &&
                   pan_->isRecognizing(*g);
        });
        if (!kept && swipe()) pan_->cancel();
        else pan_->release(velocity_);
        pan_.reset();
        return;
    }
    auto hit = window_->hitTest(start_);
    // A search bar's cancel button ends the search: the bar is not edited again.
    for (auto v = hit; v; v = v->superview())
        if (auto bar = std::dynamic_pointer_cast<SearchBar>(v)) {
            if (bar->cancelButtonFrame().contains(window_->convert(start_, bar.get()))) hit = nullptr;
            break;
        }
    ScreenActions(window_).tapAt(start_);
    // A tap on a text field or text view puts the caret there, as the
    // touch screen does (a field's own tap only sends its control events);
    // so does a tap on what the field shows inside it (its placeholder's label).
    for (auto v = hit; v && v->window(); v = v->superview()) {
        if (v->canBecomeFirstResponder()) {
            if (!v->isFirstResponder()) v->becomeFirstResponder();
            break;
        }
        // A control inside (a field's button) keeps the tap to itself.
        if (std::dynamic_pointer_cast<Control>(v)) break;
    }
}

bool TouchInput::pinch(Point point, double scale) {
    if (!(scale > 0) || !std::isfinite(scale)) return false;
    for (auto v = window_->hitTest(point); v; v = v->superview())
        for (const auto& recognizer : std::vector(v->gestureRecognizers()))
            if (auto pinching = std::dynamic_pointer_cast<PinchGestureRecognizer>(recognizer))
                if (pinching->pinch(window_->convert(point, v.get()), scale)) return true;
    return false;
}

// A quick stroke mostly along one axis is a swipe: the swipe recognisers of
// the view it landed on and of its ancestors, innermost first, hear it (the
// first in its direction takes it), unless a scroll view on the way moves
// along that axis: its pan keeps the stroke.
bool TouchInput::swipe() {
    constexpr double swipeSpeed = 300;
    const Point moved{last_.x - start_.x, last_.y - start_.y};
    const bool horizontal = std::abs(moved.x) >= std::abs(moved.y);
    const double distance = horizontal ? std::abs(moved.x) : std::abs(moved.y);
    const double speed = horizontal ? std::abs(velocity_.x) : std::abs(velocity_.y);
    // From the screen's leading edge inwards, a drag at any speed is the
    // edge's swipe (the side menu's), as the platform's edge gestures are.
    const Rect screen = window_->bounds();
    const bool rightToLeft = effectiveUserInterfaceLayoutDirection(*window_) == UserInterfaceLayoutDirection::rightToLeft;
    const bool fromEdge =
        horizontal && (rightToLeft ? start_.x >= screen.maxX() - ScreenEdgePanGestureRecognizer::edgeWidth && moved.x < 0
                                   : start_.x <= screen.minX() + ScreenEdgePanGestureRecognizer::edgeWidth && moved.x > 0);
    if (distance < slop * 2 || (speed < swipeSpeed && !fromEdge)) return false;
    const unsigned direction = horizontal ? (moved.x > 0 ? swipeRight : swipeLeft) : (moved.y > 0 ? swipeDown : swipeUp);
    for (auto v = window_->hitTest(start_); v; v = v->superview()) {
        if (auto* scroll = dynamic_cast<ScrollView*>(v.get()); scroll && scroll->isScrollEnabled) {
            const Size content = scroll->contentSize(), shown = scroll->bounds().size;
            if (horizontal ? (content.width > shown.width || scroll->alwaysBounceHorizontal)
                           : (content.height > shown.height || scroll->alwaysBounceVertical))
                return false;
        }
        for (const auto& recognizer : v->gestureRecognizers()) {
            auto swiping = std::dynamic_pointer_cast<SwipeGestureRecognizer>(recognizer);
            if (swiping && (swiping->direction & direction) && swiping->swipe(direction, window_->convert(start_, v.get())))
                return true;
        }
    }
    return false;
}

// A press held, then moved, on an item of a collection that drags its items
// lifts the item (the touch screen's long press and move).
bool TouchInput::liftItem() {
    for (auto v = window_->hitTest(start_); v; v = v->superview()) {
        auto collection = std::dynamic_pointer_cast<CollectionView>(v);
        if (!collection || !collection->dragInteractionEnabled) continue;
        auto item = collection->indexPathForItem(window_->convert(start_, collection.get()));
        if (!item) return false;
        auto lifted = DragDriver::lift(collection, *item);
        if (!lifted) return false;
        drag_ = std::make_unique<DragDriver>(std::move(*lifted));
        return true;
    }
    return false;
}

// The lifted item over what is under the finger: a collection's item (or
// none of its items), a view that takes drops, else nothing that takes it.
void TouchInput::hover(Point point) {
    auto hit = window_->hitTest(point);
    for (auto v = hit; v; v = v->superview()) {
        if (auto collection = std::dynamic_pointer_cast<CollectionView>(v)) {
            drag_->hover(collection, collection->indexPathForItem(window_->convert(point, collection.get())));
            return;
        }
        if (!dropInteractions(*v).empty()) {
            drag_->hover(v, window_->convert(point, v.get()));
            return;
        }
    }
    drag_->hover(hit ? hit : std::static_pointer_cast<View>(window_), hit ? window_->convert(point, hit.get()) : point);
}

bool TouchInput::scroll(Point point, double points) {
    for (auto v = window_->hitTest(point); v; v = v->superview()) {
        if (auto* tracking = dynamic_cast<TouchTracking*>(v.get());
            tracking && tracking->wheel(window_->convert(point, v.get()), points))
            return true;
        if (auto picker = std::dynamic_pointer_cast<PickerView>(v)) return picker->turn(window_->convert(point, v.get()), points);
        auto scrollView = std::dynamic_pointer_cast<ScrollView>(v);
        if (!scrollView || !scrollView->isScrollEnabled) continue;
        const double limit = std::max(0.0, scrollView->contentSize().height - scrollView->bounds().size.height);
        if (limit <= 0) continue;
        const auto offset = scrollView->contentOffset();
        const double y = std::clamp(offset.y + points, 0.0, limit);
        if (y == offset.y) return false;
        scrollView->setContentOffset({offset.x, y}, false);
        return true;
    }
    return false;
}

bool TouchInput::typeText(const std::string& text) {
    auto responder = View::currentFirstResponder();
    if (auto field = std::dynamic_pointer_cast<TextField>(responder)) return field->type(text);
    if (auto textView = std::dynamic_pointer_cast<TextView>(responder)) return textView->type(text);
    return false;
}

bool TouchInput::pressReturn() {
    auto responder = View::currentFirstResponder();
    if (auto field = std::dynamic_pointer_cast<TextField>(responder)) {
        field->pressReturn();
        return true;
    }
    if (auto textView = std::dynamic_pointer_cast<TextView>(responder)) return textView->type("\n");
    return false;
}

bool TouchInput::deleteBackward() {
    auto responder = View::currentFirstResponder();
    if (auto field = std::dynamic_pointer_cast<TextField>(responder)) return field->deleteBackward();
    if (auto textView = std::dynamic_pointer_cast<TextView>(responder)) {
        const auto& text = textView->text();
        if (text.empty()) return false;
        // Back over one UTF-8 character: its continuation bytes and its lead.
        std::size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        return textView->replace({start, text.size() - start}, "");
    }
    return false;
}

bool TouchInput::goBack() { return bool(ui::goBack(*window_)); }

bool TouchInput::cancelSearch() {
    for (const auto& shown : ScreenActions(window_).findAll([](const View& view) {
             auto bar = dynamic_cast<const SearchBar*>(&view);
             return bar && bar->showsCancelButton() && bar->isEffectivelyVisible();
         }))
        if (std::static_pointer_cast<SearchBar>(shown)->tapCancelButton()) return true;
    return false;
}

bool TouchInput::escape() { return cancelSearch() || goBack(); }

} // namespace ui
