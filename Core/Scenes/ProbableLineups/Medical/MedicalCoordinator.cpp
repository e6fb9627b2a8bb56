/*
 * Wires the medical list to its data and turns its routes into screen transitions. For `list`, the
 * container builds the use cases around this coordinator's router, a view model is made from them
 * and the controller holding it is pushed. Row taps and the back button return through that same
 * router as `detail` and `back`.
 */
#include "Core/Scenes/ProbableLineups/Medical/MedicalCoordinator.hpp"

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Network/MedicalUnavailablePlayersNetworkRepository.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListController.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListUseCases.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineups.hpp"
#include "Core/Scenes/Shared/Players/PlayerRepository.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

std::shared_ptr<MedicalListUseCases> MedicalDIContainer::makeMedicalListUseCases(ui::StrongRouter<MedicalRoute> router) const {
    UnavailableLineupsService service;
    service.day = TimerManager::shared().currentDay();
    service.seasonId = TimerManager::shared().seasonId();
    auto useCases = std::make_shared<MedicalListUseCases>();
    useCases->getPlayersUseCase = std::make_shared<MedicalListGetPlayersUseCase>(
        std::make_shared<PlayerRealmRepository>(), std::make_shared<MedicalTeamPlayersRealmRepository>());
    useCases->getUnavailablePlayersListUseCase = std::make_shared<MedicalGetUnavailablePlayersIdListUseCase>(
        std::make_shared<MedicalUnavailablePlayersNetworkRepository>(service));
    useCases->getCellViewModels =
        std::make_shared<MedicalListGetCellViewModelsUseCase>(std::make_shared<LeagueRealmRepository>());
    useCases->navigationUseCase = std::make_shared<MedicalListNavigationUseCase>(std::move(router));
    useCases->sponsorUseCase = std::make_shared<SectionSponsorGetSponsorItemUseCase>();
    return useCases;
}

MedicalCoordinator::MedicalCoordinator(std::shared_ptr<MedicalDIContainer> container, std::shared_ptr<ui::ViewController> root,
                                       std::optional<MedicalRoute> initialRoute)
    : ui::OpenersStackCoordinator<MedicalRoute>(root, std::move(initialRoute)), diContainer(std::move(container)) {}

ui::Transition MedicalCoordinator::prepareTransition(MedicalRoute route) {
    switch (route.kind) {
    case MedicalRoute::Kind::detail: {
        // Without a realm, a stored player or a frozen copy, the route ends in an empty transition
        // and the tap changes nothing.
        auto realm = RealmManager::shared().realm();
        if (!realm) return ui::Transition::none();
        auto stored = realm->object<RLM_Calciatori>(route.playerId);
        auto frozen = stored ? stored->frozenCopy() : nullptr;
        if (!frozen) return ui::Transition::none();
        return ui::Transition::push(makePlayerDetailScreen(*frozen));
    }
    case MedicalRoute::Kind::back: return ui::Transition::pop();
    // Leaves the switch for the code below it, which builds new use cases, view model and
    // controller at each trigger.
    case MedicalRoute::Kind::list: break;
    }
    // A null container is replaced by a new one; as the container holds nothing, both build the
    // same use cases.
    auto container = diContainer ? diContainer : std::make_shared<MedicalDIContainer>();
    auto viewModel = MedicalListViewModel::make(container->makeMedicalListUseCases(strongRouter()));
    return ui::Transition::push(std::make_shared<MedicalListController>(std::move(viewModel)));
}

void openMedicalList(const std::shared_ptr<ui::NavigationController>& navigation) {
    // No initial route is given, so this trigger is what pushes the list. No variable keeps the
    // coordinator: after this line it lives on through the router in the list's use cases.
    std::make_shared<MedicalCoordinator>(std::make_shared<MedicalDIContainer>(), navigation)->trigger(MedicalRoute::list);
}

} // namespace drovo
