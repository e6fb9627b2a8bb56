#pragma once
// The navigation of one match-detail scene, rooted on the navigation stack of
// the screen that opened it. It holds the scene's container; every `main`
// hands the scene a strong router of it, so coordinator and container live as
// long as the scene's screens and go with them. The selection sheet gets a
// weak router only.
#include <memory>

#include "Core/Scenes/MatchDetail/New/MatchDetailRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MatchDetailDIContainer;

class CORE_EXPORT MatchDetailCoordinator : public ui::Coordinator<MatchDetailRoute> {
public:
    MatchDetailCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                           std::shared_ptr<MatchDetailDIContainer> diContainer);
    ~MatchDetailCoordinator() override;
    ui::Transition prepareTransition(MatchDetailRoute route) override;

    const std::shared_ptr<MatchDetailDIContainer> diContainer;
};

} // namespace drovo
