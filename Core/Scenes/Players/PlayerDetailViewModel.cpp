#include "Core/Scenes/Players/PlayerDetailViewModel.hpp"

#include "Core/Persistence/RLM_Calciatori.hpp"

namespace drovo {

PlayerDetailViewModel::PlayerDetailViewModel(const RLM_Calciatori& player) : playerId_(player.id()), playerName_(player.n()) {}

} // namespace drovo
