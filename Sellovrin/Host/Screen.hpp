#pragma once
// The main screen (bounds in points, scale) and the application's interface
// orientation (1 portrait, 2 portrait upside down, 3 and 4 the two landscape
// sides; other values stand for an unknown orientation). Both are settable
// by tests; a new orientation posts the device-orientation notification.
#include "Platform/UI/Geometry.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin::host {

class SELLOVRIN_EXPORT Screen {
public:
    static constexpr int portrait = 1, portraitUpsideDown = 2, landscapeRight = 3, landscapeLeft = 4;

    // The screen's bounds for the current interface orientation (wider than
    // high in landscape), as the platform reports them.
    static ui::Rect mainBounds();
    // The bounds as held in portrait; 375 by 812 points until set.
    static void setMainBounds(ui::Rect portraitBounds);
    static double scale();

    static int interfaceOrientation();
    static void setInterfaceOrientation(int orientation);
    static bool isPortrait(int orientation) { return orientation == portrait || orientation == portraitUpsideDown; }
    static bool isLandscape(int orientation) { return orientation == landscapeRight || orientation == landscapeLeft; }

    // Portrait, 375 by 812.
    static void reset();
};

} // namespace sellovrin::host
