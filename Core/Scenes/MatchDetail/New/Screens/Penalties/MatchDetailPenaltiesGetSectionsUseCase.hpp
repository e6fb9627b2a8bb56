#pragma once
// The shoot-out as the scene holds it now: empty unless both team states are
// available, the line-ups are in and both teams are stored; otherwise the
// header and one row per pair of takers (the longer list's extra kicks are
// not shown). A taker's player is looked for in the first team, then the second.
#include <memory>

#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesModels.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MatchDetailTeamsRepository;
class TeamRepository;
struct MatchDetailStaticModel;

class CORE_EXPORT MatchDetailPenaltiesGetSectionsUseCase {
public:
    MatchDetailPenaltiesGetSectionsUseCase(std::shared_ptr<const MatchDetailTeamsRepository> teamsRepository,
                                           std::shared_ptr<const TeamRepository> teamRepository);
    MatchDetailPenaltiesSections execute(const MatchDetailStaticModel& staticModel) const;

private:
    std::shared_ptr<const MatchDetailTeamsRepository> teamsRepository_;
    std::shared_ptr<const TeamRepository> teamRepository_;
};

struct CORE_EXPORT MatchDetailPenaltiesUseCases {
    std::shared_ptr<const MatchDetailPenaltiesGetSectionsUseCase> getSectionsUseCase;
};

} // namespace drovo
