#pragma once
// A button's menu as data: a title and its entries, each with a title, an
// optional image (an image, or a system symbol by name), whether it is shown
// as destructive, and the handler a pick runs.
#include <functional>
#include <string>
#include <vector>

#include "Platform/UI/Image.hpp"

namespace ui {

struct MenuAction {
    std::string title;
    ImagePtr image;
    // The system symbol the entry shows ("trash"); "" for none.
    std::string systemImageName;
    bool isDestructive = false;
    std::function<void()> handler;
};

// How the system may order a menu's entries.
enum class MenuElementOrder { automatic, priority, fixed };

struct Menu {
    std::string title;
    std::vector<MenuAction> children;
};

} // namespace ui
