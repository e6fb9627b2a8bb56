#include "Core/Scenes/Markets/Create/MarketsCreateCoordinator.hpp"

#include "Core/Scenes/Markets/MarketsPlaceholderController.hpp"

namespace drovo {

class MarketsCreateWizardController : public MarketsPlaceholderController {
public:
    using MarketsPlaceholderController::MarketsPlaceholderController;
};

MarketsCreateDIContainer::MarketsCreateDIContainer(std::shared_ptr<MarketsLeagueRepository> league)
    : leagueRepository(std::move(league)) {}

MarketsCreateCoordinator::MarketsCreateCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                                                   std::shared_ptr<MarketsCreateDIContainer> container)
    : ui::Coordinator<MarketsCreateRoute>(std::move(rootViewController)), diContainer(std::move(container)) {}

ui::Transition MarketsCreateCoordinator::prepareTransition(MarketsCreateRoute route) {
    std::vector<std::string> lines;
    if (route.kind == MarketsCreateRoute::Kind::newMarket) {
        lines = {std::to_string(toRaw(route.type)), route.division, marketsCreateWizardStateName(route.state)};
    } else {
        if (!route.item) return ui::Transition::none();
        lines = {std::to_string(toRaw(route.item->marketsType())), route.item->division + "/" + route.item->id,
                 marketsCreateWizardStateName(route.state)};
    }
    auto wizard = std::make_shared<MarketsCreateWizardController>("MarketsCreateWizard", "", std::move(lines));
    wizard->holds = diContainer;
    return ui::Transition::push(wizard);
}

} // namespace drovo
