/*
 * Takes shared ownership of a team, possibly null, and holds it for the model's whole life.
 */
#include "Core/Scenes/Teams/EditTeamShirtViewModel.hpp"

#include "Core/Persistence/RLM_Fantasquadre.hpp"

namespace drovo {

EditTeamShirtViewModel::EditTeamShirtViewModel(std::shared_ptr<RLM_Fantasquadre> team) : team_(std::move(team)) {}
EditTeamShirtViewModel::~EditTeamShirtViewModel() = default;

} // namespace drovo
