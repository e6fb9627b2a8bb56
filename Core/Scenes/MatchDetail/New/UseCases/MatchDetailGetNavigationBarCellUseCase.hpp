#pragma once
// The navigation row on top of the field and list tabs: the stored league's
// logo and name and the competition's name of the match on screen ("-" for
// what is not stored), the tab's compact mode and whether there is a line-up
// to share (the first team's, or the second's on a two-team match).
#include <memory>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class LeagueRepository;
class CompetitionRepository;
struct MatchDetailStaticModel;
struct MatchDetailTeamState;

class CORE_EXPORT MatchDetailGetNavigationBarCellUseCase {
public:
    MatchDetailGetNavigationBarCellUseCase(std::shared_ptr<const LeagueRepository> leagueRepository,
                                           std::shared_ptr<const CompetitionRepository> competitionRepository);
    virtual ~MatchDetailGetNavigationBarCellUseCase() = default;

    // A `navigationBar` cell.
    virtual MatchDetailSharedCellType execute(const MatchDetailStaticModel& staticModel,
                                              const MatchDetailTeamState& firstTeamState,
                                              const MatchDetailTeamState& secondTeamState,
                                              const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay, bool isField,
                                              bool isCompact) const;

private:
    std::shared_ptr<const LeagueRepository> leagueRepository_;
    std::shared_ptr<const CompetitionRepository> competitionRepository_;
};

} // namespace drovo
