#pragma once
// The enter-league flow on a navigation stack it shares with whoever starts
// it: `main` pushes the entry screen, `createTeam` hands over to team creation
// on the same stack. It keeps no state.
#include <memory>
#include <optional>

#include "Core/Scenes/League/Enter/EnterLeagueRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class CORE_EXPORT EnterLeagueCoordinator : public ui::OpenersStackCoordinator<EnterLeagueRoute> {
public:
    explicit EnterLeagueCoordinator(std::shared_ptr<ui::ViewController> root,
                                    std::optional<EnterLeagueRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(EnterLeagueRoute route) override;
};

} // namespace drovo
