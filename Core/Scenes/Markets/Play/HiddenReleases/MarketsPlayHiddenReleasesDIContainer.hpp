#pragma once
// The hidden-releases module: its container (the shared services, the
// market's repositories and the item relay, building every screen) and its
// coordinator over the module's routes. The tab bar is "Hub", "Svincola"
// and, chosen once when it is built, "In svincolo" (a running market of the
// user's division) or "Svincolati". Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRepositories.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRoute.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayKindDIContainer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"

namespace drovo {

class MarketsPlayHiddenReleasesHubViewModel;
class MarketsPlayHiddenReleasesOpenMovementsViewModel;
class MarketsPlayMovementDetailViewModel;
class MarketsPlayMovementsListViewModel;
class MarketsPlayReleasePlayersViewModel;

class CORE_EXPORT MarketsPlayHiddenReleasesDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlayHiddenReleasesItem, MarketsPlayHiddenReleasesRepository> {
public:
    using Router = ui::StrongRouter<MarketsPlayHiddenReleasesRoute>;
    using MarketsPlayKindDIContainer::MarketsPlayKindDIContainer;
    virtual ~MarketsPlayHiddenReleasesDIContainer() = default;

    // The hub over the item relay, reloading it at every appearance but the first.
    virtual std::shared_ptr<MarketsPlayHiddenReleasesHubViewModel> makeHubViewModel(Router router) const;
    // The release-players picker over the item relay, posting through this kind's release request.
    virtual std::shared_ptr<MarketsPlayReleasePlayersViewModel> makeReleasePlayersViewModel(Router router) const;
    // The pending releases of the current market.
    virtual std::shared_ptr<MarketsPlayHiddenReleasesOpenMovementsViewModel> makeOpenMovementsViewModel(Router router) const;
    // The executed releases of the current market, as the shared movements list.
    virtual std::shared_ptr<MarketsPlayMovementsListViewModel> makeExecutedMovementsViewModel(Router router) const;
    // One team's or one player's executed releases, opening on the page the list loaded.
    virtual std::shared_ptr<MarketsPlayMovementDetailViewModel> makeTeamMovementDetailViewModel(
        const MarketsPlayMovementsResponse& response, const MarketsTeam& team, MarketsPlayMovementsListType listType) const;
    virtual std::shared_ptr<MarketsPlayMovementDetailViewModel> makePlayerMovementDetailViewModel(
        const MarketsPlayMovementsResponse& response, const MarketsPlayer& player,
        MarketsPlayMovementsListType listType) const;
    // The rules screen of the current item.
    virtual std::shared_ptr<ui::ViewController> makeRulesController() const;
    // The three tabs, the third chosen from the current item.
    virtual std::shared_ptr<ui::ViewController> makeMainController(Router router) const;
};

} // namespace drovo
