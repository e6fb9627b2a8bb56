/*
 * Carries everything the two-team header shows, already reduced to texts, hidden flags and
 * streams, so the cell only has to copy it. Callers fill Inputs and pick the factory for the stage
 * of the match; matchState inside the inputs chooses the middle block, so it has to agree with the
 * factory called. Taps travel the other way, through the relay handed in with the inputs.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "Core/Model/League/Team.hpp"
#include "Core/Model/Lineup/MatchTeamState.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/Models/MatchDetailOpponentNotification.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderPenaltiesViewModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// A declaration is enough here because the type appears only inside vectors passed by reference;
// code that creates or reads takers needs the full definition.
struct MatchDetailPenaltyTaker;

struct CORE_EXPORT MatchDetailDoubleTeamHeaderCellViewModel {
    using Bell = rx::Observable<MatchDetailOpponentNotificationState>;

    // What every form of the header is made from.
    struct Inputs {
        // Read only in the normal state, where an empty value gives the name "-".
        std::optional<Team> homeTeam{};
        MatchTeamState homeTeamState = MatchTeamState::normal;
        std::string homeFormation{};
        std::optional<Team> awayTeam{};
        MatchTeamState awayTeamState = MatchTeamState::normal;
        std::string awayFormation{};
        bool homeFormationChangedBySwitch = false;
        bool awayFormationChangedBySwitch = false;
        MatchDetailMatchState matchState = MatchDetailMatchState::futureMatch;
        rx::PublishRelay<MatchDetailSharedActions> actionsRelay{};
        // Chooses the space under the header and is sent along with a simulator tap.
        bool isField = false;
    };

    // All blocks start hidden and the factories reveal what applies, so a default model shows an
    // empty middle.
    bool isCalculatorHidden = true;
    bool isWaitingForLiveHidden = true;
    bool isPartialResultHidden = true;
    bool isFinalResultHidden = true;
    bool isPenaltiesDetailHidden = true;
    bool isVSHidden = true;
    std::string awayFormation{};
    bool isAwayFormationSwitchIconHidden = true;
    ShirtLogoViewModel awayShirtLogoViewModel{};
    // Set for a resting or absent side, whose name is then empty too.
    bool awayTeamHidden = false;
    std::string awayTeamName{};
    std::string homeFormation{};
    bool isHomeFormationSwitchIconHidden = true;
    ShirtLogoViewModel homeShirtLogoViewModel{};
    bool homeTeamHidden = false;
    std::string homeTeamName{};
    std::string partialResult{};
    std::string postResult{};
    std::string result{};
    // Present only when at least one side has penalty takers, and always together with a cleared
    // isPenaltiesDetailHidden.
    std::optional<MatchDetailDoubleTeamHeaderPenaltiesViewModel> penaltiesViewModel{};
    rx::PublishRelay<MatchDetailSharedActions> actionsRelay{};
    // The default never emits, so it would leave a button as it is; the factories replace it with
    // a stream that does.
    Bell homeTeamNotificationButtonState = Bell::never();
    Bell awayTeamNotificationButtonState = Bell::never();
    bool isField = false;

    // Before the match, waiting for live, awaiting calculation: both bells hidden.
    static MatchDetailDoubleTeamHeaderCellViewModel matchState(const Inputs& inputs);
    // Live: the partial score (home first) and the given bells.
    static MatchDetailDoubleTeamHeaderCellViewModel liveTotals(const Inputs& inputs, double homeTotal, double awayTotal,
                                                               Bell homeBell, Bell awayBell);
    // Final: the two lines and, with penalty takers, the dots; bells hidden.
    static MatchDetailDoubleTeamHeaderCellViewModel finalResult(const Inputs& inputs, std::string result, std::string postResult,
                                                                const std::vector<MatchDetailPenaltyTaker>& homePenaltyTakers,
                                                                const std::vector<MatchDetailPenaltyTaker>& awayPenaltyTakers);
};

} // namespace drovo
