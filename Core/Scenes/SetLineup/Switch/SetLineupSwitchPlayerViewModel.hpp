/*
 * Carries the values a player card displays, taken once from a FormationPlayer and compared field
 * by field. The first role has no hidden flag; the second and third stay hidden unless the player
 * has that many roles.
 */
#pragma once
// A chosen player as the switch slot shows him.
#include <string>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT SetLineupSwitchPlayerViewModel {
    explicit SetLineupSwitchPlayerViewModel(const FormationPlayer& player);
    std::string playerImageURL;
    std::string playerName;
    std::string teamAbbreviation;
    ui::Color firstRoleContainerColor;
    std::string firstRoleDescription;
    bool isSecondRoleContainerHidden = true;
    ui::Color secondRoleContainerColor;
    std::string secondRoleDescription;
    bool isThirdRoleContainerHidden = true;
    ui::Color thirdRoleContainerColor;
    std::string thirdRoleDescription;
    bool operator==(const SetLineupSwitchPlayerViewModel&) const = default;
};

} // namespace drovo
