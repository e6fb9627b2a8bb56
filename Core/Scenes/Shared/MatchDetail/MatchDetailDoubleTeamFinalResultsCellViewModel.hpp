/*
 * Carries the display values of a two-team final result, filled from either a static match model
 * or a projection. Before a constructor sets anything, the three containers and the live label are
 * hidden and both sides' points read "-", while a formation may stay absent.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsOtherPointsViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// Declaring these two is enough here, because the constructors take them by reference; the code
// that reads their members needs the full definitions.
struct MatchDetailStaticModel;
struct ProjectionsInfoResult;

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
