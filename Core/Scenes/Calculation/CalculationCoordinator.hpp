#pragma once
// The administrator's matchday calculation flow, entered from the side menu
// and the dashboard on the stack of the screen that opened it. The flow's
// view models hold it through strong routers, so it lives while one of its
// screens does.
#include <memory>
#include <optional>

#include "Core/Scenes/Calculation/Calculation.hpp"
#include "Core/Scenes/Calculation/CalculationRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class CORE_EXPORT CalculationCoordinator : public ui::OpenersStackCoordinator<CalculationRoute> {
public:
    explicit CalculationCoordinator(std::shared_ptr<ui::ViewController> root,
                                    std::optional<CalculationRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(CalculationRoute route) override;

private:
    void presentCompetitions(const CalculationRoute& route);
};

} // namespace drovo
