#pragma once
// The two team states of a scene as its model and the live file change: each
// model (the latest wins) gives its data state, loaded models rebuilding the
// teams store; while loaded, every live answer goes into the live store. An
// element equal to the previous one (same data state, same match) passes only
// when the live store changed.
#include <memory>
#include <utility>

#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MatchDetailTeamsRepository;
class LiveRepository;
class LiveDataSource;
struct MatchDetailStaticModel;

class CORE_EXPORT MatchDetailObservePlayersDataUseCase {
public:
    using Teams = std::pair<MatchDetailTeamState, MatchDetailTeamState>;

    // No data source: a scene that is not live.
    MatchDetailObservePlayersDataUseCase(std::shared_ptr<MatchDetailTeamsRepository> matchDetailTeamsRepository,
                                         std::shared_ptr<LiveRepository> liveRepository,
                                         std::shared_ptr<LiveDataSource> liveDataSource);
    ~MatchDetailObservePlayersDataUseCase();

    // (home, away), read from the teams store at each element.
    rx::Observable<Teams> execute(const rx::Observable<std::shared_ptr<MatchDetailStaticModel>>& staticModel) const;

private:
    std::shared_ptr<MatchDetailTeamsRepository> matchDetailTeamsRepository_;
    std::shared_ptr<LiveRepository> liveRepository_;
    std::shared_ptr<LiveDataSource> liveDataSource_;
};

} // namespace drovo
