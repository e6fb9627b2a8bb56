/*
 * Carries the under-age row's finished count, its text colour and the description.
 */
#pragma once
#include <string>

#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlayRosterRulesUnderCellViewModel {
    std::string numberOfPlayers;
    ui::Color numberOfPlayersTextColor;
    std::string description;
};

} // namespace drovo
