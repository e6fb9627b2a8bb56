#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"

namespace drovo {

class MarketsPlayStandardRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlayStandardItem> {};

class MarketsPlayStandardRulesGetSectionsUseCase
    : public MarketsPlayRulesGetSectionsGenericUseCase<MarketsPlayStandardItem, MarketsPlayStandardRulesRepository> {
public:
    using MarketsPlayRulesGetSectionsGenericUseCase::MarketsPlayRulesGetSectionsGenericUseCase;
};

} // namespace drovo
