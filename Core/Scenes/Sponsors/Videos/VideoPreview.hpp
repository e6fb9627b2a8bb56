#pragma once
// One video of a category's feed, as the video provider sends it. Every key
// is required but "de"; "d" is milliseconds since 1970 (the feed service's
// date rule). Never stored: only the raw reply is, by address.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct VideoPreview {
    std::int64_t id = 0;
    std::string title;
    std::optional<std::string> description;
    // Numbers separated by ":", minutes first.
    std::string duration;
    fnd::Date modifiedAt;
    std::string imageUrlString;
    std::string playerUrl;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &VideoPreview::id),          required("t", &VideoPreview::title),
                          optional("de", &VideoPreview::description), required("du", &VideoPreview::duration),
                          required("d", &VideoPreview::modifiedAt),   required("imd", &VideoPreview::imageUrlString),
                          required("h3", &VideoPreview::playerUrl)};
    }
    bool operator==(const VideoPreview&) const = default;
};

} // namespace drovo
