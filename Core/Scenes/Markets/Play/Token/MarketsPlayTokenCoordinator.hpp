#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRepository.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTokenCoordinator : public ui::Coordinator<MarketsPlayTokenRoute> {
public:
    MarketsPlayTokenCoordinator(std::shared_ptr<ui::ViewController> root,
                                std::shared_ptr<MarketsPlayTokenDIContainer> container);
    ui::Transition prepareTransition(MarketsPlayTokenRoute route) override;
    const std::shared_ptr<MarketsPlayTokenDIContainer> diContainer;
};

} // namespace drovo
