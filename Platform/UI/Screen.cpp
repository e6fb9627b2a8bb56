/*
 * Provides the single shared screen; reset repeats the header's initial values, so change both
 * together.
 */
#include "Platform/UI/Screen.hpp"

namespace ui {

Screen& Screen::main() {
    static Screen screen;
    return screen;
}

void Screen::reset() {
    bounds_ = {0, 0, 390, 844};
    scale_ = 3;
    safeAreaInsets_ = {47, 0, 34, 0};
}

} // namespace ui
