#pragma once
// The coupon game's colours (red, green, blue out of 255).
#include "Platform/UI/Color.hpp"

namespace drovo::betColors {

inline ui::Color rgb(double red, double green, double blue) { return ui::Color(red / 255, green / 255, blue / 255); }

// Status bars: not played, waiting for calculation, the archive's notice.
inline ui::Color waiting() { return rgb(188, 210, 238); }
inline ui::Color editable() { return rgb(61, 179, 158); }
inline ui::Color selectedSign() { return rgb(0, 170, 229); }
inline ui::Color border() { return rgb(224, 224, 224); }
// The archive's played sign: right, wrong, not calculated yet.
inline ui::Color right() { return rgb(61, 179, 158); }
inline ui::Color wrong() { return rgb(225, 88, 77); }
inline ui::Color notCalculated() { return rgb(189, 204, 212); }

} // namespace drovo::betColors
