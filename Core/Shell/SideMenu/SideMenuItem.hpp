#pragma once
// One entry of the side menu as its cell shows it.
#include <memory>
#include <string>

#include "Platform/UI/Color.hpp"

namespace ui {
class Image;
}

namespace drovo {

struct SideMenuItem {
    ui::Color sideMenuBackgroundColor = ui::Color::white();
    // The raw identifier of the entry's SideMenuItemType.
    std::string sideMenuIdentifier;
    std::shared_ptr<ui::Image> sideMenuImage;
    std::string sideMenuTitle;
    bool sideMenuInferiorBorderVisible = false;
};

} // namespace drovo
