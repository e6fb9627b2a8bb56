#pragma once
// The navigation of one match-detail scene, rooted on the navigation stack of
// the screen that opened it. It holds the scene's container; every `main`
// hands the scene a strong router of it, so coordinator and container live as
// long as the scene's screens and go with them. The selection sheet gets a
// weak router only. The stack belongs to the opener and holds the scene's
// screens, so the coordinator refers to it weakly: held strongly, stack,
// screens and coordinator would keep one another (and the opener's screens
// underneath) alive once the opener lets the stack go.
#include <functional>
#include <memory>

#include "Core/Scenes/MatchDetail/New/MatchDetailRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class MatchDetailDIContainer;

class CORE_EXPORT MatchDetailCoordinator : public ui::OpenersStackCoordinator<MatchDetailRoute> {
public:
    MatchDetailCoordinator(const std::shared_ptr<ui::ViewController>& rootViewController,
                           std::shared_ptr<MatchDetailDIContainer> diContainer);
    ~MatchDetailCoordinator() override;
    ui::Transition prepareTransition(MatchDetailRoute route) override;

    const std::shared_ptr<MatchDetailDIContainer> diContainer;
};

} // namespace drovo
