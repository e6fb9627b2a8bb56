#pragma once
// A controller's entry in a tab bar.
#include <optional>
#include <string>

#include "Platform/UI/Font.hpp"
#include "Platform/UI/Geometry.hpp"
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
    // Moves the image inside the item's area.
    EdgeInsets imageInsets;
    int tag = 0;
    std::string accessibilityIdentifier;
    // The title's font per state: the item's own, else every item's appearance
    // (set once for the whole application), else none (the bar's default).
    std::optional<Font> normalTitleFont, selectedTitleFont;
    std::optional<Font> titleFont(bool selected) const;
    static void setAppearanceTitleFont(const std::optional<Font>& font, bool selected);
    static std::optional<Font> appearanceTitleFont(bool selected);
};

} // namespace ui
