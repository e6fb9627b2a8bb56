#pragma once
// The set-up checklist on the creation flow's navigation stack: `main`
// replaces the whole stack with the checklist; the steps push the
// participants, the rules page, the market list (its own coordinator) and
// the competitions; `skip` cross-fades to the main tab bar alone, with the
// sponsor-shirt notice over it when the user's team has no sponsor shirt.
#include <memory>
#include <optional>

#include "Core/Scenes/CreateLeague/Setup/SetupLeagueRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class CORE_EXPORT SetupLeagueCoordinator : public ui::OpenersStackCoordinator<SetupLeagueRoute> {
public:
    explicit SetupLeagueCoordinator(std::shared_ptr<ui::ViewController> root,
                                    std::optional<SetupLeagueRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(SetupLeagueRoute route) override;

private:
    ui::Transition enterMainTabBar();
};

} // namespace drovo
