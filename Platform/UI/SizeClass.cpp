/*
 * Remembers size classes set for single windows and answers lookups from them, falling back to
 * what the device idiom gives. setSizeClasses() adds or replaces a window's entry; the controller
 * lookup hands over to the view lookup once its view is in a window. The entries are shared by all
 * callers, so each access takes the mutex.
 */
#include "Platform/UI/SizeClass.hpp"

#include <mutex>
#include <vector>

#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

namespace {

struct WindowClasses {
    const Window* window;
    // Tells whether the address in window still means the same window, without keeping that window
    // alive.
    std::weak_ptr<const View> alive;
    SizeClasses classes;
};

std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<WindowClasses>& registry() {
    static std::vector<WindowClasses> entries;
    return entries;
}

SizeClasses forIdiom(UserInterfaceIdiom idiom) {
    if (idiom == UserInterfaceIdiom::pad) return {UserInterfaceSizeClass::regular, UserInterfaceSizeClass::regular};
    // Every idiom other than pad gets these classes.
    return {UserInterfaceSizeClass::compact, UserInterfaceSizeClass::regular};
}

} // namespace

void setSizeClasses(const Window& window, SizeClasses classes) {
    std::lock_guard lock(registryMutex());
    auto& entries = registry();
    // Windows gone (their place in memory may be another window's now).
    std::erase_if(entries, [](const WindowClasses& entry) { return entry.alive.expired(); });
    std::weak_ptr<const View> alive;
    try {
        alive = window.shared_from_this();
    } catch (const std::bad_weak_ptr&) {
        return; // a window not owned by a shared pointer cannot be followed
    }
    for (auto& entry : entries) {
        if (entry.window == &window) {
            entry.classes = classes;
            return;
        }
    }
    entries.push_back({&window, alive, classes});
}

SizeClasses sizeClasses(const View& view) {
    if (auto window = view.window()) {
        std::lock_guard lock(registryMutex());
        for (const auto& entry : registry()) {
            // Expired entries are removed only when classes are next set, so a stale one may still
            // be here with an address that a new window now has.
            if (entry.window == window.get() && !entry.alive.expired()) return entry.classes;
        }
    }
    return forIdiom(view.traitCollection().userInterfaceIdiom);
}

SizeClasses sizeClasses(const ViewController& controller) {
    if (controller.isViewLoaded()) {
        // The cast is needed because view() is not const; the view is known to be loaded at this
        // point.
        auto& view = const_cast<ViewController&>(controller).view();
        if (view->window()) return sizeClasses(*view);
    }
    return forIdiom(controller.traitCollection().userInterfaceIdiom);
}

} // namespace ui
