#pragma once
// The standard market's module until the kind lands: its market repository
// (the players repository is this one), its rules, its container and its coordinator over the
// shared hub. Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"

namespace drovo {

class MarketsPlayStandardRepository {
public:
    virtual ~MarketsPlayStandardRepository() = default;
};

class DefaultMarketsPlayStandardRepository : public RealmMarketsPlayRepository, public MarketsPlayStandardRepository {};

class MarketsPlayStandardRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlayStandardItem> {};

class MarketsPlayStandardRulesGetSectionsUseCase
    : public MarketsPlayRulesGetSectionsGenericUseCase<MarketsPlayStandardItem, MarketsPlayStandardRulesRepository> {
public:
    using MarketsPlayRulesGetSectionsGenericUseCase::MarketsPlayRulesGetSectionsGenericUseCase;
};

class CORE_EXPORT MarketsPlayStandardDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlayStandardItem, MarketsPlayStandardRepository> {
public:
    using MarketsPlayKindDIContainer::MarketsPlayKindDIContainer;
    // The rules screen of the current item.
    std::shared_ptr<ui::ViewController> makeRulesController() const;
};

using MarketsPlayStandardRoute = MarketsPlayHubRoute;

class CORE_EXPORT MarketsPlayStandardCoordinator : public MarketsPlayHubCoordinator {
public:
    MarketsPlayStandardCoordinator(std::shared_ptr<ui::ViewController> root,
                             std::shared_ptr<MarketsPlayStandardDIContainer> container);
    const std::shared_ptr<MarketsPlayStandardDIContainer> diContainer;
};

} // namespace drovo
