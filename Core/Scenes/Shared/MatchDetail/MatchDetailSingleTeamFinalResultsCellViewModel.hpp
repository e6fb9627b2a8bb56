/*
 * Plain data for showing one team's result: points, formation, line-up texts and flags that hide
 * optional parts. The defaults are the empty case, with those parts hidden and the points as "-",
 * so a constructor has to change just what its source supplies.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsOtherPointsViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MatchDetailStaticModel;
struct ProjectionsInfoResult;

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

} // namespace drovo
