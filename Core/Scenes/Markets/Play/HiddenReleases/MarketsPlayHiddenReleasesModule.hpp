#pragma once
// The hidden-releases market's module until the kind lands: its market repository
// (a stored-players repository of its own serves the look-ups), its rules, its container and its coordinator over the
// shared hub. Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"

namespace drovo {

class MarketsPlayHiddenReleasesRepository {
public:
    virtual ~MarketsPlayHiddenReleasesRepository() = default;
};

class DefaultMarketsPlayHiddenReleasesRepository : public MarketsPlayHiddenReleasesRepository {};

class MarketsPlayHiddenReleasesRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlayHiddenReleasesItem> {};

class MarketsPlayHiddenReleasesRulesGetSectionsUseCase
    : public MarketsPlayRulesGetSectionsGenericUseCase<MarketsPlayHiddenReleasesItem, MarketsPlayHiddenReleasesRulesRepository> {
public:
    using MarketsPlayRulesGetSectionsGenericUseCase::MarketsPlayRulesGetSectionsGenericUseCase;
};

class CORE_EXPORT MarketsPlayHiddenReleasesDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlayHiddenReleasesItem, MarketsPlayHiddenReleasesRepository> {
public:
    using MarketsPlayKindDIContainer::MarketsPlayKindDIContainer;
    // The rules screen of the current item.
    std::shared_ptr<ui::ViewController> makeRulesController() const;
};

using MarketsPlayHiddenReleasesRoute = MarketsPlayHubRoute;

class CORE_EXPORT MarketsPlayHiddenReleasesCoordinator : public MarketsPlayHubCoordinator {
public:
    MarketsPlayHiddenReleasesCoordinator(std::shared_ptr<ui::ViewController> root,
                             std::shared_ptr<MarketsPlayHiddenReleasesDIContainer> container);
    const std::shared_ptr<MarketsPlayHiddenReleasesDIContainer> diContainer;
};

} // namespace drovo
