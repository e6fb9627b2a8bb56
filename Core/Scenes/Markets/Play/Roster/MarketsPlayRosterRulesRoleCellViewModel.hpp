/*
 * Holds one role row's finished texts, colours and visibility, so the cell decides nothing itself.
 */
#pragma once
#include <string>

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlayRosterRulesRoleCellViewModel {
    ui::Color currentPlayersContainerColor;
    std::string currentPlayers;
    ui::Color currentPlayersTextColor;
    std::string roleText;
    // Hidden by default, like the rule and the separator: clear the flag to show it.
    bool isPlayersInAuctionContainerHidden = true;
    std::string playersInAuction = "-";
    bool isRulesContainerHidden = true;
    ui::AttributedString rulesAttributedText;
    bool isSeparatorHidden = true;
};

} // namespace drovo
