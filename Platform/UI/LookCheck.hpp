#pragma once
// What a person would see wrong on a window, read from its tree and from the
// renderer's own picture of it: texts at no size, over each other, cut by
// their row, under a shown bar or off the screen's sides, too faint to read
// against what is drawn behind them; buttons that show nothing; pictures
// drawn as the grey placeholder (an image without pixels: a name the asset
// catalogue lacks, a remote image that never came); required constraints the
// layout pass broke (passed in, as the pass logs them).
#include <string>
#include <vector>

#include "UIExport.hpp"

namespace ui {

class Window;

struct UI_EXPORT LookFault {
    // "zero-size", "overlap", "past-row", "under-bar", "off-screen",
    // "low-contrast", "blank-button", "placeholder", "broken-constraint".
    std::string kind;
    // The view's identifier, else its nearest identified ancestor's and its
    // class ("Parent.id>Label"); for an overlap, both views joined by " + ".
    std::string view;
    // The measure behind it, for a person reading the report.
    std::string detail;
};

// The smallest contrast ratio a text may have against what is behind it.
inline constexpr double minimumTextContrast = 3.0;

// The WCAG contrast ratio of two opaque colours given as 0..1 components.
UI_EXPORT double contrastRatio(double r1, double g1, double b1, double r2, double g2, double b2);

// Checks the window as it stands (after its layout pass); the lines the
// layout pass logged for broken required constraints become faults of their own.
UI_EXPORT std::vector<LookFault> checkLooks(Window& window, const std::vector<std::string>& brokenConstraints = {});

// One line a fault: "<kind> <view>  (<detail>)".
UI_EXPORT std::string formatLookFaults(const std::vector<LookFault>& faults);

} // namespace ui
