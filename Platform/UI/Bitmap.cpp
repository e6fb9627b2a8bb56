/*
 * Reads and writes single pixels as colours; outside the bitmap a read gives transparent black and
 * a write does nothing.
 */
#include "Platform/UI/Bitmap.hpp"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
// Clamps, then rounds to the nearest step: 0.5 gives 127.5, stored as 128.
std::uint8_t byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }
} // namespace

RGBA Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const auto* p = at(x, y);
    return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
}

void Bitmap::setPixel(int x, int y, RGBA c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    auto* p = at(x, y);
    p[0] = byte(c.red);
    p[1] = byte(c.green);
    p[2] = byte(c.blue);
    p[3] = byte(c.alpha);
}

} // namespace ui
