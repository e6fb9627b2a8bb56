#pragma once
// Turns the loaded lists and a filter model into the players the rows are
// built from: the source list of the list kind, the filter tests, then a
// stable sort by the criterion's comparator chain. Keeps no state; runs on
// the players list's background queue, reading only the current league's role
// system (once per call, through `LeagueInfo`'s thread-safe reader).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"
#include "Core/Scenes/Shared/Players/Player.hpp"
#include "CoreExport.hpp"

namespace drovo {

class LeagueRepository;

class CORE_EXPORT PlayersListFilterPlayersUseCase {
public:
    explicit PlayersListFilterPlayersUseCase(std::shared_ptr<LeagueRepository> leagueRepository = nullptr);

    std::vector<PlayersListPlayer> execute(const std::vector<PlayersListPlayer>& players,
                                           const std::map<std::string, std::vector<PlayersListPlayer>>& releasedPlayers,
                                           const PlayersListFilterModel& filterModel, PlayersListType type) const;
    // The same for a given role system (what `execute` reads from `LeagueInfo`).
    static std::vector<PlayersListPlayer> filterPlayers(const std::vector<PlayersListPlayer>& source,
                                                        const PlayersListFilterModel& filterModel, LeagueType leagueType);

    std::shared_ptr<LeagueRepository> leagueRepository;
};

} // namespace drovo
