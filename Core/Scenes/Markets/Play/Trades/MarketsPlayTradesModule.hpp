#pragma once
// The trades market's module until the kind lands: its market repository
// (a stored-players repository of its own serves the look-ups), its rules, its container and its coordinator over the
// shared hub. Included by .cpp files only.
#include <cstdint>
#include <memory>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRules.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTradesHubController;
class MarketsPlayTradesHubViewModel;
class MarketsPlayTradesProposalDetailViewModel;
class MarketsPlayTradesProposalPopupViewModel;
class MarketsPlayTradesProposalsListController;
class MarketsPlayTradesProposalsListService;
class MarketsPlayTradesProposalsListViewModel;
class MarketsPlayTradesProposalsListsContainer;

// Every factory builds new objects; only the relay and the stored
// repositories are shared. Services read the current item once, when built.
class CORE_EXPORT MarketsPlayTradesDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlayTradesItem, MarketsPlayTradesRepository> {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    using MarketsPlayKindDIContainer::MarketsPlayKindDIContainer;
    virtual ~MarketsPlayTradesDIContainer() = default;

    // The hub over the relay itself.
    std::shared_ptr<MarketsPlayTradesHubViewModel> makeHubViewModel(Router router) const;
    std::shared_ptr<MarketsPlayTradesHubController> makeHubController(Router router) const;
    // The current market's lists, without cursor.
    std::shared_ptr<MarketsPlayTradesProposalsListService> makeSentProposalsService() const;
    std::shared_ptr<MarketsPlayTradesProposalsListService> makeReceivedProposalsService() const;
    std::shared_ptr<MarketsPlayTradesProposalsListService> makeMovementsService() const;
    std::shared_ptr<MarketsPlayTradesProposalsListService> makeTeamMovementsService(std::int64_t teamId) const;
    // Each over a list repository of its own.
    std::shared_ptr<MarketsPlayTradesProposalsListViewModel> makeSentProposalsViewModel(Router router) const;
    std::shared_ptr<MarketsPlayTradesProposalsListController> makeSentProposalsController(Router router) const;
    std::shared_ptr<MarketsPlayTradesProposalsListViewModel> makeReceivedProposalsViewModel(Router router) const;
    std::shared_ptr<MarketsPlayTradesProposalsListController> makeReceivedProposalsController(Router router) const;
    std::shared_ptr<MarketsPlayTradesProposalsListsContainer> makeProposalsListsContainer(Router router) const;
    // An existing proposal's detail over new detail use cases and a new teams refresh.
    std::shared_ptr<MarketsPlayTradesProposalDetailViewModel> makeProposalDetailViewModel(const MarketsPlayTradesProposal& proposal,
                                                                                         Router router) const;
    // The sent popup: offered side, requested side, the "extra" trades sponsor (none when not configured).
    std::shared_ptr<MarketsPlayTradesProposalPopupViewModel> makeProposalPopupViewModel(const MarketsPlayTradesProposal& proposal) const;
    // The rules screen of the current item.
    std::shared_ptr<ui::ViewController> makeRulesController() const;
};


class CORE_EXPORT MarketsPlayTradesCoordinator : public MarketsPlayHubCoordinator {
public:
    MarketsPlayTradesCoordinator(std::shared_ptr<ui::ViewController> root,
                             std::shared_ptr<MarketsPlayTradesDIContainer> container);
    const std::shared_ptr<MarketsPlayTradesDIContainer> diContainer;
};

} // namespace drovo
