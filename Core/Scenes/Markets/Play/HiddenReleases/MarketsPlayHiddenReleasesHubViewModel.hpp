#pragma once
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHub.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubRoute.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayHiddenReleasesRepository;
class MarketsPlayRosterRepository;

class CORE_EXPORT MarketsPlayHiddenReleasesHubViewModel {
public:
    MarketsPlayHiddenReleasesHubViewModel(rx::BehaviorRelay<MarketsPlayHiddenReleasesItem> itemRelay,
                                          std::shared_ptr<MarketsPlayHiddenReleasesRepository> repository,
                                          std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                          MarketsPlayHubSectionsContext context, MarketsPlayHiddenReleasesHubUseCases useCases,
                                          ui::StrongRouter<MarketsPlayHubRoute> router);
    ~MarketsPlayHiddenReleasesHubViewModel();
    MarketsPlayHiddenReleasesHubViewModel(const MarketsPlayHiddenReleasesHubViewModel&) = delete;
    MarketsPlayHiddenReleasesHubViewModel& operator=(const MarketsPlayHiddenReleasesHubViewModel&) = delete;

    // Inputs: an appearance (the first one is ignored), the cells' actions.
    rx::PublishRelay<rx::Void>& refreshData() const;
    const rx::PublishRelay<MarketsPlayHubAction>& actionRelay() const;
    // The sections of every item of the relay; the idiom is the key window's.
    rx::Observable<std::vector<MarketsPlayHiddenReleasesHubSection>> dataSource() const;
    const rx::BehaviorRelay<MarketsPlayHiddenReleasesItem>& itemRelay() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
