/*
 * Values of one league day's row; the strings are for display, while competitionDay is the number
 * a tap sends on.
 */
#pragma once
#include <cstdint>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT CalculationCellViewModel {
    std::string day;
    std::string calendarDay;
    std::string iconName;
    std::int64_t competitionDay = 0;
    ui::Color dayTextColor;
    bool operator==(const CalculationCellViewModel&) const = default;
};

} // namespace drovo
