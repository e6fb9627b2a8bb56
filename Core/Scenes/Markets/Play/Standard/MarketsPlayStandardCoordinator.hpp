#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayStandardCoordinator : public ui::Coordinator<MarketsPlayStandardRoute> {
public:
    MarketsPlayStandardCoordinator(std::shared_ptr<ui::ViewController> root,
                                   std::shared_ptr<MarketsPlayStandardDIContainer> container);
    ui::Transition prepareTransition(MarketsPlayStandardRoute route) override;

    const std::shared_ptr<MarketsPlayStandardDIContainer> diContainer;
};

} // namespace drovo
