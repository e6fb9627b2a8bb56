#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetMatchStateUseCase.hpp"

#include "Core/Manager/Timer/TimerRepository.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"

namespace drovo {

MatchDetailMatchState MatchDetailGetMatchStateUseCase::execute(const MatchDetailStaticModel& model) const {
    if (model.isLive)
        return timerRepository_->matchdayPhase().deployClosed ? MatchDetailMatchState::live
                                                              : MatchDetailMatchState::waitingForLive;
    if (model.match.isCalculated) return MatchDetailMatchState::finalResult;
    if (model.match.championshipDay < timerRepository_->currentDay()) return MatchDetailMatchState::toBeCalculated;
    return MatchDetailMatchState::futureMatch;
}

} // namespace drovo
