#pragma once
// The market-creation flow as the markets list opens it: its routes (a new
// market of a kind for a division, a market's item to modify in a mode, the
// popups, the role selector, the pickers cells ask for, and leaving), the
// container that builds one wizard per kind and mode over the league
// repository the list shares, and the coordinator on the list's stack that
// turns each route into a push, a presentation or a pop.
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateDIContainer.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateCoordinator : public ui::Coordinator<MarketsCreateRoute> {
public:
    MarketsCreateCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                             std::shared_ptr<MarketsCreateDIContainer> diContainer);
    ui::Transition prepareTransition(MarketsCreateRoute route) override;

    const std::shared_ptr<MarketsCreateDIContainer> diContainer;

private:
    ui::Transition rolesSelection(const MarketsCreateWizardRoute& route);
};

} // namespace drovo
