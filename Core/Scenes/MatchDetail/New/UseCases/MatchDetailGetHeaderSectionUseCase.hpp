#pragma once
// The header section both tabs open with: one fantasy team, or both facing
// each other, with their formation texts and, by the match's state, the
// waiting label, the calculator, the live partial score or the final result.
// Stateless; runs on every poll, on the main thread.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CompetitionRepository;
class MatchDetailObserveNotificationButtonStateUseCase;
class TeamRepository;
struct MatchDetailSharedActions;
struct MatchDetailStaticModel;
struct MatchDetailTeamState;
struct Team;
enum class MatchDetailMatchState;

class CORE_EXPORT MatchDetailGetHeaderSectionUseCase {
public:
    MatchDetailGetHeaderSectionUseCase(
        std::shared_ptr<const TeamRepository> teamRepository, std::shared_ptr<const CompetitionRepository> competitionRepository,
        std::shared_ptr<const MatchDetailObserveNotificationButtonStateUseCase> opponentNotificationUseCase);

    MatchDetailSharedSection execute(const MatchDetailStaticModel& staticModel, MatchDetailMatchState matchState,
                                     const MatchDetailTeamState& firstTeamState, const MatchDetailTeamState& secondTeamState,
                                     const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay, bool isField) const;

    // The text under a side: its calendar state first, then its line-up's.
    static std::string formationText(const MatchDetailStaticModel& staticModel, const MatchDetailTeamState& teamState,
                                     bool isFirstTeam);
    // The starters' played fantasy grades below 55, the home factor added when asked.
    static double liveTotal(const MatchDetailTeamState& teamState, const MatchDetailStaticModel& staticModel,
                            bool includeHomeFactor);
    static std::optional<double> homeFactor(const MatchDetailStaticModel& staticModel);

private:
    std::shared_ptr<const TeamRepository> teamRepository_;
    std::shared_ptr<const CompetitionRepository> competitionRepository_;
    std::shared_ptr<const MatchDetailObserveNotificationButtonStateUseCase> opponentNotificationUseCase_;
};

} // namespace drovo
