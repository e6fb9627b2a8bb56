/*
 * Wires repositories and routers into the use cases, view models and controller of the simulator.
 * The results side takes a strong router and so keeps the coordinator alive, while the edit side
 * works over a weak one. The edit use cases share the one edit repository held here, which is how
 * a vote changed in the popup reaches both the rebuilt rows and the simulation request.
 */
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorDIContainer.hpp"

#include "Core/Scenes/Simulator/Simulator.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/League/League.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Shared/Players/Player.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorEditRepository.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorRepository.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Simulator/MatchDetailSimulatorGetHeaderUseCase.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorResultsController.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorResultsViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSetVotePopupViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorUseCases.hpp"

namespace drovo {

// Takes each pointer by value and moves it into a const member, so the set of repositories can't
// change afterwards. Nulls are not rejected here; the sponsor and league repositories are checked
// at the point of use instead.
MatchDetailSimulatorDIContainer::MatchDetailSimulatorDIContainer(std::shared_ptr<UserRepository> userRepository,
                                                                 std::shared_ptr<TeamRepository> teamRepository,
                                                                 std::shared_ptr<PlayerRepository> playerRepository,
                                                                 std::shared_ptr<LeagueRepository> leagueRepository,
                                                                 std::shared_ptr<PreferencesRepoitory> preferencesRepository,
                                                                 std::shared_ptr<SectionSponsorRepository> sponsorRepository,
                                                                 std::shared_ptr<MatchDetailSimulatorEditRepository> repository)
    : userRepository(std::move(userRepository)),
      teamRepository(std::move(teamRepository)),
      playerRepository(std::move(playerRepository)),
      leagueRepository(std::move(leagueRepository)),
      preferencesRepository(std::move(preferencesRepository)),
      sponsorRepository(std::move(sponsorRepository)),
      repository(std::move(repository)) {}

MatchDetailSimulatorDIContainer::~MatchDetailSimulatorDIContainer() = default;

// A null sponsor repository selects the use case's default constructor rather than being passed on
// as null.
std::shared_ptr<SectionSponsorGetSponsorItemUseCase> MatchDetailSimulatorDIContainer::makeSponsorItemUseCase() {
    // The preferences, user and team the rotation reads are the process-wide ones.
    if (!sponsorRepository) return std::make_shared<SectionSponsorGetSponsorItemUseCase>();
    return std::make_shared<SectionSponsorGetSponsorItemUseCase>(sponsorRepository);
}

// Serves both the results and the edit sections. Each call also makes a new sponsor use case, so
// the two screens don't share one.
std::shared_ptr<MatchDetailSimulatorGetHeaderUseCase> MatchDetailSimulatorDIContainer::makeHeaderUseCase() {
    return std::make_shared<MatchDetailSimulatorGetHeaderUseCase>(userRepository, teamRepository, makeSponsorItemUseCase());
}

// The router is copied into the edit and back use cases, which end up inside the view model. That
// chain, from screen to view model to use case to router, is what holds the coordinator, so
// replacing both with weak routers would let the flow die as soon as it has started.
std::shared_ptr<MatchDetailSimulatorResultsViewModel> MatchDetailSimulatorDIContainer::makeResultsViewModel(
    const MatchDetailStaticModel& model, const ProjectionsInfoResult& response,
    ui::StrongRouter<MatchDetailSimulatorRoute> router) {
    MatchDetailSimulatorUseCases useCases;
    useCases.sectionsUseCase = std::make_shared<MatchDetailSimulatorGetSectionsUseCase>(makeHeaderUseCase());
    useCases.editUseCase = std::make_shared<MatchDetailSimulatorEditVotesUseCase>(router);
    useCases.backUseCase = std::make_shared<MatchDetailSimulatorGoBackUseCase>(router);
    useCases.sponsorLinkUseCase = std::make_shared<MatchDetailSimulatorOpenSponsorLinkUseCase>();
    // The model and response are passed on as the starting state; the bundle is moved because
    // nothing here needs it afterwards.
    return std::make_shared<MatchDetailSimulatorResultsViewModel>(model, std::move(useCases), response);
}

std::shared_ptr<MatchDetailSimulatorResultsController> MatchDetailSimulatorDIContainer::makeResultsController(
    const MatchDetailStaticModel& model, const ProjectionsInfoResult& response,
    ui::StrongRouter<MatchDetailSimulatorRoute> router) {
    // Last use of the router, so it is moved on instead of leaving one more strong reference
    // behind.
    return std::make_shared<MatchDetailSimulatorResultsController>(makeResultsViewModel(model, response, std::move(router)));
}

// Virtual in the class, so a subclass can supply another source of simulations and
// makeEditUseCases will pick it up.
std::shared_ptr<MatchDetailSimulatorRepository> MatchDetailSimulatorDIContainer::makeRepository() {
    return std::make_shared<MatchDetailSimulatorNetworkRepository>();
}

// Must get the same edit repository as the update use case; with another instance the rows would
// go on showing the old votes after an edit.
std::shared_ptr<MatchDetailSimulatorEditGetSectionsUseCase> MatchDetailSimulatorDIContainer::makeEditGetSectionsUseCase() {
    return std::make_shared<MatchDetailSimulatorEditGetSectionsUseCase>(playerRepository, leagueRepository, repository,
                                                                        makeHeaderUseCase());
}

// Builds the bundle the edit view model dispatches to. Reading a player, updating one, building
// the request and building the sections all go through the same repository: for example, a vote
// set in the popup is written by updatePlayer, shown by the next getSections and read by the next
// getRequest.
std::shared_ptr<MatchDetailSimulatorEditUseCases> MatchDetailSimulatorDIContainer::makeEditUseCases(
    ui::WeakRouter<MatchDetailSimulatorRoute> router) {
    auto bundle = std::make_shared<MatchDetailSimulatorEditUseCases>();
    bundle->getPlayer = std::make_shared<MatchDetailSimulatorGetPlayerUseCase>(repository);
    bundle->updatePlayer = std::make_shared<MatchDetailSimulatorUpdatePlayerUseCase>(repository);
    bundle->getRequest = std::make_shared<MatchDetailSimulatorEditGetRequestUseCase>(repository);
    // Takes the weak router directly, as the edit screen must not prolong the coordinator's life.
    bundle->editPlayer = std::make_shared<MatchDetailSimulatorEditPlayerUseCase>(router);
    bundle->getSections = makeEditGetSectionsUseCase();
    bundle->simulate = std::make_shared<MatchDetailSimulatorEditGetResultsUseCase>(makeRepository());
    // A strong router over the weak one: it holds the weak router, not the coordinator.
    bundle->goBackUseCase = std::make_shared<MatchDetailSimulatorGoBackUseCase>(
        ui::StrongRouter<MatchDetailSimulatorRoute>(std::make_shared<ui::WeakRouter<MatchDetailSimulatorRoute>>(router)));
    return bundle;
}

// Adds to the tapped player what the popup can't get from the projection: the stored record and
// whether the league is of the velandra type. Both lookups may fail without stopping the popup,
// since their defaults are set first.
std::shared_ptr<MatchDetailSimulatorSetVotePopupViewModel> MatchDetailSimulatorDIContainer::makeSetVotePopupViewModel(
    const ProjectionsInfoPlayer& player, rx::PublishRelay<MatchDetailSimulatorEditActions> actions) {
    std::optional<Player> stored;
    bool velandra = false;
    if (auto realm = RealmManager::shared().realm()) {
        // Looks the record up by the projection player's identifier as primary key, and builds the
        // Player while the realm is still in scope. No match leaves it empty.
        if (auto record = realm->object<RLM_Calciatori>(odb::PropertyValue(player.id))) stored = Player(*record);
    }
    if (leagueRepository) {
        auto league = leagueRepository->storedLeague(LeagueInfo::shared().leagueIdentifier());
        // The league is tested before its type is read, so a league that isn't stored gives false,
        // just like one of another type.
        velandra = league && league->type == LeagueType::velandra;
    }
    return std::make_shared<MatchDetailSimulatorSetVotePopupViewModel>(player, std::move(stored), velandra, std::move(actions));
}

// Passes ownership of the seven pointers straight to the constructor; it adds no checks or
// defaults.
std::shared_ptr<MatchDetailSimulatorDIContainer> makeMatchDetailSimulatorDIContainer(
    std::shared_ptr<UserRepository> userRepository, std::shared_ptr<TeamRepository> teamRepository,
    std::shared_ptr<PlayerRepository> playerRepository, std::shared_ptr<LeagueRepository> leagueRepository,
    std::shared_ptr<PreferencesRepoitory> preferencesRepository, std::shared_ptr<SectionSponsorRepository> sponsorRepository,
    std::shared_ptr<MatchDetailSimulatorEditRepository> editRepository) {
    return std::make_shared<MatchDetailSimulatorDIContainer>(
        std::move(userRepository), std::move(teamRepository), std::move(playerRepository), std::move(leagueRepository),
        std::move(preferencesRepository), std::move(sponsorRepository), std::move(editRepository));
}

} // namespace drovo
