#pragma once
// The simulators, as the shell and the match detail reach them: their
// resources, and the what-if simulator over what the match detail hands over.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Simulator/SimulatorResources.hpp"
#include "CoreExport.hpp"

namespace ui {
class ViewController;
} // namespace ui

namespace drovo {

class LeagueRepository;
class MatchDetailSimulatorDIContainer;
class MatchDetailSimulatorEditRepository;
class PlayerRepository;
class PreferencesRepoitory;
class SectionSponsorRepository;
class TeamRepository;
class UserRepository;
class VelandraSimSelectionViewModel;
struct FormationPlayer;
struct MatchDetailStaticModel;
struct ProjectionsInfoResult;

// The what-if simulator's objects over the match detail's repositories and
// its edit repository (the simulator edits it in place).
CORE_EXPORT std::shared_ptr<MatchDetailSimulatorDIContainer> makeMatchDetailSimulatorDIContainer(
    std::shared_ptr<UserRepository> userRepository, std::shared_ptr<TeamRepository> teamRepository,
    std::shared_ptr<PlayerRepository> playerRepository, std::shared_ptr<LeagueRepository> leagueRepository,
    std::shared_ptr<PreferencesRepoitory> preferencesRepository, std::shared_ptr<SectionSponsorRepository> sponsorRepository,
    std::shared_ptr<MatchDetailSimulatorEditRepository> editRepository);
// Opens the what-if simulator's results for the match on the root's stack.
CORE_EXPORT void startMatchDetailSimulator(const std::shared_ptr<ui::ViewController>& root,
                                           std::shared_ptr<MatchDetailSimulatorDIContainer> container,
                                           const MatchDetailStaticModel& model, const ProjectionsInfoResult& response);

// The Velandra substitution simulator's selection over a line-up's players
// (starters, then the bench) of the team and module.
CORE_EXPORT std::shared_ptr<VelandraSimSelectionViewModel> makeVelandraSimSelectionViewModel(
    const std::vector<FormationPlayer>& players, std::int64_t teamId, std::string module);
// The selection screen over the selection.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeVelandraSimulatorScreen(
    std::shared_ptr<VelandraSimSelectionViewModel> viewModel);

} // namespace drovo
