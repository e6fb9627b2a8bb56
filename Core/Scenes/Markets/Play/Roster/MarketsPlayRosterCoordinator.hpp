#pragma once
// The administrator's roster market ("Gestione rose"), opened on the stack of
// the screen that asked for it. The container builds every screen and holds
// what they share: the league and user repositories, the stored players and
// the current division (the user's team's, "A" without one), which the teams
// and movements lists follow and every other screen reads when it is built.
// The screens hold the coordinator's router, so the module lives until its
// last screen is popped.
#include <memory>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRosterCoordinator : public ui::Coordinator<MarketsPlayRosterRoute> {
public:
    MarketsPlayRosterCoordinator(std::shared_ptr<ui::ViewController> root,
                                 std::shared_ptr<MarketsPlayRosterDIContainer> container);
    ui::Transition prepareTransition(MarketsPlayRosterRoute route) override;

    const std::shared_ptr<MarketsPlayRosterDIContainer> diContainer;
};

} // namespace drovo
