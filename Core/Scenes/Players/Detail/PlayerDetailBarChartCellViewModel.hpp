#pragma once
// One matchday of the bonus-and-malus bars.
#include <cstdint>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace drovo {

class CORE_EXPORT PlayerDetailBarChartCellViewModel {
public:
    // The lowest malus and highest bonus are those of all the days shown (0 without any).
    PlayerDetailBarChartCellViewModel(std::int64_t xValue, bool hasGrade, double malus, double bonus, double lowestMalus,
                                      double highestBonus);

    // None when 0; else its text with at most two significant digits.
    std::optional<std::string> malus;
    // None when 0; else "+" and its text ("+3", "+0.5", "+1.2").
    std::optional<std::string> bonus;
    std::string xValue;
    // Shares of the bar height left empty above the bonus bar and below the
    // malus bar, and the axis label's position; the season's largest
    // magnitude, bonus or malus, is the scale.
    double negativeConstraint = 1;
    double positiveConstraint = 1;
    double bottomConstraint = 1;
    bool hasGrade = false;
};

} // namespace drovo
