/*
 * Joins the kinds' shared hub model to one hidden-releases market: the constructor takes the
 * market's relay, the repositories and the sections' use cases, and keeps the relay and the router
 * as its own members.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHub.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubRoute.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// A declaration is enough for the shared_ptr parameter below; code that creates a repository needs
// the full type.
class MarketsPlayHiddenReleasesRepository;

// The hidden-releases hub over the context's repositories (its relay of
// actions is the model's own); the routes go to the router as they are.
class CORE_EXPORT MarketsPlayHiddenReleasesHubViewModel : public MarketsPlayKindHubViewModel {
public:
    MarketsPlayHiddenReleasesHubViewModel(rx::BehaviorRelay<MarketsPlayHiddenReleasesItem> itemRelay,
                                          std::shared_ptr<MarketsPlayHiddenReleasesRepository> repository,
                                          std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                          MarketsPlayHubSectionsContext context, MarketsPlayHiddenReleasesHubUseCases useCases,
                                          ui::StrongRouter<MarketsPlayHubRoute> router);
    ~MarketsPlayHiddenReleasesHubViewModel() override;

    // Const, so the model stays on the relay it was built with; the router below can be replaced.
    const rx::BehaviorRelay<MarketsPlayHiddenReleasesItem> itemRelay;
    ui::StrongRouter<MarketsPlayHubRoute> router;
};

} // namespace drovo
