#pragma once
// A fantasy team's header in match detail, with its points as text.
#include <string>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MatchDetailSingleTeamHeaderViewModel {
    bool calculatorHidden = false;
    std::string module;
    bool partialLabelHidden = false;
    std::string points;
    bool pointsHidden = false;
    ShirtLogoViewModel shirtLogoViewModel;
    std::string teamName;

    // A copy with only the points changed: whole values without decimals
    // ("72", "-3"), others as their shortest exact text ("72.5", "-0.5").
    MatchDetailSingleTeamHeaderViewModel withPoints(double value) const;
    static std::string pointsText(double value);
};

} // namespace drovo
