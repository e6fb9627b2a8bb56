#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayersCell.hpp"

#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"

namespace drovo {

MarketsPlayRosterReleasablePlayersCellViewModel::MarketsPlayRosterReleasablePlayersCellViewModel(
    const MarketsPlayer& player, bool isVelandra, bool isSelected, std::optional<std::int64_t> underAgeLimit)
    : playerViewModel(player, isVelandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
      playerName(player.name),
      teamAbbreviation(player.teamName),
      playerId(player.id),
      state(isSelected ? MarketsPlayReleasePlayerCellState::selected : MarketsPlayReleasePlayerCellState::normal) {
    if (underAgeLimit && player.age <= *underAgeLimit) underViewModel = MarketsPlayUnderViewModel(*underAgeLimit, isSelected);
}

MarketsPlayRosterReleasablePlayersCell::MarketsPlayRosterReleasablePlayersCell()
    : MarketsPlayKindSquadTickedRow({.owner = typeName, .underWidth = 40}) {}

void MarketsPlayRosterReleasablePlayersCell::configure(const MarketsPlayRosterReleasablePlayersCellViewModel& model) {
    showRow(model.playerViewModel, model.playerName, model.teamAbbreviation, "",
         model.state == MarketsPlayReleasePlayerCellState::selected, model.underViewModel);
}

} // namespace drovo
