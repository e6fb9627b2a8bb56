#include "Core/Scenes/SetLineup/Model/RequestVelandraSimulation.hpp"

#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/Simulator/Simulator.hpp"

namespace drovo {

std::shared_ptr<VelandraSimSelectionViewModel> requestVelandraSimulation(const SetLineupFieldBenchDataModel& dataModel) {
    std::vector<FormationPlayer> players;
    for (const auto& [slot, player] : dataModel.field()) players.push_back(player);
    for (const auto& player : dataModel.bench()->allPlayers()) players.push_back(player);
    return makeVelandraSimSelectionViewModel(players, dataModel.teamId(), dataModel.module());
}

} // namespace drovo
