/*
 * Carries one category chip from the view model to the bar, its colours already settled as
 * selected or idle; a tap sends its id back.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct VideosCategoryCellViewModel {
    std::int64_t categoryId = 0;
    std::string description;
    std::optional<fnd::URL> iconURL;
    ui::Color backgroundColor;
    ui::Color descriptionColor;
    std::optional<ui::Color> iconColor;
    bool operator==(const VideosCategoryCellViewModel&) const = default;
};

} // namespace drovo
