#pragma once
// The results footer of both tabs for every state but the final one: the
// live or awaiting-calculation sums of the team states, the stored sums, or
// only the line-up lines before the match. The footer only adds values up
// and adds the competition's home-field factor. Stateless; runs on every poll.
#include <memory>
#include <optional>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CompetitionRepository;
class TimerRepository;
struct MatchDetailStaticModel;
struct MatchDetailTeamState;

struct MatchDetailLiveTotals {
    std::optional<double> homeFactor{};
    double grades = 0;
    // The home factor, when there is one, included.
    double fantaGrades = 0;
};

class CORE_EXPORT MatchDetailGetFooterSectionUseCase {
public:
    MatchDetailGetFooterSectionUseCase(std::shared_ptr<const CompetitionRepository> competitionRepository = nullptr,
                                       std::shared_ptr<const TimerRepository> timerRepository = nullptr);

    // Always a section: "Totale parziali" live, "Altri punteggi" awaiting the calculation.
    MatchDetailSharedSection executeLive(const MatchDetailStaticModel& staticModel, const MatchDetailTeamState& firstTeamState,
                                         const MatchDetailTeamState& secondTeamState) const;
    MatchDetailSharedSection executeToBeCalculated(const MatchDetailStaticModel& staticModel,
                                                   const MatchDetailTeamState& firstTeamState,
                                                   const MatchDetailTeamState& secondTeamState) const;
    MatchDetailSharedSection executeStored(const MatchDetailStaticModel& staticModel) const;
    // None when no shown side has a line-up date.
    std::optional<MatchDetailSharedSection> executeLineupsOnly(const MatchDetailStaticModel& staticModel) const;

    // The factor of the competition's stored detail for this match; none
    // without a detail, with both factors 0, or where the format has none.
    static std::optional<double> homeFactor(const MatchDetailStaticModel& staticModel);
    // The first eleven's played grades below 55, with the factor when asked.
    static MatchDetailLiveTotals liveTotals(const MatchDetailTeamState& teamState, const MatchDetailStaticModel& staticModel,
                                            bool includeHomeFactor);

private:
    MatchDetailSharedSection live(const MatchDetailStaticModel& staticModel, const MatchDetailTeamState& firstTeamState,
                                  const MatchDetailTeamState& secondTeamState, bool isToBeCalculated) const;

    std::shared_ptr<const CompetitionRepository> competitionRepository_;
    std::shared_ptr<const TimerRepository> timerRepository_;
};

} // namespace drovo
