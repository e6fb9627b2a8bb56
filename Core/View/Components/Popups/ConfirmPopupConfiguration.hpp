#pragma once
// What the confirm popup shows: an optional title (none keeps the layout's),
// the description, which button is styled as the default, and optional titles
// of its two buttons (none keeps the layout's).
#include <optional>
#include <string>

#include "Platform/UI/AttributedString.hpp"

namespace drovo {

struct ConfirmPopupConfiguration {
    // right: the layout's look; left and singleButton: the left button in
    // "azul" on white text, the right one in "iceBlueTwo" (hidden for singleButton).
    enum class DefaultButton { left, right, singleButton };
    struct ButtonTitles {
        std::string left;
        std::string right;
        bool operator==(const ButtonTitles&) const = default;
    };

    std::optional<ui::AttributedString> title;
    std::optional<ui::AttributedString> description;
    DefaultButton defaultButton = DefaultButton::right;
    std::optional<ButtonTitles> buttonTitles;
    bool operator==(const ConfirmPopupConfiguration&) const = default;
};

} // namespace drovo
