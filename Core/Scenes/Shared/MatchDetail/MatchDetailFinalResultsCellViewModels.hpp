#pragma once
// The final-results footer of match detail once a matchday is calculated,
// built from the stored match detail or from a what-if projection: the
// totals (two teams coloured by the winner), the formation after the
// substitutions when it changed, the line-up lines and one row per other
// points entry. Plain values, built once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MatchDetailStaticModel;
struct MatchDetailTeam;
struct ProjectionsInfoResult;
enum class ProjectionsInfoResultTeamBonus;

// One other-points row: a title, the home value on the left (hidden for one
// team) and the away value, or the single team's, on the right.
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
    static MatchDetailFinalResultsOtherPointsViewModel stored(const MatchDetailTeam& homeTeam,
                                                              const MatchDetailTeam* awayTeam, std::int64_t index);
    static MatchDetailFinalResultsOtherPointsViewModel projection(ProjectionsInfoResultTeamBonus bonus, double homeValue,
                                                                  double awayValue, bool isSingleTeam);
    // "%g", in "primary" when not zero, else "onSurface" at half alpha.
    static std::string valueText(double value);
    static ui::Color valueColor(double value);
};

// The projection's bonuses in their declaration order.
CORE_EXPORT std::vector<MatchDetailFinalResultsOtherPointsViewModel>
matchDetailOtherPoints(const ProjectionsInfoResult& projection);

struct CORE_EXPORT MatchDetailSingleTeamFinalResultsCellViewModel {
    bool isOtherPointsContainerHidden = true;
    std::vector<MatchDetailFinalResultsOtherPointsViewModel> otherPointsViewModels;
    bool isFormationsContainerHidden = true;
    std::string points = "-";
    std::optional<std::string> formation;
    std::string lineupDescription;
    std::string lineupDate;
    bool isLineupDateContainerHidden = true;
    bool isliveLabelHidden = true;

    explicit MatchDetailSingleTeamFinalResultsCellViewModel(const MatchDetailStaticModel& staticModel);
    explicit MatchDetailSingleTeamFinalResultsCellViewModel(const ProjectionsInfoResult& projection);
};

struct CORE_EXPORT MatchDetailDoubleTeamFinalResultsCellViewModel {
    bool isOtherPointsContainerHidden = true;
    std::vector<MatchDetailFinalResultsOtherPointsViewModel> otherPointsViewModels;
    bool isFormationsContainerHidden = true;
    std::string homePoints = "-";
    std::optional<std::string> homeFormation;
    std::string homeLineupDescription;
    std::string homeLineupDate;
    std::string awayPoints = "-";
    std::optional<std::string> awayFormation;
    bool isLineupsDateContainerHidden = true;
    std::string awayLineupDescription;
    std::string awayLineupDate;
    ui::Color homePointsBackgroundColor;
    ui::Color awayPointsBackgroundColor;
    bool isLiveLabelHidden = true;

    explicit MatchDetailDoubleTeamFinalResultsCellViewModel(const MatchDetailStaticModel& staticModel);
    explicit MatchDetailDoubleTeamFinalResultsCellViewModel(const ProjectionsInfoResult& projection);

    // Home, away: the winner green "#63C617", the loser red (226, 43, 43);
    // a draw or anything but two numbers both "primary".
    static std::pair<ui::Color, ui::Color> pointsColors(const std::vector<std::int64_t>& goals);
};

} // namespace drovo
