/*
 * Holds one screen state for the whole process, created on first use: the portrait bounds behind a
 * mutex and the orientation as an atomic. The current bounds are worked out from both at each
 * call.
 */
#include "Sellovrin/Host/Screen.hpp"

#include <atomic>
#include <mutex>
#include <utility>

#include "Platform/Foundation/Device.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/UI/Application.hpp"

namespace sellovrin::host {
namespace {

struct ScreenState {
    std::mutex mutex;
    ui::Rect bounds{0, 0, 375, 812};
    std::atomic<int> orientation{Screen::portrait};
};

ScreenState& screenState() {
    static ScreenState state;
    return state;
}

} // namespace

ui::Rect Screen::mainBounds() {
    std::lock_guard lock(screenState().mutex);
    auto bounds = screenState().bounds;
    // Only the copy is turned: 375 by 812 held with orientation 3 gives 812 by 375. An unknown
    // orientation keeps the portrait shape.
    if (isLandscape(screenState().orientation.load())) std::swap(bounds.size.width, bounds.size.height);
    return bounds;
}

void Screen::setMainBounds(ui::Rect bounds) {
    std::lock_guard lock(screenState().mutex);
    screenState().bounds = bounds;
}

double Screen::scale() { return fnd::Device::current().screenScale(); }

int Screen::interfaceOrientation() { return screenState().orientation.load(); }

void Screen::setInterfaceOrientation(int orientation) {
    // The exchange stores and compares in one step, so setting the orientation already held posts
    // nothing.
    if (screenState().orientation.exchange(orientation) == orientation) return;
    fnd::NotificationCenter::defaultCenter().post(ui::Notifications::orientationDidChange);
}

void Screen::reset() {
    setMainBounds({0, 0, 375, 812});
    // Stored directly rather than through the setter, so a reset posts no notification.
    screenState().orientation = portrait;
}

} // namespace sellovrin::host
