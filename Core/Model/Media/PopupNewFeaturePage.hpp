#pragma once
// One page of the what's-new pager as the server describes it: an optional
// image, animation, text and title (each absent or null is none, and left out
// when written). A page whose image or animation lacks "light", or any value
// of the wrong type, fails the whole document.
#include <optional>
#include <string>
#include <tuple>

#include "Core/Model/Media/ImageItem.hpp"
#include "Core/Model/Media/LottieItem.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct PopupNewFeaturePage {
    std::optional<ImageItem> image;
    std::optional<LottieItem> animation;
    std::optional<std::string> text;
    std::optional<std::string> title;
    bool operator==(const PopupNewFeaturePage&) const = default;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{optional("image", &PopupNewFeaturePage::image), optional("animation", &PopupNewFeaturePage::animation),
                          optional("text", &PopupNewFeaturePage::text), optional("title", &PopupNewFeaturePage::title)};
    }
};

} // namespace drovo
