#pragma once
// What the use cases of every bid screen hold (the smart auction's opening and
// raise, the sealed bid's offer): the kind's repository for the bid's own
// requests, the team's roster and the stored players, whose releasable players
// the promise box lists, and the league.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// The team's roster as the bid markets' lists read it: none after a failure.
CORE_EXPORT rx::Observable<std::optional<MarketsPlayRosterInfo>> marketsPlayKindBidRosterInfo(
    const MarketsPlayRosterRepository& rosterRepository);

class CORE_EXPORT MarketsPlayKindBidUseCases {
public:
    // The roster's stored players in order with their release values; a failed roster gives none. The players
    // are held weakly while the roster answers: a flow closed meanwhile lists nobody.
    rx::Observable<std::vector<MarketsPlayReleasablePlayer>> releasablePlayers() const;

    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
};

template <class Repository>
class MarketsPlayKindBidUseCasesOf : public MarketsPlayKindBidUseCases {
public:
    MarketsPlayKindBidUseCasesOf(std::shared_ptr<Repository> repository,
                                 std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                 std::shared_ptr<MarketsPlayRepository> playersRepository,
                                 std::shared_ptr<MarketsLeagueRepository> leagueRepository)
        : MarketsPlayKindBidUseCases{std::move(rosterRepository), std::move(playersRepository), std::move(leagueRepository)},
          repository(std::move(repository)) {}

    const std::shared_ptr<Repository> repository;
};

} // namespace drovo
