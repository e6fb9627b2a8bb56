#pragma once
// The players list's navigation over its root navigation stack: `all` and
// `released` push the list (its view model holds this coordinator through a
// strong router), `playerDetail` pushes a stored player's card (nothing
// without that player), `popup` presents a styleable popup.
#include <memory>

#include "Core/Scenes/Players/List/PlayersListRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class PlayersListDIContainer;

class CORE_EXPORT PlayersListCoordinator : public ui::OpenersStackCoordinator<PlayersListRoute> {
public:
    PlayersListCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                           std::shared_ptr<PlayersListDIContainer> diContainer);
    ui::Transition prepareTransition(PlayersListRoute route) override;

    std::shared_ptr<PlayersListDIContainer> diContainer;
};

} // namespace drovo
