#pragma once
// The header of both what-if screens: the two teams (logo, name, formation),
// between them the versus mark or the simulated result with the totals, and
// on the results screen the strip with back button and sponsor and the edit
// button. Hiding flags are true when the element is hidden.
#include <optional>
#include <string>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorActions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MatchDetailSimulatorHeaderInput;

class CORE_EXPORT MatchDetailSimulatorHeaderViewModel {
public:
    bool isSponsorContainerHidden = true;
    std::string homeFormation;
    ShirtLogoViewModel homeShirtLogoViewModel{};
    std::string homeTeamName;
    bool isAwayTeamContainerHidden = false;
    std::string awayFormation;
    ShirtLogoViewModel awayShirtLogoViewModel{};
    std::string awayTeamName;
    bool isResultLabelsContainerHidden = true;
    bool isPointsLabelHidden = true;
    bool isMiddleContainerHidden = false;
    std::string goals;
    std::string points;
    bool isVsViewHidden = false;
    bool isCheckContainerHidden = true;
    bool isEditButtonContainerHidden = true;
    // Where the taps go; none on the edit screen.
    std::optional<rx::PublishRelay<MatchDetailSimulatorActions>> actionsRelay;
    std::optional<SectionSponsorItem> sponsorItem;

    // The header rules over the gathered teams, sponsor, match and result.
    static MatchDetailSimulatorHeaderViewModel make(const MatchDetailSimulatorHeaderInput& input);
};

} // namespace drovo
