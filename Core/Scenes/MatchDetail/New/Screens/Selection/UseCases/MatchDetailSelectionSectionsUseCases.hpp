#pragma once
// The sheet's sections from its state (favourites on top when offered, the
// league, the competition, then the matches sorted by the left-hand name),
// and the opening of the league and competition menus on the scene's router.
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Scenes/MatchDetail/New/MatchDetailRoute.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionModels.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class ProfileLeagueRepository;
class CompetitionRepository;
class TimerRepository;

class CORE_EXPORT MatchDetailSelectionGetSectionsUseCase {
public:
    static constexpr const char* noFavouritesImage = "match_detail_selection_no_favourites_icon";
    static constexpr const char* noCompetitionsImage = "match_detail_selection_no_competitions_icon";

    virtual ~MatchDetailSelectionGetSectionsUseCase() = default;
    virtual std::vector<MatchDetailSelectionSection> execute(
        const MatchDetailSelectionState& state, const MatchDetailStaticModel& staticModel,
        const rx::Driver<bool>& isLoadingLeague, const rx::Driver<bool>& isLoadingCompetition,
        const rx::PublishRelay<MatchDetailSelectionActions>& actionsRelay) const;
};

class CORE_EXPORT MatchDetailSelectionShowLeaguesMenuUseCase {
public:
    MatchDetailSelectionShowLeaguesMenuUseCase(std::shared_ptr<const ProfileLeagueRepository> profileLeagueRepository,
                                               ui::WeakRouter<MatchDetailRoute> router);
    virtual ~MatchDetailSelectionShowLeaguesMenuUseCase() = default;
    // The user's visible leagues, the selected one checked, anchored to `source`.
    virtual void execute(std::int64_t selectedLeagueId, const rx::PublishRelay<MatchDetailSelectionActions>& actionsRelay,
                         const std::shared_ptr<ui::View>& source);

private:
    std::shared_ptr<const ProfileLeagueRepository> profileLeagueRepository_;
    ui::WeakRouter<MatchDetailRoute> router_;
};

class CORE_EXPORT MatchDetailSelectionShowCompetitionsMenuUseCase {
public:
    MatchDetailSelectionShowCompetitionsMenuUseCase(std::shared_ptr<const CompetitionRepository> competitionsRepository,
                                                    std::shared_ptr<const TimerRepository> timerRepository,
                                                    ui::WeakRouter<MatchDetailRoute> router);
    virtual ~MatchDetailSelectionShowCompetitionsMenuUseCase() = default;
    // The league's competitions already started on the current matchday and,
    // on a live scene, not yet ended.
    virtual void execute(const std::shared_ptr<ui::View>& source,
                         const rx::PublishRelay<MatchDetailSelectionActions>& actionsRelay, std::int64_t leagueId,
                         std::int64_t selectedCompetitionId, bool isLive);

private:
    std::shared_ptr<const CompetitionRepository> competitionsRepository_;
    std::shared_ptr<const TimerRepository> timerRepository_;
    ui::WeakRouter<MatchDetailRoute> router_;
};

} // namespace drovo
