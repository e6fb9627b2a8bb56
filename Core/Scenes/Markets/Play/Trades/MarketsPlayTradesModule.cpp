#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesModule.hpp"

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRefreshFantaTeamsUseCase.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHub.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPopup.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsList.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesUseCases.hpp"
#include "Core/Scenes/Sponsors/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/RefreshControl.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::ViewController> marketsPlayTradesRules(const MarketsPlayTradesItem& item,
                                                       std::shared_ptr<MarketsPlayTradesRulesGetSectionsUseCase> sections) {
    auto model = std::make_shared<MarketsPlayRulesViewModel<MarketsPlayTradesItem>>(
        item, std::make_shared<MarketsPlayRulesGetHeaderUseCase>(), std::move(sections));
    return std::make_shared<MarketsPlayRulesController>(model);
}

} // namespace

std::shared_ptr<MarketsPlayTradesHubViewModel> MarketsPlayTradesDIContainer::makeHubViewModel(Router router) const {
    return std::make_shared<MarketsPlayTradesHubViewModel>(
        relay, repository, rosterRepository, leagueRepository, userRepository,
        std::make_shared<MarketsPlayTradesHubUseCases>(leagueRepository, playersRepository), sponsorUseCase, std::move(router));
}

std::shared_ptr<MarketsPlayTradesHubController> MarketsPlayTradesDIContainer::makeHubController(Router router) const {
    auto provider = std::make_shared<MarketsPlayTradesHubLayoutProvider>();
    auto controller = std::make_shared<MarketsPlayTradesHubController>(makeHubViewModel(std::move(router)), provider);
    provider->delegate = controller;
    return controller;
}

std::shared_ptr<MarketsPlayTradesProposalsListService> MarketsPlayTradesDIContainer::makeSentProposalsService() const {
    const auto item = relay.value();
    return std::make_shared<MarketsPlayTradesSentProposalsService>(item.id, item.division, std::nullopt);
}

std::shared_ptr<MarketsPlayTradesProposalsListService> MarketsPlayTradesDIContainer::makeReceivedProposalsService() const {
    const auto item = relay.value();
    return std::make_shared<MarketsPlayTradesReceivedProposalsService>(item.id, item.division, std::nullopt);
}

std::shared_ptr<MarketsPlayTradesProposalsListService> MarketsPlayTradesDIContainer::makeMovementsService() const {
    const auto item = relay.value();
    return std::make_shared<MarketsPlayTradesMovementsService>(item.id, item.division, std::nullopt);
}

std::shared_ptr<MarketsPlayTradesProposalsListService>
MarketsPlayTradesDIContainer::makeTeamMovementsService(std::int64_t teamId) const {
    const auto item = relay.value();
    return std::make_shared<MarketsPlayTradesTeamMovementsService>(item.id, item.division, teamId);
}

std::shared_ptr<MarketsPlayTradesProposalsListViewModel> MarketsPlayTradesDIContainer::makeSentProposalsViewModel(Router router) const {
    return std::make_shared<MarketsPlayTradesProposalsListViewModel>(
        relay.asObservable(), std::make_shared<DefaultMarketsPlayTradesProposalsListRepository>(makeSentProposalsService()),
        std::move(router),
        std::make_shared<MarketsPlayTradesProposalsListUseCases>(leagueRepository, playersRepository, userRepository), true);
}

std::shared_ptr<MarketsPlayTradesProposalsListController> MarketsPlayTradesDIContainer::makeSentProposalsController(Router router) const {
    return std::make_shared<MarketsPlayTradesProposalsListController>(makeSentProposalsViewModel(std::move(router)),
                                                                      std::make_shared<ui::RefreshControl>());
}

std::shared_ptr<MarketsPlayTradesProposalsListViewModel>
MarketsPlayTradesDIContainer::makeReceivedProposalsViewModel(Router router) const {
    return std::make_shared<MarketsPlayTradesProposalsListViewModel>(
        relay.asObservable(), std::make_shared<DefaultMarketsPlayTradesProposalsListRepository>(makeReceivedProposalsService()),
        std::move(router),
        std::make_shared<MarketsPlayTradesProposalsListUseCases>(leagueRepository, playersRepository, userRepository), false);
}

std::shared_ptr<MarketsPlayTradesProposalsListController>
MarketsPlayTradesDIContainer::makeReceivedProposalsController(Router router) const {
    return std::make_shared<MarketsPlayTradesProposalsListController>(makeReceivedProposalsViewModel(std::move(router)),
                                                                      std::make_shared<ui::RefreshControl>());
}

std::shared_ptr<MarketsPlayTradesProposalsListsContainer> MarketsPlayTradesDIContainer::makeProposalsListsContainer(Router router) const {
    return std::make_shared<MarketsPlayTradesProposalsListsContainer>(makeSentProposalsController(router),
                                                                      makeReceivedProposalsController(router));
}

std::shared_ptr<MarketsPlayTradesProposalDetailViewModel>
MarketsPlayTradesDIContainer::makeProposalDetailViewModel(const MarketsPlayTradesProposal& proposal, Router router) const {
    auto useCases = std::make_shared<MarketsPlayTradesProposalDetailUseCases>(
        std::make_shared<DefaultMarketsPlayTradesProposalDetailRepository>(), leagueRepository, playersRepository);
    return std::make_shared<MarketsPlayTradesProposalDetailViewModel>(proposal, leagueRepository, std::move(useCases),
                                                                     std::make_shared<MarketsPlayRefreshFantaTeamsUseCase>(),
                                                                     relay.asObservable(), std::move(router));
}

std::shared_ptr<MarketsPlayTradesProposalPopupViewModel>
MarketsPlayTradesDIContainer::makeProposalPopupViewModel(const MarketsPlayTradesProposal& proposal) const {
    std::optional<SectionSponsorItem> sponsor;
    if (sponsorUseCase) sponsor = sponsorUseCase->execute(SectionSponsor::Section::tradesMarket, SectionSponsor::SubSection::extra);
    return std::make_shared<MarketsPlayTradesProposalPopupViewModel>(
        MarketsPlayTradesProposalPlayersViewModel(proposal.playersOffered, proposal.creditsOffered, true),
        MarketsPlayTradesProposalPlayersViewModel(proposal.playersRequested, proposal.creditsRequested, false), sponsor);
}

std::shared_ptr<ui::ViewController> MarketsPlayTradesDIContainer::makeRulesController() const {
    return marketsPlayTradesRules(relay.value(), std::make_shared<MarketsPlayTradesRulesGetSectionsUseCase>(
                                                 std::make_shared<MarketsPlayTradesRulesRepository>()));
}

MarketsPlayTradesCoordinator::MarketsPlayTradesCoordinator(std::shared_ptr<ui::ViewController> root,
                                                   std::shared_ptr<MarketsPlayTradesDIContainer> container)
    : MarketsPlayHubCoordinator(
          std::move(root),
          marketsPlayHubModule<MarketsPlayTradesDIContainer, MarketsPlayTradesRulesRepository, MarketsPlayTradesRulesGetSectionsUseCase>(
              container, MarketsType::trades, SectionSponsor::Section::tradesMarket, &marketsPlayTradesRules)),
      diContainer(container) {}

} // namespace drovo
