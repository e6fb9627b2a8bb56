#pragma once
// An image that server-described content names for the light and the dark
// appearance, with the text read to accessibility users. "light" is required;
// "dark" and "contentDesc" may be absent or null and are written only when set.
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct ImageItem {
    std::string light;
    std::optional<std::string> dark;
    std::optional<std::string> contentDesc;
    bool operator==(const ImageItem&) const = default;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("light", &ImageItem::light), optional("dark", &ImageItem::dark),
                          optional("contentDesc", &ImageItem::contentDesc)};
    }
};

} // namespace drovo
