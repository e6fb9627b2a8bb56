#pragma once
// The line-up row under a player's name: his match (the own side drawn
// stronger) for starters and bench players, nothing for no information, or
// the reason he will not play.
#include <string>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTokenFreeAgentStateViewModel {
    bool isMatchConainerHidden = false;
    std::string homeTeamText;
    ui::Color homeTeamTextColor = ui::Color::clear();
    std::string awayTeamText;
    ui::Color awayTeamTextColor = ui::Color::clear();
    bool isStateContainerHidden = true;
    ui::Color stateIconContainerColor = ui::Color::clear();
    std::string stateIconName;
    std::string stateDescription;

    explicit MarketsPlayTokenFreeAgentStateViewModel(const MarketsPlayTokenFreeAgentState& state);
    bool operator==(const MarketsPlayTokenFreeAgentStateViewModel&) const = default;
};

} // namespace drovo
