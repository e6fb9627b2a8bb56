/*
 * Hands out the list repository, view model, list controller and play coordinator of the markets
 * feature, with one league repository, one user repository and one sponsor use case kept for its
 * whole life. The factory methods are virtual, so a subclass can replace one product and keep the
 * rest.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/List/MarketsListType.hpp"
#include "Core/Scenes/Markets/List/MarketsRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// Forward declarations are enough here, since a shared_ptr can be held or returned for an
// incomplete type; code that uses a made object needs that type's own header.
class MarketsLeagueRepository;
class MarketsListRepository;
class MarketsListViewModel;
class MarketsPlayCoordinator;
class MarketsUserRepository;
class SectionSponsorGetSponsorItemUseCase;

class CORE_EXPORT MarketsDIContainer {
public:
    // Without a sponsor use case, one over the stored configuration.
    MarketsDIContainer(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                       std::shared_ptr<MarketsUserRepository> userRepository,
                       std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase = nullptr);
    virtual ~MarketsDIContainer();

    virtual std::shared_ptr<MarketsListRepository> makeMarketsListRepository(MarketsListType type) const;
    virtual std::shared_ptr<MarketsListViewModel> makeMarketsListViewModel(ui::StrongRouter<MarketsRoute> router) const;
    virtual std::shared_ptr<ui::ViewController> makeMarketsListContainerController(ui::StrongRouter<MarketsRoute> router) const;
    virtual std::shared_ptr<MarketsPlayCoordinator> makeMarketsPlayCoordinator(
        std::shared_ptr<ui::ViewController> rootViewController) const;

    // Const pointers: the dependencies are fixed at construction and cannot be swapped afterwards.
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
};

} // namespace drovo
