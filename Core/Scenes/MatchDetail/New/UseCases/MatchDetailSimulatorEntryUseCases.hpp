#pragma once
// From the simulator button to the simulator: what a tap leads to (a toast
// without line-ups, a warning before the matchday has begun, else the
// simulation), the request built from the scene's two teams (which also
// fills the simulator's edit store), and sending it (the loading overlay
// meanwhile; the answer opens the simulator, a failure is a toast).
#include <functional>
#include <memory>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class LiveRepository;
class MatchDetailSimulatorEditRepository;
class MatchDetailSimulatorRepository;
struct MatchDetailStaticModel;
struct MatchDetailTeamState;
struct ProjectionsInfoResult;

class CORE_EXPORT MatchDetailGetSimulatorActionUseCase {
public:
    explicit MatchDetailGetSimulatorActionUseCase(std::shared_ptr<const LiveRepository> liveRepository)
        : liveRepository_(std::move(liveRepository)) {}
    virtual ~MatchDetailGetSimulatorActionUseCase() = default;
    // `showToast`, `showPopup` or `simulate`.
    virtual MatchDetailSharedActions execute(const MatchDetailStaticModel& staticModel, bool fromField) const;

private:
    std::shared_ptr<const LiveRepository> liveRepository_;
};

class CORE_EXPORT MatchDetailGetSimulatorRequestUseCase {
public:
    explicit MatchDetailGetSimulatorRequestUseCase(std::shared_ptr<MatchDetailSimulatorEditRepository> repository)
        : repository_(std::move(repository)) {}
    virtual ~MatchDetailGetSimulatorRequestUseCase() = default;
    // The request; the edit store's home and away players are replaced.
    virtual ProjectionsInfoResult execute(const MatchDetailStaticModel& staticModel, const MatchDetailTeamState& firstTeam,
                                          const MatchDetailTeamState& secondTeam) const;

private:
    std::shared_ptr<MatchDetailSimulatorEditRepository> repository_;
};

class CORE_EXPORT MatchDetailSimulateResultUseCase {
public:
    explicit MatchDetailSimulateResultUseCase(std::shared_ptr<MatchDetailSimulatorRepository> repository)
        : repository_(std::move(repository)) {}
    virtual ~MatchDetailSimulateResultUseCase() = default;
    // Later, on the main queue, one action into the relay (`goToSimulator`
    // or `showToast`); `finished` runs right after it (alone, without a repository).
    virtual void execute(const MatchDetailStaticModel& staticModel, const ProjectionsInfoResult& request, bool fromField,
                         const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay,
                         std::function<void()> finished = {}) const;

private:
    std::shared_ptr<MatchDetailSimulatorRepository> repository_;
};

} // namespace drovo
