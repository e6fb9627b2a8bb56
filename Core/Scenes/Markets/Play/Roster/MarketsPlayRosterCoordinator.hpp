#pragma once
// The administrator's roster market ("Gestione rose"), opened on the stack of
// the screen that asked for it. Until its hub lands, `main` shows a titled page.
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

enum class MarketsPlayRosterRoute { main };

// Builds the module's screens and holds what they share; nothing until they land.
class CORE_EXPORT MarketsPlayRosterDIContainer {};

class CORE_EXPORT MarketsPlayRosterCoordinator : public ui::Coordinator<MarketsPlayRosterRoute> {
public:
    MarketsPlayRosterCoordinator(std::shared_ptr<ui::ViewController> root,
                                 std::shared_ptr<MarketsPlayRosterDIContainer> container);
    ui::Transition prepareTransition(MarketsPlayRosterRoute route) override;

    const std::shared_ptr<MarketsPlayRosterDIContainer> diContainer;
};

} // namespace drovo
