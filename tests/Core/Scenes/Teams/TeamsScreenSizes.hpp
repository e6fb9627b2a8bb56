#pragma once
// The teams screens at a phone's and at a tablet's size: the screen and the
// window set to each size in turn (and put back after), and where a view
// shows in the window.
#include <gtest/gtest.h>

#include <memory>

#include "Platform/UI/Screen.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::test {

inline ui::Rect shownFrame(const std::shared_ptr<ui::View>& view) {
    return view ? ui::Rect(view->convertToWindow({0, 0}), view->frame().size) : ui::Rect{};
}

// Runs `each` with the size, the screen and `window` at a phone's and then a tablet's size.
template <class Each>
void atPhoneAndTabletSizes(ui::Window& window, Each each) {
    const auto screenBounds = ui::Screen::main().bounds();
    const auto windowFrame = window.frame();
    for (const ui::Size size : {ui::Size{390, 844}, ui::Size{820, 1180}}) {
        SCOPED_TRACE(size.width);
        ui::Screen::main().setBounds({0, 0, size.width, size.height});
        window.setFrame({0, 0, size.width, size.height});
        each(size);
    }
    ui::Screen::main().setBounds(screenBounds);
    window.setFrame(windowFrame);
}

} // namespace drovo::test
