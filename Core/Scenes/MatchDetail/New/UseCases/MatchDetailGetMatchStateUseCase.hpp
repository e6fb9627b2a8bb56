#pragma once
// The phase of a scene's match: a live scene waits for the line-up deadline
// with closing, then is live; otherwise a calculated match shows its final
// result, an earlier matchday awaits calculation, the rest is to come.
#include <memory>

#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "CoreExport.hpp"

namespace drovo {

class TimerRepository;
struct MatchDetailStaticModel;

class CORE_EXPORT MatchDetailGetMatchStateUseCase {
public:
    explicit MatchDetailGetMatchStateUseCase(std::shared_ptr<const TimerRepository> timerRepository)
        : timerRepository_(std::move(timerRepository)) {}
    MatchDetailMatchState execute(const MatchDetailStaticModel& model) const;

private:
    std::shared_ptr<const TimerRepository> timerRepository_;
};

} // namespace drovo
