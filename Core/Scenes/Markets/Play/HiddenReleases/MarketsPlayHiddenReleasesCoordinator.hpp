/*
 * Navigates one kind of market: it keeps the container and gives the shared coordinator base the
 * two parts specific to this kind, the transition for a route and the tab bar.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayHiddenReleasesCoordinator : public MarketsPlayKindCoordinator<MarketsPlayHiddenReleasesRoute> {
public:
    MarketsPlayHiddenReleasesCoordinator(std::shared_ptr<ui::ViewController> root,
                                         std::shared_ptr<MarketsPlayHiddenReleasesDIContainer> container);

    // Const, so the coordinator keeps one container for life.
    const std::shared_ptr<MarketsPlayHiddenReleasesDIContainer> diContainer;

protected:
    std::optional<ui::Transition> kindTransition(const MarketsPlayHiddenReleasesRoute& route) override;
    std::shared_ptr<ui::TabBarController> makeTabs() override;
};

} // namespace drovo
