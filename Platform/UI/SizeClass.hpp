#pragma once
// How much room a window gives its content across and down: compact or
// regular. A pad's full-screen window is regular both ways, a phone's is
// compact across and regular down; tests may set a window's classes (a pad
// app in a narrow split, say). Set them before the content lays out.
#include <memory>

#include "UIExport.hpp"

namespace ui {

class View;
class ViewController;
class Window;

enum class UserInterfaceSizeClass { unspecified, compact, regular };

struct SizeClasses {
    UserInterfaceSizeClass horizontal = UserInterfaceSizeClass::unspecified;
    UserInterfaceSizeClass vertical = UserInterfaceSizeClass::unspecified;

    bool isRegularInBoth() const {
        return horizontal == UserInterfaceSizeClass::regular && vertical == UserInterfaceSizeClass::regular;
    }
    bool operator==(const SizeClasses&) const = default;
};

UI_EXPORT void setSizeClasses(const Window& window, SizeClasses classes);
// The classes of the window a view is in; out of a window, those its traits'
// idiom gives.
UI_EXPORT SizeClasses sizeClasses(const View& view);
// Through the controller's view when loaded, else its idiom's.
UI_EXPORT SizeClasses sizeClasses(const ViewController& controller);

inline bool isRegularInBoth(const View& view) { return sizeClasses(view).isRegularInBoth(); }
inline bool isRegularInBoth(const ViewController& controller) { return sizeClasses(controller).isRegularInBoth(); }

} // namespace ui
