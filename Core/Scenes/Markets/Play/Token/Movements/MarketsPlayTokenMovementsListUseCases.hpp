/*
 * Bundles the league, user and play repositories with the token market's router, so the movements
 * tab and a single team's page take the same dependencies as one shared object.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct MarketsPlayTokenRoute;

class CORE_EXPORT MarketsPlayTokenMovementsListUseCases {
public:
    // No constructor is declared, so aggregate initialisation fills the members in this order, and
    // a pointer left out is null.
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playRepository;
    // Holds the coordinator while a list lives.
    ui::StrongRouter<MarketsPlayTokenRoute> router;
};

} // namespace drovo
