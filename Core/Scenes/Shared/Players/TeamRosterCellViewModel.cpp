/*
 * Copies what the row shows out of the stored player, so the cell needs no database object. The
 * league type is read once and decides the quotation, the scaled price and the role set together.
 */
#include "Core/Scenes/Shared/Players/TeamRosterCellViewModel.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"

namespace drovo {

TeamRosterCellViewModel::TeamRosterCellViewModel(const RLM_Calciatori& player, const RLM_Fantasquadre* team) {
    const bool velandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;
    playerId = player.id();
    playerName = player.n();
    teamName = player.sigla();
    imageURL = player.imageURL();
    firstValue = std::to_string(velandra ? player.ca_ma() : player.ca_f());
    secondValue = std::to_string(player.price(velandra));
    // A null team and a team without a cost for this player both end as "-".
    auto cost = team ? team->cost(player.id()) : std::nullopt;
    thirdValue = cost ? std::to_string(*cost) : std::string("-");
    roles = player.roles(velandra);
}

} // namespace drovo
