/*
 * Turns the reason for an empty candidate list into display text by way of a localization key, and
 * flattens a candidate state into the identifiers it allows.
 */
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailablePlayersState.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"

namespace drovo {

std::string localizationKey(SetLineupSwitchAvailablePlayersEmptyState state) {
    switch (state) {
    case SetLineupSwitchAvailablePlayersEmptyState::noStarters: return "set_lineup.switch.player_selection.no_starters";
    case SetLineupSwitchAvailablePlayersEmptyState::noAvailablePlayers: return "set_lineup.switch.player_selection.no_players";
    case SetLineupSwitchAvailablePlayersEmptyState::noFormationWithoutMalus:
        return "set_lineup.switch.player_selection.no_lineup_without_malus";
    }
    // Each named reason returns above; only a value outside them gets here.
    return {};
}

std::string emptyListText(SetLineupSwitchAvailablePlayersEmptyState state) { return localizedString(localizationKey(state)); }

std::vector<std::int64_t> SetLineupSwitchAvailablePlayersState::allowedPlayerIds() const {
    if (const auto* full = std::get_if<Full>(&value_)) {
        std::vector<std::int64_t> ids;
        ids.reserve(full->players.size());
        for (const auto& player : full->players) ids.push_back(player.id());
        return ids;
    }
    if (const auto* only = std::get_if<OnlyId>(&value_)) return only->ids;
    // Only the Empty case is left, and its reason is dropped. A Full without players gives the
    // same empty list, so the result alone does not tell the two apart.
    return {};
}

} // namespace drovo
