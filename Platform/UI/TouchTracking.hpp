#pragma once
// A control that follows a finger itself from where it lands, as a slider's
// thumb does: a touch it takes goes to it alone, before any pan or tap, until
// the finger lifts. Points are in the control's coordinates.
#include "Platform/UI/Geometry.hpp"

namespace ui {

class TouchTracking {
public:
    virtual ~TouchTracking() = default;
    // Whether the control takes a touch landing there (a thumb under it).
    virtual bool beginTracking(Point point) = 0;
    virtual void continueTracking(Point point) = 0;
    virtual void endTracking(Point point) = 0;
    // The wheel over it, by that many points down (negative: up); false when
    // it does not take it.
    virtual bool wheel(Point point, double points) {
        (void)point, (void)points;
        return false;
    }
};

} // namespace ui
