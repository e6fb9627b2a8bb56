#pragma once
// Builds the what-if simulator's objects from what match detail hands over:
// its user, team, player, league, preferences and sponsor repositories and
// its edit repository (the same instance match detail filled: the simulator
// edits it in place). Every factory makes new objects; nothing is cached.
#include <memory>

#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class LeagueRepository;
class MatchDetailSimulatorEditGetSectionsUseCase;
class MatchDetailSimulatorEditRepository;
class MatchDetailSimulatorGetHeaderUseCase;
class MatchDetailSimulatorRepository;
class MatchDetailSimulatorResultsController;
class MatchDetailSimulatorResultsViewModel;
class MatchDetailSimulatorSetVotePopupViewModel;
class PlayerRepository;
class PreferencesRepoitory;
class SectionSponsorGetSponsorItemUseCase;
class SectionSponsorRepository;
class TeamRepository;
class UserRepository;
struct MatchDetailSimulatorEditUseCases;

class CORE_EXPORT MatchDetailSimulatorDIContainer {
public:
    MatchDetailSimulatorDIContainer(std::shared_ptr<UserRepository> userRepository,
                                    std::shared_ptr<TeamRepository> teamRepository,
                                    std::shared_ptr<PlayerRepository> playerRepository,
                                    std::shared_ptr<LeagueRepository> leagueRepository,
                                    std::shared_ptr<PreferencesRepoitory> preferencesRepository,
                                    std::shared_ptr<SectionSponsorRepository> sponsorRepository,
                                    std::shared_ptr<MatchDetailSimulatorEditRepository> repository);
    virtual ~MatchDetailSimulatorDIContainer();

    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> makeSponsorItemUseCase();
    std::shared_ptr<MatchDetailSimulatorGetHeaderUseCase> makeHeaderUseCase();
    std::shared_ptr<MatchDetailSimulatorResultsViewModel> makeResultsViewModel(
        const MatchDetailStaticModel& model, const ProjectionsInfoResult& response,
        ui::StrongRouter<MatchDetailSimulatorRoute> router);
    std::shared_ptr<MatchDetailSimulatorResultsController> makeResultsController(
        const MatchDetailStaticModel& model, const ProjectionsInfoResult& response,
        ui::StrongRouter<MatchDetailSimulatorRoute> router);
    // A network repository over a new projection service (POST, no body, 0, 0).
    virtual std::shared_ptr<MatchDetailSimulatorRepository> makeRepository();
    std::shared_ptr<MatchDetailSimulatorEditGetSectionsUseCase> makeEditGetSectionsUseCase();
    std::shared_ptr<MatchDetailSimulatorEditUseCases> makeEditUseCases(ui::WeakRouter<MatchDetailSimulatorRoute> router);
    // The stored player and the current league's mode looked up (none and
    // classic when the database, the player or the league is missing).
    std::shared_ptr<MatchDetailSimulatorSetVotePopupViewModel> makeSetVotePopupViewModel(
        const ProjectionsInfoPlayer& player, rx::PublishRelay<MatchDetailSimulatorEditActions> actions);

    const std::shared_ptr<UserRepository> userRepository;
    const std::shared_ptr<TeamRepository> teamRepository;
    const std::shared_ptr<PlayerRepository> playerRepository;
    const std::shared_ptr<LeagueRepository> leagueRepository;
    const std::shared_ptr<PreferencesRepoitory> preferencesRepository;
    const std::shared_ptr<SectionSponsorRepository> sponsorRepository;
    const std::shared_ptr<MatchDetailSimulatorEditRepository> repository;
};

} // namespace drovo
