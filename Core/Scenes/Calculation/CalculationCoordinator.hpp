#pragma once
// The administrator's matchday calculation flow, entered from the side menu on
// the stack of the screen that opened it. Until the flow's screens land, `main`
// shows a titled page.
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

enum class CalculationRoute { main };

class CORE_EXPORT CalculationCoordinator : public ui::Coordinator<CalculationRoute> {
public:
    explicit CalculationCoordinator(std::shared_ptr<ui::ViewController> root,
                                    std::optional<CalculationRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(CalculationRoute route) override;
};

} // namespace drovo
