/*
 * Holds what the single-team header draws, with every choice already made, so the cell only copies
 * values. The static functions build it from Inputs: matchState without a number, liveTotal and
 * finalPoints with one.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "Core/Model/League/Team.hpp"
#include "Core/Model/Lineup/MatchTeamState.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct CORE_EXPORT MatchDetailSingleTeamHeaderCellViewModel {
    struct Inputs {
        // May be empty; a normal side then gets "-" as its name.
        std::optional<Team> team{};
        MatchTeamState teamState = MatchTeamState::normal;
        std::string formation{};
        bool formationChangedBySwitch = false;
        MatchDetailMatchState matchState = MatchDetailMatchState::futureMatch;
        rx::PublishRelay<MatchDetailSharedActions> actionsRelay{};
        bool isField = false;
    };

    bool isCalculatorHidden = true;
    bool isWaitingForLiveHidden = true;
    bool isPartialResultHidden = true;
    bool isFinalResultHidden = true;
    // Unlike the four flags above, it starts as shown; only futureMatch hides the area.
    bool isInfoContainerHidden = false;
    std::string formation{};
    bool isFormationSwitchIconHidden = true;
    ShirtLogoViewModel shirtLogoViewModel{};
    std::string teamName{};
    // Filled by liveTotal alone, as result is by finalPoints.
    std::string partialResult{};
    std::string result{};
    rx::PublishRelay<MatchDetailSharedActions> actionsRelay{};
    // Goes out with the simulator tap and also selects the space under the header.
    bool isField = false;

    static MatchDetailSingleTeamHeaderCellViewModel matchState(const Inputs& inputs);
    static MatchDetailSingleTeamHeaderCellViewModel liveTotal(const Inputs& inputs, double total);
    static MatchDetailSingleTeamHeaderCellViewModel finalPoints(const Inputs& inputs, double points);
};

} // namespace drovo
