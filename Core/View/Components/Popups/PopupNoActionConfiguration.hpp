#pragma once
// A popup without buttons (any tap closes it).
#include <string>

#include "Core/View/Components/Popups/PopupStyle.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace drovo {

struct CORE_EXPORT PopupNoActionConfiguration {
    PopupStyle style;
    ui::AttributedString title;
    ui::AttributedString description;

    PopupNoActionConfiguration(PopupStyle style, ui::AttributedString title, ui::AttributedString description);
    // Plain texts, each coloured over its whole length.
    PopupNoActionConfiguration(PopupStyle style, const std::string& title, const ui::Color& titleColor,
                               const std::string& description, const ui::Color& descriptionColor);
};

} // namespace drovo
