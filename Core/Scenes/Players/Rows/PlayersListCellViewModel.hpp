#pragma once
// A row of the players list (avatar with role badges, name and club, the
// under badge, the average fantasy mark, a second figure following the sort,
// the owning fantasy team), and the use case building the rows of a filtered
// list on the list's background queue.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct PlayersListPlayer;
class LeagueRepository;
class OptionsRepository;
class ChampionshipRepository;

struct CORE_EXPORT PlayersListCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    bool isChampionshipLogoHidden = true;
    std::optional<std::string> championshipLogoURL;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
    std::string averageFantasyMark;
    std::string secondStatistics;
    bool isFantaTeamContainerHidden = true;
    std::optional<std::string> fantaTeamName;

    PlayersListCellViewModel(const PlayersListPlayer& player, bool isVelandra, bool showsXEVp,
                             std::optional<std::string> championshipLogoURL, const std::optional<std::string>& division,
                             std::optional<std::int64_t> underAgeLimit);
    bool operator==(const PlayersListCellViewModel&) const = default;
};

// "%g": the shortest form without trailing zeros (6 for 6.0, 6.25 as is).
CORE_EXPORT std::string playersListMarkText(double mark);

class CORE_EXPORT PlayersListGetCellViewModelsUseCase {
public:
    PlayersListGetCellViewModelsUseCase(std::shared_ptr<LeagueRepository> leagueRepository,
                                        std::shared_ptr<OptionsRepository> optionsRepository,
                                        std::shared_ptr<ChampionshipRepository> championshipsRepository);
    // One row per player in order; the owner column shows the filter's
    // division on the all list unless the league allows shared players.
    std::vector<PlayersListCellViewModel> execute(const std::vector<PlayersListPlayer>& players,
                                                  const PlayersListFilterModel& filter, PlayersListType type) const;

    std::shared_ptr<LeagueRepository> leagueRepository;
    std::shared_ptr<OptionsRepository> optionsRepository;
    std::shared_ptr<ChampionshipRepository> championshipsRepository;
};

} // namespace drovo
