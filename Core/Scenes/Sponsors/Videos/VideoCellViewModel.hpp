/*
 * The values of one video row, which VideoListCell::bind copies into its views; equality here
 * compares every field, the id included.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct VideoCellViewModel {
    std::int64_t id = 0;
    std::string titleText;
    std::string durationText;
    std::optional<fnd::URL> imageURL;
    std::string dateText;
    std::string accesibilityLabel;
    double imageTopMargin = 0;
    bool operator==(const VideoCellViewModel&) const = default;
};

} // namespace drovo
