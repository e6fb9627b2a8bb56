#pragma once
// A controller's entry in a tab bar.
#include <optional>
#include <string>

#include "Platform/UI/Image.hpp"

namespace ui {

class UI_EXPORT TabBarItem {
public:
    TabBarItem() = default;
    TabBarItem(std::optional<std::string> title, ImagePtr image, ImagePtr selectedImage = nullptr)
        : title(std::move(title)), image(std::move(image)), selectedImage(std::move(selectedImage)) {}
    std::optional<std::string> title;
    ImagePtr image, selectedImage;
    std::optional<std::string> badgeValue;
    std::optional<Color> badgeColor;
    bool isEnabled = true;
    int tag = 0;
    std::string accessibilityIdentifier;
};

} // namespace ui
