#pragma once
// The markets feature's entry point as the set-up checklist needs it: `list`
// shows the current league's market list on the stack it was made on. Until
// the markets screens land, the list is a titled page.
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

enum class MarketsRoute { list };

class CORE_EXPORT MarketsCoordinator : public ui::Coordinator<MarketsRoute> {
public:
    explicit MarketsCoordinator(std::shared_ptr<ui::ViewController> root,
                                std::optional<MarketsRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(MarketsRoute route) override;
};

} // namespace drovo
