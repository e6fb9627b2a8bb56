/*
 * Holds an entry's values in public fields and answers each getter with a copy of its field, so a
 * changed field shows at the next read.
 */
#pragma once
// The plain entry of a bottom menu: the four values, answered as they are.
#include "Core/ViewControllers/BottomMenu/BottomMenuItemProtocol.hpp"

namespace drovo {

struct BottomMenuItem : BottomMenuItemProtocol {
    BottomMenuItem(std::string identifier, std::string title, ui::ImagePtr image = nullptr,
                   std::optional<ui::Color> color = std::nullopt)
        : identifier(std::move(identifier)), title(std::move(title)), image(std::move(image)), color(std::move(color)) {}

    std::string identifier;
    std::string title;
    // Null means a row without an icon.
    ui::ImagePtr image;
    // Without a value the menu showing the entry picks its own colour.
    std::optional<ui::Color> color;

    std::string bottomMenuItemIdentifier() const override { return identifier; }
    std::string bottomMenuItemTitle() const override { return title; }
    ui::ImagePtr bottomMenuItemImage() const override { return image; }
    std::optional<ui::Color> bottomMenuItemColor() const override { return color; }
};

} // namespace drovo
