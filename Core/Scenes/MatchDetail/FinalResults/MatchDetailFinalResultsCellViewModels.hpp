#pragma once
// The final-results cells of match detail as built from a projection: the
// totals, the formation after the calculation when it changed, the
// projection's message and its other points (bonuses with any value).
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct ProjectionsInfoResult;

// One other-points row: its title and the two teams' values.
struct MatchDetailOtherPointsViewModel {
    std::string title;
    std::string homeValue;
    std::string awayValue;
    bool isSingleTeam = false;
    bool operator==(const MatchDetailOtherPointsViewModel&) const = default;
};

CORE_EXPORT std::vector<MatchDetailOtherPointsViewModel> matchDetailOtherPoints(const ProjectionsInfoResult& projection);

struct CORE_EXPORT MatchDetailSingleTeamFinalResultsCellViewModel {
    bool isOtherPointsContainerHidden = true;
    std::vector<MatchDetailOtherPointsViewModel> otherPointsViewModels;
    bool isFormationsContainerHidden = true;
    std::string points = "-";
    std::string formation;
    std::string lineupDescription;
    std::string lineupDate;
    bool isLineupDateContainerHidden = true;
    bool isliveLabelHidden = true;

    explicit MatchDetailSingleTeamFinalResultsCellViewModel(const ProjectionsInfoResult& projection);
};

struct CORE_EXPORT MatchDetailDoubleTeamFinalResultsCellViewModel {
    bool isOtherPointsContainerHidden = true;
    std::vector<MatchDetailOtherPointsViewModel> otherPointsViewModels;
    std::string homePoints = "-";
    std::string awayPoints = "-";
    std::string homeFormation;
    std::string awayFormation;
    bool isFormationsContainerHidden = true;
    std::string homeLineupDescription;
    std::string awayLineupDescription;
    std::string homeLineupDate;
    std::string awayLineupDate;
    bool isLineupsDateContainerHidden = true;
    ui::Color homePointsBackgroundColor;
    ui::Color awayPointsBackgroundColor;
    bool isLiveLabelHidden = true;

    explicit MatchDetailDoubleTeamFinalResultsCellViewModel(const ProjectionsInfoResult& projection);
};

} // namespace drovo
