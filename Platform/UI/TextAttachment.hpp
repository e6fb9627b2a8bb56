#pragma once
// An object inside attributed text (an image, or the address of one that
// was not loaded), shown in the text as the object replacement character.
#include <optional>
#include <string>

#include "Platform/UI/Image.hpp"

namespace ui {

struct TextAttachment {
    // U+FFFC in UTF-8: the character an attachment occupies.
    static constexpr const char* character = "\xEF\xBF\xBC";
    ImagePtr image;
    // Where the picture would come from; never fetched by the toolkit.
    std::optional<std::string> source;
    Rect bounds;
    bool operator==(const TextAttachment&) const = default;
};

} // namespace ui
