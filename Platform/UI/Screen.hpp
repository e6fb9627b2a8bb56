#pragma once
// The device's screen: its bounds in points (a phone's, unless a test sets
// another) and its scale. Main thread, like every view.
#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

class UI_EXPORT Screen {
public:
    static Screen& main();

    Rect bounds() const { return bounds_; }
    void setBounds(Rect bounds) { bounds_ = bounds; }
    double scale() const { return scale_; }
    void setScale(double scale) {
        if (scale > 0) scale_ = scale;
    }
    // A phone's screen again (for tests).
    void reset();

private:
    Screen() = default;
    Rect bounds_{0, 0, 390, 844};
    double scale_ = 3;
};

} // namespace ui
