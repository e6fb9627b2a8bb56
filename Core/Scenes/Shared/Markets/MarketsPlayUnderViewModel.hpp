#pragma once
#include <cstdint>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayUnderViewModel {
    std::string text;
    ui::Color textColor;
    ui::Color backgroundColor;

    // "U" and the age limit; highlighted "onSecondary" on "secondary", else
    // "primary" on "primaryContainer".
    MarketsPlayUnderViewModel(std::int64_t age, bool isHighlighted);
    bool operator==(const MarketsPlayUnderViewModel&) const = default;
};

} // namespace drovo
