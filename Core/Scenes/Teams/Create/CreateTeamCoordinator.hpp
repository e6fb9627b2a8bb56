#pragma once
// The team creation around its screen, rooted on the starter's navigation
// stack: `main` pushes the screen (or presents it when modal), `errorAlert`
// shows a one-button alert, `dismiss` leaves for the main tab bar (dismissed
// when modal, popped to a tab bar at the stack's root, else a fresh one after
// a fade) with the sponsored-shirt warning on top when the user's team has
// no sponsored shirt. The screen's view model holds it through a strong router.
#include <memory>
#include <optional>

#include "Core/Scenes/Teams/Create/CreateTeamRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class CORE_EXPORT CreateTeamCoordinator : public ui::OpenersStackCoordinator<CreateTeamRoute> {
public:
    explicit CreateTeamCoordinator(std::shared_ptr<ui::ViewController> root,
                                   std::optional<CreateTeamRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(CreateTeamRoute route) override;

    bool isModal = false;

    // Whether the user's stored team has exactly no sponsored shirt.
    static bool isShirtWarningDue();
};

} // namespace drovo
