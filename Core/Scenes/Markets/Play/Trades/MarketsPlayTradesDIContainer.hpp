#pragma once
// The trades market's module: its container (the shared services, the
// market's repositories and the item relay, building every screen) and its
// coordinator over the module's routes. The tab bar is "Hub", "Scambia",
// "Proposte" and "Movimenti". Included by .cpp files only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayKindDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTradesHubController;
class MarketsPlayTradesHubViewModel;
class MarketsPlayTradesMovementsListViewModel;
class MarketsPlayTradesPlayersSelectionController;
class MarketsPlayTradesProposalDetailViewModel;
class MarketsPlayTradesProposalPopupViewModel;
class MarketsPlayTradesProposalsListService;
class MarketsPlayTradesProposalsListViewModel;
class MarketsPlayTradesProposalsListsContainer;
class MarketsPlayTradesTeamMovementsViewModel;
class MarketsPlayTradesProposeController;

// The trades market's rules: the start and end rows, then the maximum of
// trades per team (the localised free value, the fixed number, or "-" for a
// fixed maximum without a number), in one untitled section.
class MarketsPlayTradesRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlayTradesItem> {};

class CORE_EXPORT MarketsPlayTradesRulesGetSectionsUseCase
    : public MarketsPlayRulesGetSectionsGenericUseCase<MarketsPlayTradesItem, MarketsPlayTradesRulesRepository> {
public:
    using MarketsPlayRulesGetSectionsGenericUseCase::MarketsPlayRulesGetSectionsGenericUseCase;
    std::vector<MarketsPlayRulesSection> sections(const MarketsPlayTradesItem& item) const override;
    MarketsPlayRulesCellType maxTradesNumberRow(const MarketsPlayTradesItem& item) const;
};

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
    // The market's accepted trades over a new movements repository; one team's
    // from the first page the list loaded, its repository starting at that page and cursor.
    std::shared_ptr<MarketsPlayTradesMovementsListViewModel> makeMovementsListViewModel(Router router) const;
    std::shared_ptr<MarketsPlayTradesTeamMovementsViewModel> makeTeamMovementsViewModel(
        const MarketsPlayTradesProposalsListResponseDTO& response, const MarketsTeam& team, Router router) const;
    // Each over a list repository of its own.
    std::shared_ptr<MarketsPlayTradesProposalsListViewModel> makeSentProposalsViewModel(Router router) const;
    std::shared_ptr<MarketsPlayTradesProposalsListViewModel> makeReceivedProposalsViewModel(Router router) const;
    std::shared_ptr<MarketsPlayTradesProposalsListsContainer> makeProposalsListsContainer(Router router) const;
    // The detail over new detail use cases: an existing proposal's (with a new
    // teams refresh), or a new proposal to the counterpart `team`.
    std::shared_ptr<MarketsPlayTradesProposalDetailViewModel> makeProposalDetailViewModel(
        const MarketsPlayTradesProposal& proposal, Router router) const;
    std::shared_ptr<MarketsPlayTradesProposalDetailViewModel> makeProposalDetailViewModel(const MarketsTeam& team,
                                                                                          Router router) const;
    // The sent popup: offered side, requested side, the "extra" trades sponsor (none when not configured).
    std::shared_ptr<MarketsPlayTradesProposalPopupViewModel> makeProposalPopupViewModel(
        const MarketsPlayTradesProposal& proposal) const;
    // The propose tab over the relay itself.
    std::shared_ptr<MarketsPlayTradesProposeController> makeProposeController(Router router) const;
    // One side's players chosen from the team's tradable players, written back into the side's relay.
    std::shared_ptr<MarketsPlayTradesPlayersSelectionController> makePlayersSelectionController(
        const MarketsTeam& team, rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
        std::vector<MarketsPlayGenericFreeAgent> rosterPlayers) const;
    // The shared screens of this market.
    MarketsPlayKindFlow flow() const;
    // The four tabs over their own routers.
    std::shared_ptr<ui::TabBarController> makeTabs(Router router) const;

private:
    std::shared_ptr<MarketsPlayTradesProposalsListViewModel> proposalsList(
        std::shared_ptr<MarketsPlayTradesProposalsListService> service, bool isSent, Router router) const;
    std::shared_ptr<MarketsPlayTradesProposalsListUseCases> listUseCases() const;
    std::shared_ptr<MarketsPlayTradesProposalDetailUseCases> detailUseCases() const;
};

// Secondary screens open through the adaptive rule; a closed proposal is
// popped on a phone and dismissed elsewhere.
class CORE_EXPORT MarketsPlayTradesCoordinator : public MarketsPlayKindCoordinator<MarketsPlayTradesRoute> {
public:
    MarketsPlayTradesCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                                 std::shared_ptr<MarketsPlayTradesDIContainer> diContainer);

    const std::shared_ptr<MarketsPlayTradesDIContainer> diContainer;

protected:
    std::optional<ui::Transition> kindTransition(const MarketsPlayTradesRoute& route) override;
    std::shared_ptr<ui::TabBarController> makeTabs() override;
};

// The trades market's colours and pictures not yet in the palette.
CORE_EXPORT void registerMarketsPlayTradesResources();

} // namespace drovo
