#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRepositories.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRoute.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayHiddenReleasesCoordinator : public ui::Coordinator<MarketsPlayHiddenReleasesRoute> {
public:
    MarketsPlayHiddenReleasesCoordinator(std::shared_ptr<ui::ViewController> root,
                                         std::shared_ptr<MarketsPlayHiddenReleasesDIContainer> container);
    ui::Transition prepareTransition(MarketsPlayHiddenReleasesRoute route) override;

    const std::shared_ptr<MarketsPlayHiddenReleasesDIContainer> diContainer;

private:
    // The shared hub's transitions (roster rules, the user's roster, rules, leaving).
    std::shared_ptr<MarketsPlayHubCoordinator> hubTransitions_;
};

} // namespace drovo
