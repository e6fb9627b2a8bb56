#pragma once
// The market-play entry as the markets list opens it: the container with the
// services the list shares, which builds each kind's container for one
// market (its repositories, the roster repository of that market's division
// and identifier, the item relay), and the dispatcher on the list's
// navigation stack, which hands each route to a new coordinator of the kind
// (kept by its screens only) and triggers its `main`.
#include <memory>

#include "Core/Scenes/Markets/Play/MarketsPlayDIContainer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayCoordinator : public ui::Coordinator<MarketsPlayRoute> {
public:
    MarketsPlayCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                           std::shared_ptr<MarketsPlayDIContainer> diContainer);
    ui::Transition prepareTransition(MarketsPlayRoute route) override;

    const std::shared_ptr<MarketsPlayDIContainer> diContainer;
};

// The case's name ("token", "quotation", ...).
CORE_EXPORT const char* marketsPlayRouteName(MarketsPlayRoute::Kind kind);

} // namespace drovo
