#pragma once
// One other-points row: a title, the home value on the left (hidden for one
// team) and the away value, or the single team's, on the right.
#include <cstdint>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

enum class ProjectionsInfoResultTeamBonus;
struct MatchDetailTeam;

struct CORE_EXPORT MatchDetailFinalResultsOtherPointsViewModel {
    std::int64_t id = 0;
    std::string title{};
    std::string leftPointText{};
    ui::Color leftPointTextColor{};
    bool leftPointHidden = false;
    std::string rightPointText{};
    ui::Color rightPointTextColor{};

    // Position `index` of the teams' other points; a position without title
    // or value shows an empty side.
    static MatchDetailFinalResultsOtherPointsViewModel stored(const MatchDetailTeam& homeTeam, const MatchDetailTeam* awayTeam,
                                                              std::int64_t index);
    static MatchDetailFinalResultsOtherPointsViewModel projection(ProjectionsInfoResultTeamBonus bonus, double homeValue,
                                                                  double awayValue, bool isSingleTeam);
    // "%g", in "primary" when not zero, else "onSurface" at half alpha.
    static std::string valueText(double value);
    static ui::Color valueColor(double value);
};

} // namespace drovo
