#pragma once
// The device's screen: its bounds in points (a phone's, unless a test or the
// program sets another), its scale and the insets the system keeps for itself
// (status bar above, home indicator below). Main thread, like every view.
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
    // What the status bar and the home indicator cover: a window's safe area.
    EdgeInsets safeAreaInsets() const { return safeAreaInsets_; }
    void setSafeAreaInsets(EdgeInsets insets) { safeAreaInsets_ = insets; }
    // A phone's screen again (for tests).
    void reset();

private:
    Screen() = default;
    Rect bounds_{0, 0, 390, 844};
    double scale_ = 3;
    EdgeInsets safeAreaInsets_{47, 0, 34, 0};
};

} // namespace ui
