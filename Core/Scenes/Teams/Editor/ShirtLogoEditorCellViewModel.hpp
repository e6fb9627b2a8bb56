#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Teams/Editor/ShirtLogoElementType.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct ShirtLogoEditorCellViewModel {
    std::string id;
    // An asset's name, shown when there is no URL.
    std::string thumbnailName;
    std::optional<std::string> thumbnailUrl;
    std::optional<ui::Color> color;
    ShirtLogoElementType type = ShirtLogoElementType::logoShape;

    bool operator==(const ShirtLogoEditorCellViewModel&) const = default;
};

} // namespace drovo
