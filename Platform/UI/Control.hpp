#pragma once
// The base of controls: state bits, and actions registered per event and sent
// by sendActions. Actions are plain functions; one registered through a weak
// target stops when the target is gone, so a control never keeps its
// controller alive.
#include <functional>
#include <memory>
#include <vector>

#include "Platform/UI/View.hpp"

namespace ui {

enum ControlState : unsigned {
    controlStateNormal = 0,
    controlStateHighlighted = 1,
    controlStateDisabled = 2,
    controlStateSelected = 4,
    controlStateFocused = 8
};

enum ControlEvent : unsigned {
    touchDown = 1u << 0,
    touchDownRepeat = 1u << 1,
    touchDragInside = 1u << 2,
    touchDragOutside = 1u << 3,
    touchUpInside = 1u << 6,
    touchUpOutside = 1u << 7,
    touchCancel = 1u << 8,
    valueChanged = 1u << 12,
    primaryActionTriggered = 1u << 13,
    editingDidBegin = 1u << 16,
    editingChanged = 1u << 17,
    editingDidEnd = 1u << 18,
    editingDidEndOnExit = 1u << 19,
    allTouchEvents = 0x00000FFFu,
    allEditingEvents = 0x000F0000u,
    allEvents = 0xFFFFFFFFu,
};

enum class ContentHorizontalAlignment { center, left, right, fill, leading, trailing };
enum class ContentVerticalAlignment { center, top, bottom, fill };

class UI_EXPORT Control : public View {
public:
    using Action = std::function<void(Control&)>;
    using Token = std::size_t;

    using View::View;

    Token addAction(unsigned events, Action action);
    template <class T>
    Token addTarget(const std::shared_ptr<T>& target, void (T::*method)(), unsigned events) {
        std::weak_ptr<T> weak = target;
        return addAction(events, [weak, method](Control&) {
            if (auto t = weak.lock()) (t.get()->*method)();
        });
    }
    void removeAction(Token token);
    void removeAllActions() { actions_.clear(); }
    bool hasActions(unsigned events) const;
    // Calls every action registered for any of the events, in registration order.
    void sendActions(unsigned events);

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool e);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool s);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool h);
    unsigned state() const;
    ContentHorizontalAlignment contentHorizontalAlignment = ContentHorizontalAlignment::center;
    ContentVerticalAlignment contentVerticalAlignment = ContentVerticalAlignment::center;

    // Whether a person could touch it now: enabled, interactive, visible and
    // not inside an animation that takes no touches.
    bool isTouchable() const;
    // A person's tap: touch down, then touch up inside (and the primary action).
    // Nothing happens when the control is not touchable.
    virtual bool tap();
    // A person's touch lifted at `location` (in the control's coordinates)
    // after touching down on it: touch up inside when the point is inside,
    // else touch up outside. False when the control is not touchable.
    virtual bool endTouch(Point location);

    std::vector<std::string> stateFlags() const override;

private:
    struct Entry {
        Token token;
        unsigned events;
        Action action;
    };
    std::vector<Entry> actions_;
    Token next_ = 1;
    bool enabled_ = true, selected_ = false, highlighted_ = false;
};

} // namespace ui
