/*
 * Keeps a list of actions, each with a mask of events, and calls those whose mask shares a bit
 * with the events sent. The touch methods ask isTouchable first, then turn the touch into
 * highlight changes and sends. sendActions makes no such check, so code may also send events from
 * a disabled control.
 */
#include "Platform/UI/Control.hpp"

#include <algorithm>

namespace ui {

Control::Token Control::addAction(unsigned events, Action action) {
    Token t = next_++;
    actions_.push_back({t, events, std::move(action)});
    return t;
}

void Control::removeAction(Token token) {
    // Tokens count up from 1 and are not handed out again, so a stale or unknown token removes
    // nothing.
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(), [token](const Entry& e) { return e.token == token; }),
                   actions_.end());
}

bool Control::hasActions(unsigned events) const {
    return std::any_of(actions_.begin(), actions_.end(), [events](const Entry& e) { return (e.events & events) != 0; });
}

void Control::sendActions(unsigned events) {
    auto self = shared_from_this(); // an action may release the last owner
    // Actions may add or remove entries while this runs. The loop walks a copy, so one removed
    // midway still runs this time and one added waits for the next send.
    auto snapshot = actions_;
    for (auto& e : snapshot)
        if (e.events & events) e.action(*this);
}

void Control::setEnabled(bool e) { enabled_ = e; }
void Control::setSelected(bool s) { selected_ = s; }
void Control::setHighlighted(bool h) { highlighted_ = h; }

// The bits add up: disabled (2) and selected (4) give 6.
unsigned Control::state() const {
    unsigned s = controlStateNormal;
    if (highlighted_) s |= controlStateHighlighted;
    if (!enabled_) s |= controlStateDisabled;
    if (selected_) s |= controlStateSelected;
    return s;
}

bool Control::isTouchable() const {
    if (!enabled_ || !isEffectivelyVisible() || isAnimatingWithoutInteraction()) return false;
    // A container with interaction off takes no touches for anything inside it.
    if (!isUserInteractionEnabled()) return false;
    for (auto v = superview(); v; v = v->superview())
        if (!v->isUserInteractionEnabled()) return false;
    return true;
}

bool Control::tap() {
    if (!isTouchable()) return false;
    auto self = shared_from_this();
    setHighlighted(true);
    sendActions(touchDown);
    setHighlighted(false);
    // Both events go in one send, so an action registered for both runs once per tap.
    sendActions(touchUpInside | primaryActionTriggered);
    return true;
}

bool Control::endTouch(Point location) {
    if (!isTouchable()) return false;
    auto self = shared_from_this();
    setHighlighted(false);
    sendActions(pointInside(location) ? touchUpInside : touchUpOutside);
    return true;
}

std::vector<std::string> Control::stateFlags() const {
    std::vector<std::string> flags;
    if (!enabled_) flags.push_back("disabled");
    if (selected_) flags.push_back("selected");
    return flags;
}

} // namespace ui
