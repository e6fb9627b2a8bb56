/*
 * Opens the detail of a stored match by wiring a container and coordinator to the calling screen's
 * navigation and triggering the main route.
 */
#include "Core/Scenes/MatchDetail/MatchDetailOpening.hpp"

#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailCoordinator.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailDIContainer.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

void showMatchDetail(ui::ViewController& from, const RLM_Calendario_Incontri_Incontri& match,
                     std::optional<std::int64_t> battleRoyaleTeamId, bool isLive) {
    auto container = std::make_shared<MatchDetailDIContainer>();
    auto navigation = from.navigationController();
    if (!navigation) return;
    // The scene's strong routers keep the coordinator alive from here on.
    auto coordinator = std::make_shared<MatchDetailCoordinator>(navigation, container);
    // Only the match's key is passed on, not the stored object, so the route holds no reference to
    // it.
    coordinator->trigger(MatchDetailRoute::main({match.pk(), battleRoyaleTeamId}, isLive));
}

} // namespace drovo
