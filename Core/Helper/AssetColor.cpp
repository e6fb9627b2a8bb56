/*
 * Passes the light variant for both appearances, so switching the device's appearance changes
 * nothing.
 */
#include "Core/Helper/AssetColor.hpp"

namespace drovo {

ui::Color assetColor(const std::string& name) {
    auto color = ui::Color::named(name);
    return {color.light(), color.light(), name};
}

} // namespace drovo
